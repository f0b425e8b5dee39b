/*
 * Runs each load at most once and keeps its outcome by index. Workers draw positions from next_,
 * while get calls run directly; whoever sets claimed first does the load. Outcomes are stored
 * under mutex_ and announced through finished_, on which get and waitAll sleep.
 */
#include "artwork/ParallelLoads.h"

#include <algorithm>

namespace fw::artwork {

ParallelLoads::ParallelLoads(std::vector<std::size_t> order, Load load, unsigned threads)
    : order_(std::move(order)), load_(std::move(load)), results_(std::make_unique<Result[]>(order_.size())) {
    // Zero threads is raised to one, but an empty order starts none.
    const std::size_t count = std::min<std::size_t>(std::max(threads, 1u), order_.size());
    for (std::size_t t = 0; t < count; ++t)
        threads_.emplace_back([this] { work(); });
}

unsigned ParallelLoads::defaultThreads() {
    // hardware_concurrency may return 0 when the count is unknown.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

ParallelLoads::~ParallelLoads() {
    stop_ = true;
    // Destroying a jthread joins it, so this waits for loads in progress.
    threads_.clear();
}

void ParallelLoads::work() {
    for (std::size_t i = next_++; i < order_.size() && !stop_; i = next_++)
        run(order_[i]);
}

void ParallelLoads::run(std::size_t index) {
    Result& result = results_[index];
    if (result.claimed.exchange(true))
        return;
    stage::GraphicPtr graphic;
    std::exception_ptr error;
    try {
        // Called without mutex_ held, so that loads can overlap.
        graphic = load_(index);
    } catch (...) {
        error = std::current_exception();
    }
    {
        std::lock_guard lock(mutex_);
        result.graphic = std::move(graphic);
        result.error = error;
        result.done = true;
    }
    finished_.notify_all();
}

stage::GraphicPtr ParallelLoads::get(std::size_t index) {
    run(index);
    Result& result = results_[index];
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return result.done; });
    if (result.error)
        std::rethrow_exception(result.error);
    return result.graphic;
}

void ParallelLoads::waitAll() {
    std::unique_lock lock(mutex_);
    // Waits for all before looking at errors: if 5 fails before 2, the error of 2 is still the one
    // thrown.
    for (std::size_t index = 0; index < order_.size(); ++index) {
        Result& result = results_[index];
        finished_.wait(lock, [&] { return result.done; });
    }
    for (std::size_t index = 0; index < order_.size(); ++index) {
        if (results_[index].error)
            std::rethrow_exception(results_[index].error);
    }
}

}  // namespace fw::artwork

/*
 * Runs a batch of numbered tasks on the calling thread and a set of waiting workers. run publishes
 * the batch under the mutex and wakes them, then all take indexes from one shared counter in
 * drain. Only one batch may be under way: run waits until every worker has checked in, and must
 * not be entered again before that.
 */
#include "render/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace fw::render {

namespace {

constexpr unsigned kMaxDefaultThreads = 8;

}  // namespace

WorkerPool::WorkerPool(unsigned threads) : threads_(std::max(threads, 1u)) {}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex, so a worker between its check and its sleep cannot miss the wake.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    workers_.clear();
}

unsigned WorkerPool::defaultThreads() {
    // hardware_concurrency may return 0 for an unknown count, which becomes 1; 16 becomes 8.
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDefaultThreads);
}

void WorkerPool::run(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (threads_ == 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            task(i);
        return;
    }
    if (workers_.empty()) {
        workers_.reserve(threads_ - 1);
        // Counts from 1, since the caller is one of the threads: 4 threads mean 3 workers.
        for (unsigned i = 1; i < threads_; ++i)
            workers_.emplace_back([this] { work(); });
    }
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        busy_ = workers_.size();
        error_ = nullptr;
        ++batch_;
    }
    wake_.notify_all();
    drain();
    std::unique_lock lock(mutex_);
    // Every worker checks in, even one that found no task left, so none still holds `task`.
    finished_.wait(lock, [this] { return busy_ == 0; });
    task_ = nullptr;
    if (std::exception_ptr error = std::exchange(error_, nullptr))
        std::rethrow_exception(error);
}

void WorkerPool::work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing batch numbers lets a worker that starts after the wake still find its
            // work.
            wake_.wait(lock, [&] { return stop_ || batch_ != seen; });
            if (stop_)
                return;
            seen = batch_;
        }
        drain();
        std::lock_guard lock(mutex_);
        if (--busy_ == 0)
            finished_.notify_one();
    }
}

void WorkerPool::drain() {
    for (std::size_t i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        try {
            (*task_)(i);
        } catch (...) {
            // A throw does not stop the batch; the first error is kept for run to rethrow.
            std::lock_guard lock(mutex_);
            if (!error_)
                error_ = std::current_exception();
        }
    }
}

}  // namespace fw::render

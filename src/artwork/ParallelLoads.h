#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "stage/Drawing.h"

namespace fw::artwork {

// Loads that run on threads of their own, in a given order, while the caller goes on: a caller
// that needs one load waits for it (or does it at once, if no thread has taken it yet), and can
// wait for all. Loads must be safe to run on several threads at once.
class ParallelLoads {
  public:
    using Load = std::function<stage::GraphicPtr(std::size_t index)>;

    // Runs load(i) for every i in `order` (a permutation of 0 .. count - 1) on `threads` threads.
    ParallelLoads(std::vector<std::size_t> order, Load load, unsigned threads);
    // Lets the threads finish the loads they are in, and skips the rest.
    ~ParallelLoads();
    ParallelLoads(const ParallelLoads&) = delete;
    ParallelLoads& operator=(const ParallelLoads&) = delete;

    // The machine's cores, at most 8: beyond that the loads gain little.
    static unsigned defaultThreads();

    // Load i's result, once it is there; rethrows what the load threw.
    stage::GraphicPtr get(std::size_t index);
    // Waits for every load (leaving them to the threads, in their order) and rethrows the fault
    // of the lowest index that failed, so the fault reported does not depend on which thread
    // met its own first.
    void waitAll();

  private:
    struct Result {
        std::atomic<bool> claimed{false};
        bool done = false;  // under mutex_
        stage::GraphicPtr graphic;
        std::exception_ptr error;
    };

    void work();
    void run(std::size_t index);

    std::vector<std::size_t> order_;
    Load load_;
    std::unique_ptr<Result[]> results_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable finished_;
    // Last, so the threads are joined before anything they use goes away.
    std::vector<std::jthread> threads_;
};

}  // namespace fw::artwork

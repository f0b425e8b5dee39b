#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fw::render {

// A fixed set of threads for a parallel for: `run` hands out indices to the workers and to the
// calling thread, and returns once every task has finished. The worker threads start on the
// first run that has more than one task and live as long as the pool.
class WorkerPool {
  public:
    // `threads` counts the caller; 1 (or 0) runs every task on the caller, in order.
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned threads() const { return threads_; }

    // Calls task(i) once for every i below `count`, in no given order and on any of the
    // threads. The first exception a task throws is rethrown here after all have finished.
    // Not reentrant: a task must not call run on the same pool.
    void run(std::size_t count, const std::function<void(std::size_t)>& task);

    // The machine's cores, at most 8: more threads than that rarely pay for a frame's rasters.
    static unsigned defaultThreads();

  private:
    void work();
    void drain();

    unsigned threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    // The current batch, published under the mutex before the workers are woken.
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    std::uint64_t batch_ = 0;
    std::size_t busy_ = 0;  // workers not yet done with the current batch
    bool stop_ = false;
    std::exception_ptr error_;
    // Last, so the threads are joined before anything they use goes away.
    std::vector<std::jthread> workers_;
};

}  // namespace fw::render

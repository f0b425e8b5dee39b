#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "stage/Event.h"

namespace fw::stage {

// Runs tasks at points in time (milliseconds). The time only moves when the owner says so:
// tests advance it by hand, the desktop loop moves it to the real clock, so that 200 ms and
// 600 ms timers are exact in tests and honest in the app.
class Scheduler {
  public:
    using TaskId = std::uint64_t;

    double now() const { return now_; }
    TaskId callAt(double timeMs, std::function<void()> task);
    void cancel(TaskId id);
    std::optional<double> nextDueTime() const;

    // Runs every task due up to `timeMs` in order of time (equal times in scheduling order),
    // moving the clock to each task's time before it runs; a task may schedule others.
    void advanceTo(double timeMs);
    void advanceBy(double ms) { advanceTo(now_ + ms); }

  private:
    double now_ = 0;
    TaskId nextId_ = 1;
    std::map<std::pair<double, TaskId>, std::function<void()>> tasks_;
};

// A repeating timer: every `delay` ms it dispatches TimerTick; after `repeatCount` ticks
// (0: never) it stops and dispatches TimerComplete.
class Timer : public EventDispatcher {
  public:
    Timer(Scheduler& scheduler, double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count of ticks back to 0.
    void reset();
    bool running() const { return task_.has_value(); }
    int currentCount() const { return currentCount_; }
    double delay() const { return delayMs_; }
    int repeatCount() const { return repeatCount_; }

  private:
    void tick();

    Scheduler& scheduler_;
    double delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    std::optional<Scheduler::TaskId> task_;
};

}  // namespace fw::stage

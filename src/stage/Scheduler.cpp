/*
 * A manual clock with an ordered task list, and a timer built on top of it. Tasks sort by time and
 * then by id, so the front of the map is the next one due. The timer keeps at most one task booked
 * and books the next from inside each tick.
 */
#include "stage/Scheduler.h"

namespace fw::stage {

Scheduler::TaskId Scheduler::callAt(double timeMs, std::function<void()> task) {
    TaskId id = nextId_++;
    tasks_.emplace(std::make_pair(timeMs, id), std::move(task));
    return id;
}

void Scheduler::cancel(TaskId id) {
    // The map is ordered by time, so finding an id takes a scan; an id that has already run is
    // simply not found.
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
        if (it->first.second == id) {
            tasks_.erase(it);
            return;
        }
    }
}

std::optional<double> Scheduler::nextDueTime() const {
    if (tasks_.empty())
        return std::nullopt;
    return tasks_.begin()->first.first;
}

void Scheduler::advanceTo(double timeMs) {
    while (!tasks_.empty() && tasks_.begin()->first.first <= timeMs) {
        // The task leaves the map before it runs, so it can book or cancel others; the loop then
        // looks at the front afresh.
        auto node = tasks_.extract(tasks_.begin());
        // A task booked for a time already past runs without moving the clock back.
        if (node.key().first > now_)
            now_ = node.key().first;
        node.mapped()();
    }
    if (timeMs > now_)
        now_ = timeMs;
}

Timer::Timer(Scheduler& scheduler, double delayMs, int repeatCount)
    : scheduler_(scheduler), delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
    // The booked task captures `this`, so it must not outlive the timer.
    stop();
}

void Timer::start() {
    if (running())
        return;
    task_ = scheduler_.callAt(scheduler_.now() + delayMs_, [this] { tick(); });
}

void Timer::stop() {
    if (!task_)
        return;
    scheduler_.cancel(*task_);
    task_.reset();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::tick() {
    // The next tick is booked first, so a listener that stops the timer cancels it.
    task_ = scheduler_.callAt(scheduler_.now() + delayMs_, [this] { tick(); });
    ++currentCount_;
    bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Stopping before the dispatch lets listeners of the last tick see a timer that is no longer
    // running.
    if (last)
        stop();
    Event tickEvent(EventType::TimerTick);
    dispatchEvent(tickEvent);
    if (last) {
        Event complete(EventType::TimerComplete);
        dispatchEvent(complete);
    }
}

}  // namespace fw::stage

/*
 * Checks the virtual clock, the timers that run on it and the seeded random source. Time moves
 * only when a test advances it, so long periods take no real waiting and due times can be compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stage/Random.h"
#include "stage/Scheduler.h"

namespace fw::stage {
namespace {

TEST(Timer, TicksEveryPeriodOnTheVirtualClockAndStopsAfterItsCount) {
    Scheduler clock;
    Timer timer(clock, 200, 3);
    std::vector<double> ticks;
    int completes = 0;
    int owner = 0;
    timer.addEventListener(EventType::TimerTick,
                           listener(&owner, "t", [&](Event&) { ticks.push_back(clock.now()); }));
    timer.addEventListener(EventType::TimerComplete, listener(&owner, "c", [&](Event&) { ++completes; }));
    timer.start();
    clock.advanceBy(199);
    EXPECT_TRUE(ticks.empty());
    // One long jump still delivers each tick at its own time: now() reads 200, 400 and 600, not
    // 10199. The count of 3 ends the ticks there.
    clock.advanceBy(10000);
    EXPECT_EQ(ticks, (std::vector<double>{200, 400, 600}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
}

TEST(Timer, AListenerThatStopsTheTimerEndsItsTicks) {
    Scheduler clock;
    Timer timer(clock, 200);
    int ticks = 0;
    int owner = 0;
    timer.addEventListener(EventType::TimerTick, listener(&owner, "t", [&](Event&) {
                               if (++ticks == 2)
                                   timer.stop();
                           }));
    timer.start();
    timer.start();  // already running: no second schedule
    // Ten periods fit in here, but the stop inside the second tick, at 400, must hold back the
    // rest.
    clock.advanceBy(2000);
    EXPECT_EQ(ticks, 2);
    timer.start();  // and it can start again
    // The restart counts a full period from 2000, so the next tick is due at 2200.
    clock.advanceBy(200);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, RunsTasksInTimeOrderAtTheirOwnTime) {
    Scheduler clock;
    std::vector<std::pair<int, double>> order;
    clock.callAt(30, [&] { order.emplace_back(3, clock.now()); });
    clock.callAt(10, [&] {
        order.emplace_back(1, clock.now());
        // Added while the clock is already on its way to 100, this task must still run before the
        // one at 30.
        clock.callAt(20, [&] { order.emplace_back(2, clock.now()); });
    });
    auto cancelled = clock.callAt(15, [&] { order.emplace_back(99, clock.now()); });
    clock.cancel(cancelled);
    EXPECT_EQ(clock.nextDueTime(), 10);
    clock.advanceTo(100);
    EXPECT_EQ(order, (std::vector<std::pair<int, double>>{{1, 10}, {2, 20}, {3, 30}}));
    // The clock ends at the time asked for and not at the last task's 30.
    EXPECT_EQ(clock.now(), 100);
    EXPECT_FALSE(clock.nextDueTime().has_value());
}

TEST(Random, SeededSourceIsReproducibleAndStaysBelowOne) {
    SeededRandom a(7), b(7);
    // The two start at opposite ends, so the first value drawn replaces both.
    double lo = 1, hi = 0;
    for (int i = 0; i < 10000; ++i) {
        double v = a.next();
        ASSERT_EQ(v, b.next());
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.0);
    EXPECT_LT(hi, 1.0);
    // In 10000 even draws, missing the lowest or highest hundredth has a chance of about 0.99 to
    // the power 10000, practically nil. The fixed seed keeps the outcome the same on every run.
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
}

}  // namespace
}  // namespace fw::stage

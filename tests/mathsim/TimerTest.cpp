#include "mathsim/timer.h"

#include <gtest/gtest.h>

// Only order and sign are checked: durations depend on the machine's load.
TEST(Timer, ClockIsMonotonicAndReadingsAreNonNegative)
{
    double previous = timer::GetCurrentTime();
    for (int i = 0; i < 1000; ++i) {
        const double now = timer::GetCurrentTime();
        EXPECT_GE(now, previous);
        previous = now;
    }

    timer t;
    double elapsed = t.GetElapsedTime();
    EXPECT_GE(elapsed, 0.0);
    for (int i = 0; i < 100; ++i) {
        const double later = t.GetElapsedTime();
        EXPECT_GE(later, elapsed);
        elapsed = later;
        const double duration = t.ComputeDuration();
        EXPECT_GE(duration, 0.0);
        EXPECT_EQ(t.GetDuration(), duration);
        EXPECT_GE(t.Tick(), 0.0);
        EXPECT_GE(t.GetFPS(), 0.0);
    }
}

TEST(Timer, StartRestartsTheStopwatch)
{
    timer t;
    t.ComputeDuration();
    t.Tick();
    const double before = timer::GetCurrentTime();
    t.Start();
    const double elapsed = t.GetElapsedTime();
    const double sinceBefore = timer::GetCurrentTime() - before;
    // The stopwatch counts from the restart, not from construction.
    EXPECT_GE(elapsed, 0.0);
    EXPECT_LE(elapsed, sinceBefore);
    EXPECT_EQ(t.GetDuration(), 0.0);
    EXPECT_EQ(t.GetFPS(), 0.0);
}

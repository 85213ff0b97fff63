#include "mathsim/solver/ThreadBarrier.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <chrono>
#include <thread>
#include <vector>

TEST(ThreadBarrierTest, EveryThreadSeesTheOthersWritesOfEachRound)
{
    constexpr int kThreads = 4, kRounds = 300;
    std::vector<int> slot(kThreads, -1);
    ThreadBarrier barrier;
    int mismatches = 0;
#pragma omp parallel num_threads(kThreads) reduction(+ : mismatches)
    {
        const int thread = omp_get_thread_num(), count = omp_get_num_threads();
        for (int round = 0; round < kRounds; ++round) {
            slot[std::size_t(thread)] = round;
            // One thread arrives late now and then, so the others sleep rather than spin.
            if (round % 100 == thread)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            barrier.Wait(count);
            for (int t = 0; t < count; ++t)
                mismatches += slot[std::size_t(t)] != round ? 1 : 0;
            barrier.Wait(count);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

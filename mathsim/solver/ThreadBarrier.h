#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// A barrier for the threads of one OpenMP parallel region that spins only briefly and then
// sleeps until the last thread arrives: on a machine busy with other work a waiting thread
// hands its core to the threads still working instead of spinning it away. (The OpenMP
// runtime's own wait policy, OMP_WAIT_POLICY or GOMP_SPINCOUNT, is read from the
// environment when the runtime loads, before any code of this library runs, so the library
// cannot set it; the hot loops of the cloth step meet at this barrier instead.)
//
// Every thread of the region calls Wait with the region's thread count; the memory writes
// of all threads before the barrier are visible to all of them after it.
class ThreadBarrier {
  public:
    void Wait(int threads)
    {
        if (threads <= 1)
            return;
        const unsigned generation = m_generation.load(std::memory_order_acquire);
        if (m_arrived.fetch_add(1, std::memory_order_acq_rel) + 1 == threads) {
            m_arrived.store(0, std::memory_order_relaxed);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_generation.store(generation + 1, std::memory_order_release);
            }
            m_wake.notify_all();
            return;
        }
        for (int spin = 0; spin < kSpins; ++spin)
            if (m_generation.load(std::memory_order_acquire) != generation)
                return;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock,
                    [&] { return m_generation.load(std::memory_order_acquire) != generation; });
    }

  private:
    // About 20 to 50 microseconds of spinning: on an idle machine the other threads
    // usually arrive within it, and waking a sleeping thread costs about as much.
    static constexpr int kSpins = 20000;
    std::atomic<int> m_arrived{0};
    std::atomic<unsigned> m_generation{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

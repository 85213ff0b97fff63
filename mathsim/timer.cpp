#include "mathsim/timer.h"

#include <chrono>

timer::timer()
{
    Start();
}

double timer::GetCurrentTime()
{
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

void timer::Start()
{
    m_start = GetCurrentTime();
    m_mark = m_start;
    m_duration = 0.0;
    m_lastTick = m_start;
    m_fpsWindowStart = m_start;
    m_framesInWindow = 0;
    m_fps = 0.0;
}

double timer::GetElapsedTime() const
{
    return GetCurrentTime() - m_start;
}

double timer::ComputeDuration()
{
    const double now = GetCurrentTime();
    m_duration = now - m_mark;
    m_mark = now;
    return m_duration;
}

double timer::Tick()
{
    const double now = GetCurrentTime();
    const double frameTime = now - m_lastTick;
    m_lastTick = now;
    ++m_framesInWindow;
    const double window = now - m_fpsWindowStart;
    if (window >= 1.0) {
        m_fps = m_framesInWindow / window;
        m_framesInWindow = 0;
        m_fpsWindowStart = now;
    }
    return frameTime;
}

#pragma once
// Stopwatch and frame-rate counter over a monotonic clock; all times in seconds.

class timer {
  public:
    timer();

    // Seconds on a monotonic clock with an arbitrary origin.
    static double GetCurrentTime();

    // Restarts the stopwatch.
    void Start();
    // Seconds since the last Start (or construction).
    double GetElapsedTime() const;
    // Seconds since the previous call of ComputeDuration (or Start); the mark moves on.
    double ComputeDuration();
    // The value the last ComputeDuration returned.
    double GetDuration() const { return m_duration; }

    // Counts one frame; returns the frame time (seconds since the previous tick).
    double Tick();
    // Frames per second over the ticks of the last full second (0 before one has passed).
    double GetFPS() const { return m_fps; }

  private:
    double m_start;
    double m_mark;
    double m_duration;
    double m_lastTick;
    double m_fpsWindowStart;
    unsigned m_framesInWindow;
    double m_fps;
};

#pragma once
// The program-wide logger. Its output is switched off: Write accepts printf-style
// arguments and does nothing, so callers may log freely at no cost.

#include <cstdio>

namespace Tessaline {

class Logger {
  public:
    Logger() = default;
    virtual ~Logger();

    void Write(const char* format, ...);

  private:
    std::FILE* m_pFile = nullptr; // where output would go; never opened
};

// The one instance, constructed when the library is loaded.
extern Logger TS_Logger;

} // namespace Tessaline

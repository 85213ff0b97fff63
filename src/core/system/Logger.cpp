#include "core/system/Logger.h"

namespace Tessaline {

Logger TS_Logger;

Logger::~Logger() = default;

void Logger::Write(const char* /*format*/, ...) {}

} // namespace Tessaline

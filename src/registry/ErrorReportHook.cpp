#include "registry/ErrorReportHook.h"

namespace Tessaline {

ErrorReportHook::~ErrorReportHook() = default;

} // namespace Tessaline

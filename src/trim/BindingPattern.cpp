#include "trim/BindingPattern.h"

namespace Tessaline {

BindingPattern::~BindingPattern() = default;

} // namespace Tessaline

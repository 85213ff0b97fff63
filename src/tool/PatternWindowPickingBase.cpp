#include "tool/PatternWindowPickingBase.h"

namespace Tessaline {

PatternWindowPickingBase::~PatternWindowPickingBase() = default;

} // namespace Tessaline

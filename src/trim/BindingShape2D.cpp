#include "trim/BindingShape2D.h"

namespace Tessaline {

BindingShape2D::~BindingShape2D() = default;

} // namespace Tessaline

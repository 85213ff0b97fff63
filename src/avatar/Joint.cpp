#include "avatar/Joint.h"

namespace Tessaline {

Joint::Joint()
{
    SetElementType(static_cast<ElementType>(4));
}

Joint::~Joint() = default;

} // namespace Tessaline

#include "avatar/Joint.h"

namespace Tessaline {

Joint::Joint()
{
    SetElementType(ElementType::Joint);
}

Joint::~Joint() = default;

} // namespace Tessaline

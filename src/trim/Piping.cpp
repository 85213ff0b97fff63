#include "trim/Piping.h"

namespace Tessaline {

Piping::Piping()
{
    SetName(QStringLiteral("Piping"));
    SetElementType(ElementType::Piping);
}

} // namespace Tessaline

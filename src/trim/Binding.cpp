#include "trim/Binding.h"

namespace Tessaline {

Binding::Binding()
{
    SetName(QStringLiteral("Binding"));
    SetElementType(ElementType::Binding);
}

} // namespace Tessaline

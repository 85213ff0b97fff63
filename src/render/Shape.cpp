#include "render/Shape.h"

namespace Tessaline {

Shape::Shape()
{
    Initialize();
}

Shape::~Shape() = default;

void Shape::Initialize()
{
    Create(static_cast<ElementType>(21), QStringLiteral("Shape"));
}

} // namespace Tessaline

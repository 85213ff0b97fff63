#include "meshline/CutLineShape.h"

namespace Tessaline {

CutLineShape::CutLineShape()
{
    SetName(QStringLiteral("CutLineShape"));
}

CutLineShape::~CutLineShape() = default;

} // namespace Tessaline

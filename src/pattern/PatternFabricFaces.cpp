#include "pattern/Pattern.h"

#include "render/MatShape.h"
#include "render/Shape.h"

namespace Tessaline {

bool Pattern::IsThick() const
{
    const MatShape* matShape = GetMatShape();
    return matShape && matShape->GetShape() && matShape->GetShape()->IsThick();
}

} // namespace Tessaline

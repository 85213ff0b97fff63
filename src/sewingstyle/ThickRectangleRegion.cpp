#include "sewingstyle/ThickRectangleRegion.h"

#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "scene/ElementType.h"
#include "shape/Shape2D.h"

namespace Tessaline {

bool ThickRectangleRegion::IsValidRegion(Shape2D* shape, bool cornersInShapeSpace) const
{
    if (!shape || m_Corners.empty())
        return false;
    // A pattern's own outline has the pattern itself as its parent pattern.
    Pattern* pattern = dynamic_cast<Pattern*>(shape);
    if (!pattern)
        pattern = shape->GetParentPattern();
    if (!pattern)
        return false;
    mat3 toPattern; // identity
    if (!cornersInShapeSpace)
        toPattern = pattern->GetWtoL();
    else if (shape->GetElementType() == ElementType::Shape2D)
        toPattern = pattern->GetWtoL() * shape->GetLtoW();
    for (const vec2& corner : m_Corners)
        if (pattern->IsInside(toPattern * corner))
            return true;
    return false;
}

} // namespace Tessaline

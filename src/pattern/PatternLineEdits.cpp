#include "pattern/Pattern.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "mathsim/mat3.h"
#include "scene/LinkedPrimitive.h"

#include <vector>

namespace Tessaline {

namespace {

// The shortest line a pattern may keep, in world millimetres.
constexpr float kShortestValidPatternLine = 0.55f;

bool HasLineShorterThanValid(const Shape2D& shape)
{
    const mat3 toWorld = shape.GetLtoW();
    for (const Line* line : shape.GetLineList())
        if (line && line->Get2DLength(toWorld) < kShortestValidPatternLine)
            return true;
    return false;
}

} // namespace

void Pattern::DeleteSelectedCurvePoint(std::vector<UndoLine*>& out)
{
    Shape2D::DeleteSelectedCurvePoint(out);
    for (Shape2D* inner : GetInnerShapes())
        if (inner)
            inner->DeleteSelectedCurvePoint(out);
}

bool Pattern::IsValidShape(bool /*showMessage*/, bool withSymmetry)
{
    std::vector<Pattern*> linked;
    LinkedPrimitive::GetLinkedElements(this, withSymmetry, true, linked);
    for (Pattern* pattern : linked)
        if (HasLineShorterThanValid(*pattern) || pattern->HasOverlapLine())
            return false;
    return true;
}

} // namespace Tessaline

// Which child of a pattern a pick finds: by the inside, the smallest child shape under the
// cursor, so that a press inside nested inner shapes reaches the innermost one.

#include "pattern/Pattern.h"

#include "annotation/Annotation2D.h"

namespace Tessaline {

namespace {

constexpr int kPatternPickPointLineInsideBits = 1 | 2 | 4 | 16;
constexpr int kPatternPickInsideOnly = 16;

} // namespace

Transformer* Pattern::PickChildren(SuperVector<Transformer*>& candidates, const vec2& position,
                                   float tolerance, bool flag, int mode, Camera* camera, bool flag2)
{
    if ((mode & kPatternPickPointLineInsideBits) != kPatternPickInsideOnly)
        return Transformer::PickChildren(candidates, position, tolerance, flag, mode, camera,
                                         flag2);

    Shape2D* smallest = nullptr;
    float smallestArea = 0.0f;
    Transformer* otherChild = nullptr;
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
        Transformer* picked = (*candidate)->Pick(position, tolerance, flag, mode, camera, flag2);
        if (!picked)
            continue;
        auto* shape = dynamic_cast<Shape2D*>(picked);
        if (!shape || dynamic_cast<Annotation2D*>(picked)) {
            otherChild = picked;
            continue;
        }
        const float area = shape->GetBoundingRectangle().GetArea();
        if (!smallest || area < smallestArea) {
            smallest = shape;
            smallestArea = area;
        }
    }
    return smallest ? smallest : otherChild;
}

} // namespace Tessaline

#include "pattern/Pattern.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "mathsim/mat3.h"
#include "core/system/Assertion.h"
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

std::unique_ptr<Pattern> Pattern::MakeTrialCopy(Shape2D* shape, Shape2D*& counterpart)
{
    counterpart = nullptr;
    if (!shape)
        return nullptr;
    Pattern* const parent = shape->GetElementType() == ElementType::Pattern
                                ? static_cast<Pattern*>(shape)
                                : shape->GetParentPattern();
    if (!parent)
        return nullptr;
    auto copy = std::make_unique<Pattern>();
    copy->Shape2D::Create(parent, parent, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), nullptr, true,
                          true);
    copy->CopySelectionStatusFrom(parent, false);
    const Shape2DList& inners = parent->GetInnerShapes();
    for (Shape2D* inner : inners) {
        auto* innerCopy =
            new Shape2D(inner, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), copy.get(), true, false);
        copy->AddInnerShape(innerCopy);
        innerCopy->CopySelectionStatusFrom(inner, false);
        if (inner == shape)
            counterpart = innerCopy;
    }
    tsAssert(copy->GetInnerShapes().size() == inners.size(), __FILE__, __LINE__);
    if (shape == parent)
        counterpart = copy.get();
    return copy;
}

} // namespace Tessaline

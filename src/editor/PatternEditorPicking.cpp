// Picking in the pattern window: what lies under the pointer among the garment's shapes,
// points and lines, with the editor's priorities.

#include "editor/PatternEditor.h"

#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "mathsim/mat3.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <set>

namespace Tessaline {

namespace {

// The display bit under which notches split lines into stretches for the line tools.
constexpr uint32_t kShowNotchStretchFlag = 0x00000080;
// Notches this close to a line end do not split it (mm).
constexpr float kNotchEndDistance = 0.55f;
// Stretches shorter than this are merged with the next one (mm).
constexpr float kShortestNotchStretch = 0.1f;

// The cursor of a picked point or line, and of each handle of the selection's rectangle
// (scale handles 0 to 7 by their axis, the rotation handle 8, the pivot 9).
CursorType2 PickedShapeCursor(const Shape2D& shape)
{
    if (shape.GetPickedPoint() || shape.GetPickedLine())
        return static_cast<CursorType2>(11);
    switch (shape.GetBoundingRectangle().GetPickedNode()) {
    case 0:
    case 4:
        return static_cast<CursorType2>(5);
    case 1:
    case 5:
        return static_cast<CursorType2>(6);
    case 2:
    case 6:
        return static_cast<CursorType2>(7);
    case 3:
    case 7:
        return static_cast<CursorType2>(8);
    case 8:
        return static_cast<CursorType2>(10);
    case 9:
        return static_cast<CursorType2>(11);
    default:
        return static_cast<CursorType2>(12);
    }
}

} // namespace

Shape2D* PatternEditor::Pick(const vec2& position, float tolerance, bool shapeOnly, int flags,
                             Camera* camera, bool graphicOutline)
{
    GetBoundingRectangle().SetPickedNode(-1);
    // The editor's children: the patterns and the other children first, then the pattern
    // blocks, the last child of each list tried first.
    Transformer* picked =
        Transformer2D::Pick(position, tolerance, shapeOnly, flags, camera, graphicOutline);
    auto* shape = dynamic_cast<Shape2D*>(picked);
    if (!shape || shape->IsBindingShape())
        return nullptr;
    return shape;
}

void PatternEditor::MouseCursorUpdateOnPickedShape(const Shape2D* shape, CursorType2& cursor)
{
    if (shape)
        cursor = PickedShapeCursor(*shape);
}

void PatternEditor::GetNotchPartitionAlpha(Shape2D* shape, float& from, float& to)
{
    if (!shape || !(GetPatternShowFlag() & kShowNotchStretchFlag))
        return;
    Line* line = shape->GetPickedLine();
    if (!line || line->GetNotchList().empty())
        return;
    from = 0.0f;
    to = 1.0f;

    const mat3 toWorld = shape->GetLtoW();
    const auto worldAt = [&](float alpha) { return toWorld * line->GetPositionFromAlpha(alpha); };
    const vec2 start = toWorld * line->GetStartPt()->GetPosition();
    const vec2 end = toWorld * line->GetEndPt()->GetPosition();
    std::set<float> bounds;
    for (const Notch* notch : line->GetNotchList()) {
        const float alpha = notch->GetAlpha();
        if (alpha == 0.0f || alpha == 1.0f)
            continue;
        const vec2 at = worldAt(alpha);
        if ((at - start).norm() >= kNotchEndDistance && (at - end).norm() >= kNotchEndDistance)
            bounds.insert(alpha);
    }
    if (bounds.empty())
        return;
    bounds.insert(1.0f);
    const float picked = shape->GetPickedLineParam();
    for (const float bound : bounds) {
        to = bound;
        if ((worldAt(to) - worldAt(from)).norm() < kShortestNotchStretch)
            continue;
        if (picked >= from && picked <= to)
            return;
        from = to;
    }
}

void PatternEditor::SelectFirstSPLAfterFirstSPLSelected(bool skip)
{
    if (skip)
        return;
    const bool anySelected =
        std::any_of(m_SymmetricEditPartnerSet.begin(), m_SymmetricEditPartnerSet.end(),
                    [](const ShapePointLine& record) { return record.IsAnyPointLineSelected(); });
    if (!anySelected)
        return;
    for (ShapePointLine& record : m_SymmetricEditPartnerSet)
        record.Select();
}

void PatternEditor::ResetPickedInfo()
{
    ClearPickedSLPGroup();
    ClearPickedParamLine();
    m_PickedSeamLinePart[0] = 0;
    m_PickedSeamLinePart[1] = 0;
}

} // namespace Tessaline

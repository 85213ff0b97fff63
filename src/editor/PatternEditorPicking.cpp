// Picking in the pattern window: what lies under the pointer among the garment's shapes,
// points and lines, with the editor's priorities.

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "scenegraph/Camera.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kEditorPickingFile = "editor/PatternEditorPicking.cpp";
constexpr int kPickRectangleHandles = 8;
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

constexpr unsigned int kOverlapPixels = 6;
// Lines closer in direction than this (absolute cosine) lie on each other.
constexpr float kOverlapLineCosine = 0.9f;
constexpr int kOverlapPlainPointKind = 0;

// Distance of p to the segment from a to b.
float DistanceToOverlapSegment(const vec2& p, const vec2& a, const vec2& b)
{
    const vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = 0.0f;
    if (lengthSquared > 0.0f)
        t = std::max(0.0f,
                     std::min(1.0f, ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared));
    return (a + ab * t - p).norm();
}

vec2 OverlapLineDirection(const Shape2D& shape, const Line& line)
{
    const mat3 toWorld = shape.GetLtoW();
    return toWorld * line.GetEndPt()->GetPosition() - toWorld * line.GetStartPt()->GetPosition();
}

} // namespace

Shape2D* PatternEditor::Pick(const vec2& position, float tolerance, bool shapeOnly, int flags,
                             Camera* camera, bool graphicOutline)
{
    GetBoundingRectangle().SetPickedNode(-1);
    // A handle of the selection's rectangle wins over everything beneath it.
    if ((flags & kPickRectangleHandles) && DoesShowBoundingRectangle() &&
        GetBoundingRectangle().Pick(position, camera) >= 0) {
        std::vector<Shape2D*> selected;
        GetSelectedShape2DList(selected, false);
        tsAssert(!selected.empty(), kEditorPickingFile, __LINE__);
        return selected.front();
    }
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

void PatternEditor::PickFromOverlapPointAndLine(const vec2& /*position*/)
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    Shape2D* picked = GetPickedShape();
    if ((mode != EDIT_PATTERN && mode != EDIT_CURVE_POINT) || !picked)
        return;
    Point* pickedPoint = picked->GetPickedPoint();
    Line* pickedLine = picked->GetPickedLine();
    const bool pointCase = pickedPoint && !pickedPoint->IsSelected();
    const bool lineCase =
        !pointCase && pickedLine && pickedLine->IsNearlyStraight() && !pickedLine->IsSelected();
    if (!pointCase && !lineCase)
        return;

    // The shapes whose points or lines may lie on the picked one.
    std::vector<Shape2D*> candidates;
    Pattern* pattern = picked->GetParentPattern();
    if (pattern && !pattern->IsShapeLock())
        candidates.push_back(pattern);
    if (pattern && picked != pattern) {
        for (Shape2D* inner : pattern->GetInnerShapeList())
            if (!inner->IsShapeLock() && !inner->IsRenderLock())
                candidates.push_back(inner);
    }

    Camera* camera = GetCamera();
    const float reach = camera ? camera->PixelToReal(kOverlapPixels) : 0.0f;
    struct Entry {
        Shape2D* shape;
        Point* point;
        Line* line;
    };
    std::vector<Entry> entries;
    if (pointCase) {
        const vec2 target = picked->GetLtoW() * pickedPoint->GetPosition();
        for (Shape2D* shape : candidates) {
            const mat3 toWorld = shape->GetLtoW();
            const LineList& lines = shape->GetLineList();
            for (unsigned long l = 0; l < lines.size(); ++l) {
                const unsigned long count = lines[l]->GetTotalPointSize();
                // Shared ends come as the first point of the next line, except the end of
                // an open outline's last line.
                const bool lastOfOpen = l + 1 == lines.size() && !shape->IsClosed();
                for (unsigned long i = 0; i < count; ++i) {
                    if (i + 1 == count && !lastOfOpen)
                        continue;
                    Point* point = lines[l]->GetPointToIndex(i);
                    if (!point)
                        continue;
                    if (mode == EDIT_PATTERN && point != pickedPoint &&
                        point->GetPointType() != kOverlapPlainPointKind)
                        continue;
                    if (point == pickedPoint ||
                        (toWorld * point->GetPosition() - target).norm() < reach)
                        entries.push_back({shape, point, nullptr});
                }
            }
        }
    } else {
        const vec2 pickedDirection = OverlapLineDirection(*picked, *pickedLine);
        const vec2 press = GetButtonDownPosition();
        for (Shape2D* shape : candidates) {
            const mat3 toWorld = shape->GetLtoW();
            for (Line* line : shape->GetLineList()) {
                bool entry = line == pickedLine;
                if (!entry && line->IsNearlyStraight()) {
                    const vec2 start = toWorld * line->GetStartPt()->GetPosition();
                    const vec2 end = toWorld * line->GetEndPt()->GetPosition();
                    const vec2 direction = end - start;
                    const float lengths = direction.norm() * pickedDirection.norm();
                    const float cosine = lengths > 0.0f
                                             ? std::fabs(direction.x * pickedDirection.x +
                                                         direction.y * pickedDirection.y) /
                                                   lengths
                                             : 0.0f;
                    entry = DistanceToOverlapSegment(press, start, end) < reach &&
                            cosine > kOverlapLineCosine;
                }
                if (entry)
                    entries.push_back({shape, nullptr, line});
            }
        }
    }
    if (entries.size() < 2)
        return;
    // An entry already selected is what the press means. When none is, the user chooses
    // among them through the 2D view, which comes with the editor's overlap chooser.
    for (const Entry& entry : entries) {
        Element* element =
            entry.point ? static_cast<Element*>(entry.point) : static_cast<Element*>(entry.line);
        if (element == pickedPoint || element == pickedLine || !element->IsSelected())
            continue;
        SetPickedShape(entry.shape);
        entry.shape->SetPickedPoint(entry.point);
        entry.shape->SetPickedLine(entry.line);
        return;
    }
}

} // namespace Tessaline

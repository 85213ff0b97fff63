// Selection of a shape's points, lines and control points: whole-shape selection, the
// selection after a pick, being-selected marks, drag boxes, saved flag lists and the runs
// of selected lines that editing commands take.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "geometry2d/CombinationGID.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scenegraph/Camera.h"
#include "sewingstyle/ThickParametricLine.h"

#include "mathsim/GeometryCurves.h"

#include <algorithm>
#include <cstdlib>
#include <deque>

namespace Tessaline {

namespace {

constexpr const char* kSelectionFile = "shape/Shape2DSelection.cpp";
// The shape's rectangle is shrunk by this many pixels before it is compared with a box.
constexpr unsigned kDragBoxShrinkPixels[] = {2, 6};
// Outline mesh points whose angle is within this of 180 degrees continue a straight run.
constexpr int kStraightBoundaryDegrees = 10;

template <typename Action> void ForEachChildShape(const Transformer& parent, Action action)
{
    for (Transformer* child : parent.GetChildren())
        if (auto* shape = dynamic_cast<Shape2D*>(child))
            action(*shape);
}

template <typename Action> void ForEachChild(const Transformer& parent, Action action)
{
    for (Transformer* child : parent.GetChildren())
        action(*child);
}

void Flip(Element& element)
{
    if (element.IsSelected())
        element.Unselect();
    else
        element.Select();
}

bool StrictlyInside(const vec2& p, const vec2& lo, const vec2& hi)
{
    return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y;
}

bool InsideInclusive(const vec2& min, const vec2& max, const vec2& lo, const vec2& hi)
{
    return min.x >= lo.x && max.x <= hi.x && min.y >= lo.y && max.y <= hi.y;
}

void BoxOf(const vec2& a, const vec2& b, vec2& lo, vec2& hi)
{
    lo = vec2(std::min(a.x, b.x), std::min(a.y, b.y));
    hi = vec2(std::max(a.x, b.x), std::max(a.y, b.y));
}

} // namespace

// ---- whole shape ----

void Shape2D::Select()
{
    m_PointList.SelectAll();
    m_LineList.SelectAll();
    ForEachChild(*this, [](Transformer& child) { child.Select(); });
}

void Shape2D::ForceSelect()
{
    for (Point* point : m_PointList)
        point->Element::ForceSelect();
    for (Line* line : m_LineList)
        line->ForceSelect();
    ForEachChild(*this, [](Transformer& child) { child.ForceSelect(); });
}

void Shape2D::Unselect()
{
    m_PointList.UnselectAll();
    m_LineList.UnselectAll();
    m_BR.SetSelectedNode(-1);
    UnselectSelectableThickLines();
    ForEachChild(*this, [](Transformer& child) { child.Unselect(); });
}

void Shape2D::UnselectThisElementOnly()
{
    for (Point* point : m_PointList)
        point->Element::UnselectThisElementOnly();
    for (Line* line : m_LineList)
        line->UnselectThisElementOnly();
    m_BR.SetSelectedNode(-1);
    UnselectSelectableThickLines();
    ForEachChild(*this, [](Transformer& child) { child.UnselectThisElementOnly(); });
}

void Shape2D::GetRealSelectedElementList(std::vector<Element*>& out)
{
    if (IsSelected()) {
        out.push_back(this);
    } else {
        // Pattern symbols are not reported here.
        for (ThickParametricLineList* list :
             {&m_DecorStitchList, &m_OuterPuckeringList, &m_OuterSeamAllowanceLineList})
            for (ThickParametricLine* line : *list)
                if (line && line->IsSelected())
                    out.push_back(line);
    }
    ForEachChild(*this, [&out](Transformer& child) { child.GetRealSelectedElementList(out); });
}

bool Shape2D::IsSelectedAllPointLine(bool withChildren)
{
    if (!m_PointList.IsAllSelected())
        return false;
    const bool allLines = !m_LineList.empty() && m_LineList.IsAllSelected();
    if (!allLines || !withChildren)
        return allLines;
    for (Transformer* child : GetChildren()) {
        auto* shape = dynamic_cast<Shape2D*>(child);
        if (!shape || shape->IsLockStateOfAllLinesAndPoints() || shape->IsBindingShape())
            continue;
        if (!shape->IsSelectedAllPointLine(false))
            return false;
    }
    return true;
}

void Shape2D::GetSelectedElementList(std::vector<SelectedElement>& out)
{
    std::vector<bool> pointFlags;
    std::vector<bool> lineFlags;
    std::vector<std::vector<bool>> controlPointFlags;
    if (GetSelectedElementFlagList(pointFlags, lineFlags, controlPointFlags))
        out.emplace_back(this, pointFlags, lineFlags, controlPointFlags, std::set<unsigned int>());
}

// ---- queries ----

bool Shape2D::IsStraightPointSelected() const
{
    return m_PointList.HasSelectedPoint();
}

bool Shape2D::IsLineSelected() const
{
    return std::any_of(m_LineList.begin(), m_LineList.end(),
                       [](Line* line) { return line->Element::IsSelected(); });
}

bool Shape2D::IsPointAndLineSelected() const
{
    if (IsStraightPointSelected() || IsLineSelected())
        return true;
    for (Line* line : m_LineList)
        for (Point* control : line->GetControlPointList())
            if (control && control->IsSelected())
                return true;
    return false;
}

bool Shape2D::IsAllLineSelected() const
{
    return !m_LineList.empty() && m_LineList.IsAllSelected();
}

bool Shape2D::IsPointAndLineSymmetricSelected() const
{
    for (Point* point : m_PointList)
        if (point->IsSymmetricSelected())
            return true;
    for (Line* line : m_LineList) {
        if (line->IsSymmetricSelected())
            return true;
        for (Point* control : line->GetControlPointList())
            if (control && control->IsSymmetricSelected())
                return true;
    }
    return false;
}

unsigned Shape2D::GetSelectedPointSize() const
{
    return static_cast<unsigned>(std::count_if(m_PointList.begin(), m_PointList.end(),
                                               [](Point* p) { return p->IsSelected(); }));
}

unsigned Shape2D::GetSelectedLineSize() const
{
    return static_cast<unsigned>(std::count_if(m_LineList.begin(), m_LineList.end(),
                                               [](Line* l) { return l->Element::IsSelected(); }));
}

bool Shape2D::IsCurvePointSelectedFromOneCurveLine()
{
    Line* found = nullptr;
    for (Line* line : m_LineList) {
        if (!line->Element::IsSelected() && !line->IsCurvePointSelected())
            continue;
        if (found)
            return false;
        found = line;
    }
    return found && found->IsCurvePointSelected() &&
           (found->GetLineType() == LINE_TYPE_BEZIER || !found->Element::IsSelected());
}

bool Shape2D::IsSamePrimitiveSelected(Shape2D* other)
{
    m_PointList.UpdateIndex();
    m_LineList.UpdateIndex();
    other->m_PointList.UpdateIndex();
    other->m_LineList.UpdateIndex();
    tsAssert(m_PointList.size() == other->m_PointList.size(), kSelectionFile, __LINE__);
    tsAssert(m_LineList.size() == other->m_LineList.size(), kSelectionFile, __LINE__);
    for (size_t i = 0; i < m_PointList.size(); ++i)
        if (m_PointList[i]->IsSelected() && other->m_PointList[i]->IsSelected())
            return true;
    // A selected line on one side whose end has a selected counterpart on the other.
    const auto lineMeetsPoint = [](const Shape2D& lines, const Shape2D& points, size_t i) {
        const Line* line = lines.m_LineList[i];
        if (!const_cast<Line*>(line)->Element::IsSelected())
            return false;
        const unsigned ends[] = {lines.GetPointIndex(line->GetStartPt()),
                                 lines.GetPointIndex(line->GetEndPt())};
        for (const unsigned end : ends)
            if (end < points.m_PointList.size() && points.m_PointList[end]->IsSelected())
                return true;
        return false;
    };
    for (size_t i = 0; i < m_LineList.size(); ++i) {
        if (m_LineList[i]->Element::IsSelected() && other->m_LineList[i]->Element::IsSelected())
            return true;
        if (lineMeetsPoint(*this, *other, i) || lineMeetsPoint(*other, *this, i))
            return true;
    }
    return false;
}

bool Shape2D::IsClosed() const
{
    return !m_LineList.empty() && m_LineList.front()->GetStartPt() == m_LineList.back()->GetEndPt();
}

unsigned Shape2D::GetPointIndex(Point* point) const
{
    const auto found = std::find(m_PointList.begin(), m_PointList.end(), point);
    return found == m_PointList.end() ? 0xFFFFFFFFu
                                      : static_cast<unsigned>(found - m_PointList.begin());
}

Line* Shape2D::GetLine(const CombinationGID& gid) const
{
    for (Line* line : m_LineList)
        if (line->GetLineGID().GetLineGID() == gid.GetLineGID())
            return line;
    return nullptr;
}

// ---- selection after a pick ----

Shape2D* Shape2D::GetSelectedShapeAfterPicking(bool& wasSelected)
{
    wasSelected = false;
    auto* parentShape = dynamic_cast<Shape2D*>(GetParent());
    const bool isPattern = GetElementType() == ElementType::Pattern;
    if (m_pPickedPoint || m_pPickedLine) {
        wasSelected = IsSelected();
        if (isPattern || !parentShape || parentShape->IsSelectedRecursive())
            return this;
        return parentShape;
    }
    if (!isPattern && !IsSelected() && parentShape && !parentShape->IsSelected())
        return parentShape;
    return this;
}

void Shape2D::SelectAfterPicking(bool toggle, bool whole)
{
    std::vector<Point*> points;
    std::vector<Line*> lines;
    const bool picked = m_pPickedPoint || m_pPickedLine;
    if (m_pPickedPoint)
        points.push_back(m_pPickedPoint);
    if (m_pPickedLine)
        lines.push_back(m_pPickedLine);
    if (!picked) {
        points.assign(m_PointList.begin(), m_PointList.end());
        lines.assign(m_LineList.begin(), m_LineList.end());
    }

    const bool isPattern = GetElementType() == ElementType::Pattern;
    bool wholePattern = !picked;
    auto* partner = isPattern ? dynamic_cast<Shape2D*>(GetSymmetry()) : nullptr;
    if (!wholePattern && partner)
        wholePattern = partner->IsSelectedAllPointLine(true);
    if (!wholePattern && IsInstanceExist()) {
        for (auto* linked = GetNextNode<Shape2D>(); linked && linked != this && !wholePattern;
             linked = linked->GetNextNode<Shape2D>())
            wholePattern = linked->IsSelectedAllPointLine(true);
    }
    if (wholePattern) {
        if (!toggle && isPattern && IsSelectedAllPointLine(true)) {
            ForceSelect();
            return;
        }
        if (toggle && !IsSelected()) {
            ForceSelect();
            return;
        }
        if (toggle && isPattern && IsSelectedAllPointLine(true)) {
            UnselectThisElementOnly();
            return;
        }
    }

    SelectAfterPicking(points, lines, toggle, whole);
    if (picked)
        return;
    const PatternEditor* editor =
        Library::HasInstance() ? Library::GetInstance()->GetPatternEditor() : nullptr;
    const bool childrenFollow = !editor || !editor->IsInnerShapeLock() ||
                                editor->GetMainMode() == EDIT_PATTERN ||
                                editor->GetMainMode() == TRANSFORM_SHAPE;
    ForEachChildShape(*this, [&](Shape2D& child) {
        if (!toggle)
            child.Unselect();
        if (childrenFollow)
            child.SelectAfterPicking(true, whole);
    });
}

void Shape2D::SelectAfterPicking(const std::vector<Point*>& points, const std::vector<Line*>& lines,
                                 bool toggle, bool whole)
{
    if (points.empty() && lines.empty())
        return;
    if (!toggle) {
        const auto anyUnselected = [](const auto& list) {
            return std::any_of(list.begin(), list.end(),
                               [](auto* item) { return !item->IsSelected(); });
        };
        if (whole || anyUnselected(points) || anyUnselected(lines))
            Library::GetInstance()->ClearSelection();
    }
    const auto apply = [toggle](Element& element) {
        if (toggle)
            Flip(element);
        else
            element.Select();
    };
    if (!whole) {
        for (Point* point : points)
            apply(*point);
        if (!lines.empty())
            m_LineList.UpdateIndex();
        for (Line* line : lines)
            apply(*line);
    } else if (GetElementType() == ElementType::Shape2D && m_bAllSelected && m_pParentPattern) {
        const Shape2D* pattern = m_pParentPattern;
        for (Shape2D* inner : pattern->GetInnerShapesOfPattern())
            inner->Select();
    } else if (GetElementType() == ElementType::Pattern && m_bAllSelected) {
        Select();
    } else {
        for (Point* point : m_PointList)
            apply(*point);
        for (Line* line : m_LineList)
            apply(*line);
        if (toggle) {
            // The picked items end as they were while the rest of the shape is flipped.
            for (Point* point : points)
                Flip(*point);
            for (Line* line : lines)
                Flip(*line);
        }
    }
    m_bAllSelected = IsSelectedAllPointLine(false);
}

void Shape2D::SelectAfterCurvePointPicking(bool toggle, bool keepPickedLine)
{
    if (m_pPickedPoint) {
        if (toggle) {
            Flip(*m_pPickedPoint);
        } else {
            if (!m_pPickedPoint->IsSelected())
                Library::GetInstance()->ClearSelection();
            m_pPickedPoint->Select();
        }
    }
    if (!keepPickedLine && m_pPickedLine) {
        m_pPickedLine->SelectControlPointOnly();
        m_pPickedLine = nullptr;
    }
}

void Shape2D::SelectBindedHandleAfterPointPicking(Point* point)
{
    if (!point || point->GetPointType() != 0 || !point->IsSelected() ||
        !point->IsRelatedSelected(true, true, false))
        return;
    if (Line* prev = m_LineList.GetPrev(point))
        prev->SelectHandlePoint(1, true, true);
    if (Line* next = m_LineList.GetNext(point))
        next->SelectHandlePoint(0, true, true);
}

// ---- being-selected marks ----

void Shape2D::MarkSelecting()
{
    if (m_pPickedPoint && (m_pPickedPoint->GetPointType() > 0 || !m_pPickedLine))
        m_pPickedPoint->Selecting();
    else if (m_pPickedLine)
        m_pPickedLine->Element::Selecting();
    else
        MarkAllSelecting();
}

void Shape2D::MarkAllSelecting()
{
    Element::Selecting();
    for (Point* point : m_PointList)
        point->Selecting();
    for (Line* line : m_LineList) {
        line->Element::Selecting();
        for (Point* control : line->GetControlPointList())
            control->Selecting();
    }
    ForEachChildShape(*this, [](Shape2D& child) { child.MarkAllSelecting(); });
}

void Shape2D::ClearSelecting()
{
    Element::UnSelecting();
    for (Point* point : m_PointList)
        point->UnSelecting();
    for (Line* line : m_LineList) {
        line->Element::UnSelecting();
        for (Point* control : line->GetControlPointList())
            control->UnSelecting();
    }
    ForEachChildShape(*this, [](Shape2D& child) { child.ClearSelecting(); });
}

void Shape2D::MarkAllSelectedAsSelecting()
{
    for (Point* point : m_PointList)
        if (point->IsSelected())
            point->Selecting();
    for (Line* line : m_LineList)
        if (line->Element::IsSelected())
            line->Element::Selecting();
    ForEachChildShape(*this, [](Shape2D& child) { child.MarkAllSelectedAsSelecting(); });
}

// ---- drag boxes ----

bool Shape2D::IsInsideSelectionBR(const vec2& corner1, const vec2& corner2, float margin) const
{
    vec2 lo;
    vec2 hi;
    BoxOf(corner1, corner2, lo, hi);
    const vec2 grow(margin, margin);
    return InsideInclusive(m_BR.min + grow, m_BR.max - grow, lo, hi);
}

bool Shape2D::GetPickedPointLineListInDragBox(const vec2& corner1, const vec2& corner2,
                                              std::vector<Point*>& points,
                                              std::vector<Line*>& lines, bool wholeOnly,
                                              Camera* camera, bool withControlPoints)
{
    float margin = 0.0f;
    if (camera)
        for (const unsigned pixels : kDragBoxShrinkPixels)
            margin += camera->PixelToReal(pixels);
    if (IsInsideSelectionBR(corner1, corner2, margin)) {
        AppendUnlockedPointsAndLines(points, lines);
        return true;
    }
    if (wholeOnly)
        return false;

    vec2 lo;
    vec2 hi;
    BoxOf(corner1, corner2, lo, hi);
    const mat3 toWorld = GetLtoW();
    const size_t pointsBefore = points.size();
    const size_t linesBefore = lines.size();
    AppendUnlockedPointsInside(
        [&lo, &hi](const vec2& world) { return StrictlyInside(world, lo, hi); }, points,
        withControlPoints);
    if (!m_bCommentPointingShape) {
        for (Line* line : m_LineList) {
            vec2 min;
            vec2 max;
            line->GetLineMinMax(min, max, toWorld, vec2(), vec2(), false, false);
            if (InsideInclusive(min, max, lo, hi) && !line->IsLockState())
                lines.push_back(line);
        }
    }
    const bool appended = points.size() > pointsBefore || lines.size() > linesBefore;
    return appended && !m_bStrokeShape;
}

bool Shape2D::GetPickedPointLineListInLasso(Shape2D* lasso, std::vector<Point*>& points,
                                            std::vector<Line*>& lines, bool wholeOnly,
                                            bool withControlPoints)
{
    if (!lasso)
        return false;
    const mat3 toWorld = GetLtoW();
    if (lasso->IsInside(this, toWorld)) {
        AppendUnlockedPointsAndLines(points, lines);
        return true;
    }
    if (wholeOnly)
        return false;

    const mat3 toLasso = lasso->GetWtoL();
    const size_t pointsBefore = points.size();
    const size_t linesBefore = lines.size();
    AppendUnlockedPointsInside(
        [lasso, &toLasso](const vec2& world) { return lasso->IsInside(toLasso * world); }, points,
        withControlPoints);
    if (!m_bCommentPointingShape) {
        const mat3 lassoToWorld = lasso->GetLtoW();
        for (Line* line : m_LineList) {
            if (line->IsLockState() ||
                !lasso->IsInside(toLasso * (toWorld * line->GetStartPt()->GetPosition())) ||
                !lasso->IsInside(toLasso * (toWorld * line->GetEndPt()->GetPosition())))
                continue;
            const bool crosses = std::any_of(
                lasso->GetLineList().begin(), lasso->GetLineList().end(),
                [&](Line* edge) { return line->IsIntersected(edge, toWorld, lassoToWorld); });
            if (!crosses)
                lines.push_back(line);
        }
    }
    const bool appended = points.size() > pointsBefore || lines.size() > linesBefore;
    return appended && !m_bStrokeShape;
}

void Shape2D::AppendUnlockedPointsAndLines(std::vector<Point*>& points,
                                           std::vector<Line*>& lines) const
{
    for (Point* point : m_PointList)
        if (!point->IsLockState())
            points.push_back(point);
    for (Line* line : m_LineList)
        if (!line->IsLockState())
            lines.push_back(line);
}

void Shape2D::AppendUnlockedPointsInside(const std::function<bool(const vec2&)>& insideWorld,
                                         std::vector<Point*>& points, bool withControlPoints) const
{
    const mat3 toWorld = GetLtoW();
    for (Point* point : m_PointList) {
        if (!insideWorld(toWorld * point->GetPosition()))
            continue;
        if (m_bCommentPointingShape) {
            // One point inside takes the whole comment arrow.
            for (Point* each : m_PointList)
                if (!each->IsLockState())
                    points.push_back(each);
            break;
        }
        if (!point->IsLockState())
            points.push_back(point);
    }
    if (withControlPoints)
        for (Line* line : m_LineList)
            for (Point* control : line->GetControlPointList())
                if (insideWorld(toWorld * control->GetPosition()) && !control->IsLockState())
                    points.push_back(control);
}

// ---- saved selections ----

bool Shape2D::GetSelectedElementFlagList(std::vector<bool>& pointFlags,
                                         std::vector<bool>& lineFlags,
                                         std::vector<std::vector<bool>>& controlPointFlags) const
{
    pointFlags.clear();
    lineFlags.clear();
    controlPointFlags.clear();
    bool any = false;
    for (Point* point : m_PointList) {
        pointFlags.push_back(point->IsSelected());
        any = any || pointFlags.back();
    }
    for (Line* line : m_LineList) {
        lineFlags.push_back(line->Element::IsSelected());
        any = any || lineFlags.back();
        if (line->GetLineType() == LINE_TYPE_STRAIGHT)
            continue;
        controlPointFlags.emplace_back();
        for (Point* control : line->GetControlPointList()) {
            if (!control)
                continue;
            controlPointFlags.back().push_back(control->IsSelected());
            any = any || controlPointFlags.back().back();
        }
    }
    return any;
}

void Shape2D::RestoreSelectedElementFlagList(
    const std::vector<bool>& pointFlags, const std::vector<bool>& lineFlags,
    const std::vector<std::vector<bool>>& controlPointFlags)
{
    tsAssert(pointFlags.size() == m_PointList.size(), kSelectionFile, __LINE__);
    tsAssert(lineFlags.size() == m_LineList.size(), kSelectionFile, __LINE__);
    Unselect();
    for (size_t i = 0; i < m_PointList.size(); ++i)
        if (pointFlags[i])
            m_PointList[i]->Element::Select();
    size_t curved = 0;
    for (size_t i = 0; i < m_LineList.size(); ++i) {
        Line* line = m_LineList[i];
        if (lineFlags[i])
            line->Select();
        if (line->GetLineType() == LINE_TYPE_STRAIGHT || curved >= controlPointFlags.size())
            continue;
        const std::vector<bool>& flags = controlPointFlags[curved++];
        const PointList& controls = line->GetControlPointList();
        for (size_t k = 0; k < controls.size() && k < flags.size(); ++k)
            if (flags[k])
                controls[k]->Element::Select();
    }
}

// ---- lists and runs of selected lines ----

void Shape2D::GetSelectedPointList(std::vector<Shape2D*>& shapes,
                                   std::vector<PointList>& pointLists, bool fromLines, bool flag)
{
    PointList selected;
    if (fromLines) {
        const auto addOnce = [&selected](Point* p) {
            if (p && !selected.IsIncluded(p))
                selected.push_back(p);
        };
        for (Line* line : m_LineList) {
            const bool whole = line->Element::IsSelected();
            for (Point* end : {line->GetStartPt(), line->GetEndPt()})
                if (whole || (end && end->Element::IsSelected()))
                    addOnce(end);
        }
    } else {
        selected.CreateFromSelected(m_PointList);
    }
    m_LineList.GetSelectedPointList(selected, flag);
    if (selected.empty())
        return;
    shapes.push_back(this);
    pointLists.push_back(selected);
}

void Shape2D::GetSelectedLineList(std::vector<Shape2D*>& shapes, std::vector<LineList>& lineLists)
{
    LineList selected;
    for (Line* line : m_LineList)
        if (line->Element::IsSelected())
            selected.push_back(line);
    if (selected.empty())
        return;
    shapes.push_back(this);
    lineLists.push_back(selected);
}

bool Shape2D::GetSequentiallySelectedLineListFromSelectedShape(LineList& lines, bool notWholeClosed)
{
    const bool closed = m_LineList.IsClosed();
    if (!IsPointAndLineSelected() || (notWholeClosed && closed && IsSelectedAllPointLine(false)))
        return false;
    lines.clear();
    const long n = static_cast<long>(m_LineList.size());
    if (n == 0)
        return false;
    const auto selected = [this](long i) { return m_LineList[i]->Element::IsSelected(); };
    // Walk back from the first selected line to the start of its run.
    long i = 0;
    long start = -1;
    for (long steps = 0; steps <= n; ++steps) {
        if (!selected(i)) {
            if (i == n - 1 && !closed)
                break;
            i = (i + 1) % n;
            continue;
        }
        if (i == start)
            break;
        start = i;
        if (i == 0 && !closed)
            break;
        i = (i - 1 + n) % n;
    }
    if (start < 0)
        return false;
    bool gap = false;
    for (long k = 0; k < n; ++k) {
        const long index = (start + k) % n;
        if (!selected(index)) {
            gap = true;
            continue;
        }
        if (gap)
            return false;
        lines.push_back(m_LineList[index]);
    }
    return !lines.empty() && !(notWholeClosed && closed && static_cast<long>(lines.size()) == n);
}

void Shape2D::GetLineListFromStartToEnd(bool forward, Line* start, Line* end,
                                        std::vector<Line*>& out)
{
    out.clear();
    if (start == end) {
        out.push_back(start);
        return;
    }
    const long n = static_cast<long>(m_LineList.size());
    bool collecting = false;
    for (long step = 0; step < 2 * n; ++step) {
        const long index = forward ? step % n : n - 1 - step % n;
        Line* line = m_LineList[index];
        if (!collecting && step < n && line == start)
            collecting = true;
        if (!collecting)
            continue;
        if (std::find(out.begin(), out.end(), line) != out.end())
            break;
        out.push_back(line);
        if (line == end)
            return;
    }
}

void Shape2D::GetSelectedAndConnectedLineList(std::vector<LineList>& groups,
                                              std::vector<mat3>& matrices)
{
    const size_t firstGroup = groups.size();
    const mat3 toWorld = GetLtoW();
    LineList run;
    for (Line* line : m_LineList) {
        if (!line->Element::IsSelected())
            continue;
        const unsigned index = m_LineList.GetLineIndex(line);
        if (!run.empty() && run.back() == m_LineList.GetPrev(index)) {
            run.push_back(line);
        } else if (!run.empty() && run.front() == m_LineList.GetNext(index)) {
            run.insert(run.begin(), line);
        } else {
            if (!run.empty()) {
                groups.push_back(run);
                matrices.push_back(toWorld);
            }
            run.clear();
            run.push_back(line);
        }
    }
    if (!run.empty()) {
        groups.push_back(run);
        matrices.push_back(toWorld);
    }
    // A run that ends just before the first run continues it round the outline.
    if (groups.size() < firstGroup + 2)
        return;
    LineList& first = groups[firstGroup];
    const LineList& last = groups.back();
    Line* lastLine = last.back();
    const bool joins = first.front() == m_LineList.GetNext(m_LineList.GetLineIndex(lastLine)) &&
                       std::find(first.begin(), first.end(), lastLine) == first.end();
    if (!joins)
        return;
    LineList joined = last;
    joined.insert(joined.end(), first.begin(), first.end());
    first = joined;
    groups.pop_back();
    matrices.pop_back();
}

bool Shape2D::IsPointOnBoundaryLine(unsigned index) const
{
    for (const Line* line : m_LineList) {
        const std::vector<unsigned>& mesh = line->GetMeshPointIndexList();
        if (std::find(mesh.begin(), mesh.end(), index) != mesh.end())
            return true;
    }
    return false;
}

void Shape2D::SelectedBoundaryLine(unsigned seed, std::set<unsigned>& set)
{
    const Pattern* pattern = GetParentPattern();
    if (!pattern)
        return;
    set.insert(seed);
    const vec2* positions = pattern->GetPosition2DArray();
    const unsigned count = pattern->GetVertexCount2D();
    // The angle at a mesh point between its outline neighbours, and the neighbours.
    const auto neighbours = [&](unsigned at, int& prev, int& next) {
        prev = -1;
        next = -1;
        m_LineList.GetPreMeshPointIndex(int(at), prev);
        m_LineList.GetNextMeshPointIndex(int(at), next);
        if (!positions || prev < 0 || next < 0 || unsigned(prev) >= count ||
            unsigned(next) >= count || at >= count)
            return false;
        const int angle = int(
            GetAngleBetweenThreePointsInDegree(positions[prev], positions[at], positions[next]));
        return std::abs(180 - angle) <= kStraightBoundaryDegrees;
    };
    std::deque<unsigned> queue;
    int prev = -1;
    int next = -1;
    if (neighbours(seed, prev, next)) {
        for (const int n : {prev, next})
            if (n >= 0)
                queue.push_back(unsigned(n));
    }
    while (!queue.empty()) {
        const unsigned at = queue.front();
        queue.pop_front();
        const bool straight = neighbours(at, prev, next);
        set.insert(at);
        if (!straight)
            continue;
        for (const int n : {prev, next})
            if (n >= 0 && !set.count(unsigned(n)))
                queue.push_back(unsigned(n));
    }
}

} // namespace Tessaline

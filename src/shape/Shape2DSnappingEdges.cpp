#include "shape/Shape2D.h"

#include "annotation/Notch.h"
#include "geometry2d/Line.h"
#include "meshing/LineEdge.h"

namespace Tessaline {

namespace {

// The selection state of a straight line's edge: 4 when the line moves whole, 1 or 2 when
// only its start or its end point moves, 0 when neither.
int StraightLineSelectionState(Line& line, bool ignoreSelection)
{
    const bool start = line.GetStartPt()->IsSelected();
    const bool end = line.GetEndPt()->IsSelected();
    if (ignoreSelection || line.IsSelected() || (start && end))
        return 4;
    return start ? 1 : (end ? 2 : 0);
}

// The edges of one line: a straight line one edge, a curved line one per pair of
// consecutive draw-curve points (or, with pointsOnly, one point edge at its first selected
// point), then a zero-length edge at every notch inside the line.
void AddSnappingEdge(std::vector<LineEdge>& out, Shape2D* shape, Line* line, LineList& lines,
                     const mat3& localToWorld, unsigned lineIndex, bool boundary,
                     unsigned& edgeCounter, bool pointsOnly, bool ignoreSelection)
{
    Point* start = line->GetStartPt();
    Point* end = line->GetEndPt();
    if (line->GetLineType() == LINE_TYPE_STRAIGHT) {
        const bool ends[2] = {true, true};
        out.emplace_back(shape, start, end, 0.0f, 1.0f, ends, &lines, lineIndex, edgeCounter++,
                         localToWorld, boundary, start->IsSelected(), end->IsSelected());
        out.back().SetSelectionState(StraightLineSelectionState(*line, ignoreSelection));
    } else if (pointsOnly) {
        for (unsigned long i = 0; i < line->GetTotalPointSize(); ++i) {
            Point* point = line->GetPointToIndex(i);
            if (point && point->IsSelected()) {
                const bool ends[2] = {true, true};
                out.emplace_back(shape, point, point, 0.0f, 1.0f, ends, &lines, lineIndex,
                                 edgeCounter++, localToWorld, boundary, true, true);
                return;
            }
        }
    } else {
        const PointList& curve = line->GetDrawCurvePoints();
        const bool moving = !ignoreSelection && (start->IsSelected() || end->IsSelected());
        for (size_t k = 0; k + 1 < curve.size(); ++k) {
            const bool first = k == 0;
            const bool last = k + 2 == curve.size();
            const bool ends[2] = {first, last};
            out.emplace_back(shape, curve[k], curve[k + 1], line->GetDrawCurvePointAlpha(int(k)),
                             line->GetDrawCurvePointAlpha(int(k + 1)), ends, &lines, lineIndex,
                             edgeCounter++, localToWorld, boundary,
                             first && !ignoreSelection && start->IsSelected(),
                             last && !ignoreSelection && end->IsSelected());
            out.back().SetSelectionState(moving ? 3 : 4);
        }
    }
    for (const Notch* notch : line->GetNotchList()) {
        const float alpha = notch->GetAlpha();
        if (alpha != 0.0f && alpha != 1.0f)
            out.emplace_back(shape, line, alpha, alpha, &lines, lineIndex, edgeCounter++,
                             localToWorld);
    }
}

} // namespace

void Shape2D::MakeAllSnappingEdgeList(std::vector<LineEdge>& out, unsigned firstIndex)
{
    unsigned counter = firstIndex;
    const mat3 localToWorld = GetLtoW();
    for (unsigned i = 0; i < m_LineList.size(); ++i)
        AddSnappingEdge(out, this, m_LineList[i], m_LineList, localToWorld, i, IsBoundary(),
                        counter, false, true);
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->MakeAllSnappingEdgeList(out, counter);
}

void Shape2D::MakeSnappingEdgeList(std::vector<LineEdge>& out, bool all, unsigned firstIndex,
                                   bool withNonSewn)
{
    unsigned counter = firstIndex;
    const mat3 localToWorld = GetLtoW();
    const unsigned count = unsigned(m_LineList.size());
    for (unsigned i = 0; i < count; ++i) {
        Line* line = m_LineList[i];
        if (all) {
            AddSnappingEdge(out, this, line, m_LineList, localToWorld, i, IsBoundary(), counter,
                            false, false);
            continue;
        }
        Line* before = m_LineList[(i + count - 1) % count];
        Line* after = m_LineList[(i + 1) % count];
        if (line->IsSelectedLineOrPoint() || before->IsSelectedLineOrStraightPoint() ||
            after->IsSelectedLineOrStraightPoint())
            continue;
        Point* start = line->GetStartPt();
        Point* end = line->GetEndPt();
        if (line->GetLineType() == LINE_TYPE_STRAIGHT) {
            const bool ends[2] = {true, true};
            out.emplace_back(this, start, end, 0.0f, 1.0f, ends, &m_LineList, i, counter++,
                             localToWorld, IsBoundary(), start->IsSelected(), end->IsSelected());
            continue;
        }
        const PointList& curve = line->GetDrawCurvePoints();
        for (size_t k = 0; k + 1 < curve.size(); ++k) {
            const bool ends[2] = {k == 0, k + 2 == curve.size()};
            out.emplace_back(this, curve[k], curve[k + 1], line->GetDrawCurvePointAlpha(int(k)),
                             line->GetDrawCurvePointAlpha(int(k + 1)), ends, &m_LineList, i,
                             counter++, localToWorld, IsBoundary(), start->IsSelected(),
                             end->IsSelected());
        }
    }
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->MakeSnappingEdgeList(out, all, counter, withNonSewn);
}

void Shape2D::MakeSelectedSnappingEdgeList(std::vector<LineEdge>& out, unsigned& edgeCounter,
                                           bool pointsOnly)
{
    const mat3 localToWorld = GetLtoW();
    const unsigned count = unsigned(m_LineList.size());
    const bool closed = m_LineList.IsClosed();
    const auto add = [&](unsigned index) {
        AddSnappingEdge(out, this, m_LineList[index], m_LineList, localToWorld, index, false,
                        edgeCounter, pointsOnly, false);
    };
    bool lastAddedBeforeFirst = false;
    for (unsigned i = 0; i < count; ++i) {
        Line* line = m_LineList[i];
        if (!line->IsSelectedLineOrPoint())
            continue;
        const unsigned before = (i + count - 1) % count;
        const unsigned after = (i + 1) % count;
        if (!m_LineList[before]->IsSelectedLineOrPoint() &&
            (line->IsSelected() || line->GetStartPt()->IsSelected()) && (i > 0 || closed)) {
            add(before);
            lastAddedBeforeFirst = lastAddedBeforeFirst || i == 0;
        }
        add(i);
        const bool isLast = i + 1 == count;
        if (!m_LineList[after]->IsSelectedLineOrPoint() &&
            (line->IsSelected() || line->GetEndPt()->IsSelected()) &&
            (!isLast || (closed && !lastAddedBeforeFirst)))
            add(after);
    }
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->MakeSelectedSnappingEdgeList(out, edgeCounter, pointsOnly);
}

} // namespace Tessaline

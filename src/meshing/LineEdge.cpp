#include "meshing/LineEdge.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"

#include <cmath>

namespace Tessaline {

namespace {

bool IsEndPointOf(const Point* point, const Line* line)
{
    return point && line && (point == line->GetStartPt() || point == line->GetEndPt());
}

} // namespace

LineEdge::LineEdge(Shape2D* shape, Point* start, Point* end, float startAlpha, float endAlpha,
                   const bool* endFlags, LineList* lines, unsigned lineIndex, unsigned edgeIndex,
                   const mat3& localToWorld, bool boundary, bool startSelected, bool endSelected)
    : m_pShape(shape), m_pLine(lines ? (*lines)[lineIndex] : nullptr), m_pLineList(lines),
      m_LineIndex(lineIndex), m_pStartPoint(start), m_pEndPoint(end), m_StartAlpha(startAlpha),
      m_EndAlpha(endAlpha), m_LocalToWorld(localToWorld), m_bLineStart(endFlags && endFlags[0]),
      m_bLineEnd(endFlags && endFlags[1]), m_bBoundary(boundary), m_bStartSelected(startSelected),
      m_bEndSelected(endSelected)
{
    Create(localToWorld * start->GetPosition(), localToWorld * end->GetPosition(), edgeIndex);
}

LineEdge::LineEdge(Shape2D* shape, Line* line, float a, float b, LineList* lines,
                   unsigned lineIndex, unsigned edgeIndex, const mat3& localToWorld)
    : m_pShape(shape), m_pLine(line), m_pLineList(lines), m_LineIndex(lineIndex),
      m_pStartPoint(line->GetStartPt()), m_pEndPoint(line->GetEndPt()), m_StartAlpha(a),
      m_EndAlpha(b), m_LocalToWorld(localToWorld), m_bLineStart(true), m_bLineEnd(true),
      m_bBoundary(true), m_bStartSelected(true), m_bEndSelected(true)
{
    Create(localToWorld * line->GetPositionFromAlpha(a),
           localToWorld * line->GetPositionFromAlpha(b), edgeIndex);
}

bool LineEdge::IsConnected(const LineEdge& other) const
{
    return m_pLine && other.m_pLine &&
           (IsEndPointOf(m_pLine->GetStartPt(), other.m_pLine) ||
            IsEndPointOf(m_pLine->GetEndPt(), other.m_pLine));
}

void LineEdge::GetFarPoints(bool atStart, const Point*& previous, const Point*& next) const
{
    previous = next = nullptr;
    if (!m_pLine)
        return;
    if (atStart) {
        const Line* before = m_pLineList ? m_pLineList->GetPrev(m_pLine) : nullptr;
        previous = before ? before->GetStartPt() : nullptr;
        next = m_pLine->GetEndPt();
    } else {
        const Line* after = m_pLineList ? m_pLineList->GetNext(m_pLine) : nullptr;
        previous = m_pLine->GetStartPt();
        next = after ? after->GetEndPt() : nullptr;
    }
}

bool LineEdge::IsConnected(const LineEdge& other, bool otherAtStart) const
{
    if (!m_pLine)
        return false;
    const Point* previous = nullptr;
    const Point* next = nullptr;
    other.GetFarPoints(otherAtStart, previous, next);
    for (const Point* end : {static_cast<const Point*>(m_pLine->GetStartPt()),
                             static_cast<const Point*>(m_pLine->GetEndPt())})
        if (end && (end == previous || end == next))
            return true;
    return false;
}

vec2 LineEdge::GetLineCommonPosition(const LineEdge& other, float alpha) const
{
    bool atStart = false;
    if (m_pLineList && m_pLineList->size() == 2)
        atStart = std::fabs(m_EndAlpha - alpha) > std::fabs(m_StartAlpha - alpha);
    else
        atStart = IsEndPointOf(m_pLine->GetStartPt(), other.m_pLine);
    const Point* end = atStart ? m_pLine->GetStartPt() : m_pLine->GetEndPt();
    return m_LocalToWorld * end->GetPosition();
}

void ComputeEdgeBounding(std::vector<LineEdge>& edges, float& cellLength, float margin)
{
    cellLength = UpdateEdgeBoxes(edges, margin);
}

} // namespace Tessaline

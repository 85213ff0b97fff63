#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "meshing/LineEdge.h"

#include <cmath>

namespace Tessaline {

float LineEdge::OutlineDistance(float a, float b) const
{
    if (!m_pLineList || !m_pLine)
        return std::fabs(a - b);
    return std::fabs(m_pLineList->GetShortestDistance(m_pLine, a, m_pLine, b));
}

bool LineEdge::IsConnected(bool atLineStart, const LineEdge& other, bool otherAtStart) const
{
    const Point* mine[2] = {nullptr, nullptr};
    const Point* theirs[2] = {nullptr, nullptr};
    GetFarPoints(atLineStart, mine[0], mine[1]);
    other.GetFarPoints(otherAtStart, theirs[0], theirs[1]);
    for (const Point* a : mine)
        for (const Point* b : theirs)
            if (a && a == b)
                return true;
    return false;
}

bool LineEdge::IsClosest(bool atStart, const vec2& q, const vec2& p) const
{
    const Point* previous = nullptr;
    const Point* next = nullptr;
    GetFarPoints(atStart, previous, next);
    const float distance = (p - q).norm();
    if (previous && distance >= (m_LocalToWorld * previous->GetPosition() - q).norm())
        return false;
    if (next && distance > (m_LocalToWorld * next->GetPosition() - q).norm())
        return false;
    return true;
}

bool LineEdge::IsNearLineEnd(bool atLineStart, float alpha, float tolerance) const
{
    return OutlineDistance(alpha, atLineStart ? 0.0f : 1.0f) <= tolerance;
}

bool LineEdge::IsDuplicated(float alpha, float tolerance) const
{
    float nearest = 0.0f;
    return IsDuplicated(alpha, tolerance, nearest);
}

bool LineEdge::IsDuplicated(float alpha, float tolerance, float& nearest) const
{
    const float toStart = OutlineDistance(alpha, 0.0f);
    const float toEnd = OutlineDistance(alpha, 1.0f);
    nearest = toStart <= toEnd ? 0.0f : 1.0f;
    float best = std::fmin(toStart, toEnd);
    if (m_pLine) {
        for (float split : m_pLine->GetSewingEndAlphaList()) {
            const float distance = OutlineDistance(alpha, split);
            if (distance < best) {
                best = distance;
                nearest = split;
            }
        }
    }
    return best <= tolerance;
}

void LineEdge::AddSnappedAlphaOnLine(float alpha) const
{
    if (m_pLine)
        m_pLine->GetSewingEndAlphaList().push_back(alpha);
}

bool LineEdge::IsStartPointConnected(const LineEdge& other, float alpha) const
{
    if (m_pLineList && m_pLineList->size() == 2)
        return std::fabs(m_EndAlpha - alpha) > std::fabs(m_StartAlpha - alpha);
    const Point* start = m_pLine ? m_pLine->GetStartPt() : nullptr;
    return start && other.m_pLine &&
           (start == other.m_pLine->GetStartPt() || start == other.m_pLine->GetEndPt());
}

vec2 LineEdge::GetWorldPositionFromAlpha(float alpha) const
{
    return m_pLine ? m_LocalToWorld * m_pLine->GetPositionFromAlpha(alpha) : vec2();
}

vec2 GetPrevPosition(std::vector<LineEdge>& edges, unsigned index, bool atStart, bool& found)
{
    found = false;
    if (index >= edges.size())
        return vec2();
    if (!atStart) {
        found = true;
        return edges[index].GetStartPosition();
    }
    if (index == 0 || edges[index - 1].GetEndPoint() != edges[index].GetStartPoint())
        return vec2();
    found = true;
    return edges[index - 1].GetStartPosition();
}

vec2 GetNextPosition(std::vector<LineEdge>& edges, unsigned index, bool atStart, bool& found)
{
    found = false;
    if (index >= edges.size())
        return vec2();
    if (atStart) {
        found = true;
        return edges[index].GetEndPosition();
    }
    if (index + 1 >= edges.size() || edges[index + 1].GetStartPoint() != edges[index].GetEndPoint())
        return vec2();
    found = true;
    return edges[index + 1].GetEndPosition();
}

float interpolate(float a, float b, float x)
{
    if (x == 0.0f)
        return a;
    if (x == 1.0f)
        return b;
    return (1.0f - x) * a + x * b;
}

} // namespace Tessaline

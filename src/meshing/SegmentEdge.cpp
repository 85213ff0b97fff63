#include "meshing/SegmentEdge.h"

#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"

#include <cfloat>

namespace Tessaline {

namespace {

vec2 RealPositionOf(const UBPOnSegment* entry)
{
    return entry->GetRealUBP()->GetPosition();
}

bool IsNonNullAndOneOf(const UBP* point, const UBP* a, const UBP* b)
{
    return point && (point == a || point == b);
}

} // namespace

SegmentEdge::SegmentEdge(UBPOnSegment* start, UBPOnSegment* end, Segment* segment, unsigned index,
                         int previous, int next, bool boundary)
    : m_pSegment(segment), m_pStartEntry(start), m_pEndEntry(end), m_pStartUBP(start->GetUBP()),
      m_pEndUBP(end->GetUBP()), m_PrevEdgeIndex(previous), m_NextEdgeIndex(next),
      m_bBoundary(boundary)
{
    Create(RealPositionOf(start), RealPositionOf(end), index);
}

vec2 SegmentEdge::GetStartPosition() const
{
    return RealPositionOf(m_pStartEntry);
}

vec2 SegmentEdge::GetEndPosition() const
{
    return RealPositionOf(m_pEndEntry);
}

UBP* SegmentEdge::GetStartRealUBP() const
{
    return m_pStartEntry->GetRealUBP();
}

UBP* SegmentEdge::GetEndRealUBP() const
{
    return m_pEndEntry->GetRealUBP();
}

void SegmentEdge::GetCoveredRange(unsigned& first, unsigned& last)
{
    m_pSegment->GetUBPOnSegmentList().UpdateIndex();
    first = m_pStartEntry->GetIndex();
    last = m_pEndEntry->GetIndex();
}

bool SegmentEdge::IsConnected(SegmentEdge& other)
{
    unsigned first = 0, last = 0, otherFirst = 0, otherLast = 0;
    GetCoveredRange(first, last);
    other.GetCoveredRange(otherFirst, otherLast);
    const UBPOnSegmentList& entries = m_pSegment->GetUBPOnSegmentList();
    const UBPOnSegmentList& otherEntries = other.m_pSegment->GetUBPOnSegmentList();
    for (unsigned i = first; i <= last && i < entries.size(); ++i)
        for (unsigned j = otherFirst; j <= otherLast && j < otherEntries.size(); ++j)
            if (entries[i]->GetRealUBP() == otherEntries[j]->GetRealUBP())
                return true;
    return false;
}

vec2 SegmentEdge::GetCommonPosition(const SegmentEdge& other) const
{
    if (IsNonNullAndOneOf(m_pStartUBP, other.m_pStartUBP, other.m_pEndUBP))
        return m_pStartUBP->GetRealPosition();
    return m_pEndUBP->GetRealPosition();
}

UBP* SegmentEdge::GetClosest(const vec2& position, float tolerance) const
{
    UBP* closest = nullptr;
    float best = FLT_MAX;
    for (const UBPOnSegment* entry : m_pSegment->GetUBPOnSegmentList()) {
        UBP* real = entry->GetRealUBP();
        const float d = (real->GetPosition() - position).norm();
        if (d <= tolerance && d < best) {
            best = d;
            closest = real;
        }
    }
    return closest;
}

bool SegmentEdge::Include(const UBP* ubp)
{
    unsigned first = 0, last = 0;
    GetCoveredRange(first, last);
    const UBP* real = ubp->GetRealUBP();
    const UBPOnSegmentList& entries = m_pSegment->GetUBPOnSegmentList();
    for (unsigned i = first; i <= last && i < entries.size(); ++i)
        if (entries[i]->GetRealUBP() == real)
            return true;
    return false;
}

void SegmentEdge::InsertUBPOnSegment(UBP* ubp)
{
    if (Include(ubp))
        return;
    m_pSegment->GetUBPOnSegmentList().Insert(ubp, m_pStartEntry->GetIndex(),
                                             m_pEndEntry->GetIndex());
}

void ComputeEdgeBounding(std::vector<SegmentEdge>& edges, float& cellLength, float margin)
{
    cellLength = UpdateEdgeBoxes(edges, margin);
}

namespace {

// The real or own point of the start or end entry of edge index, null for index -1.
UBP* FlankPoint(const std::vector<SegmentEdge>& edges, int index, bool atStart, bool real)
{
    if (index < 0)
        return nullptr;
    const SegmentEdge& e = edges[size_t(index)];
    if (real)
        return atStart ? e.GetStartRealUBP() : e.GetEndRealUBP();
    return atStart ? e.GetStartUBP() : e.GetEndUBP();
}

UBP* PrevFlank(const std::vector<SegmentEdge>& edges, unsigned edge, bool atStart, bool real)
{
    const int index = atStart ? edges[edge].GetPrevEdgeIndex() : int(edge);
    return FlankPoint(edges, index, true, real);
}

UBP* NextFlank(const std::vector<SegmentEdge>& edges, unsigned edge, bool atStart, bool real)
{
    const int index = atStart ? int(edge) : edges[edge].GetNextEdgeIndex();
    return FlankPoint(edges, index, false, real);
}

} // namespace

UBP* GetPrevRealUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart)
{
    return PrevFlank(edges, edge, atStart, true);
}

UBP* GetNextRealUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart)
{
    return NextFlank(edges, edge, atStart, true);
}

UBP* GetPrevUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart)
{
    return PrevFlank(edges, edge, atStart, false);
}

UBP* GetNextUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart)
{
    return NextFlank(edges, edge, atStart, false);
}

bool IsConnected(std::vector<SegmentEdge>& edges, unsigned int a, unsigned int b, bool bAtStart)
{
    const UBP* before = GetPrevRealUBP(edges, b, bAtStart);
    const UBP* after = GetNextRealUBP(edges, b, bAtStart);
    return IsNonNullAndOneOf(edges[a].GetStartRealUBP(), before, after) ||
           IsNonNullAndOneOf(edges[a].GetEndRealUBP(), before, after);
}

bool IsConnected(std::vector<SegmentEdge>& edges, unsigned int a, bool aAtStart, unsigned int b,
                 bool bAtStart)
{
    const UBP* before = GetPrevRealUBP(edges, b, bAtStart);
    const UBP* after = GetNextRealUBP(edges, b, bAtStart);
    return IsNonNullAndOneOf(GetPrevRealUBP(edges, a, aAtStart), before, after) ||
           IsNonNullAndOneOf(GetNextRealUBP(edges, a, aAtStart), before, after);
}

} // namespace Tessaline

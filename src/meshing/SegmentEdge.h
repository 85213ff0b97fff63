#pragma once
// A straight piece of a segment's boundary between two consecutive entries of its unified
// boundary point list. The proximity and crossing searches of meshing preparation put the
// edges of a pattern's shapes in one vector, shape by shape (a ring per shape), and walk it
// through the previous and next indices each edge keeps.
//
// The positions always follow the entries' real points, so an edge moves with every merge
// of its end points. A vertex of the ring is an edge index with a side: atStart for the
// edge's start point, else its end point.

#include "meshing/Edge.h"

#include <vector>

namespace Tessaline {

class Pattern;
class Segment;
class UBP;
class UBPOnSegment;

class SegmentEdge : public Edge {
  public:
    SegmentEdge() = default;
    // The edge from entry start to entry end of segment; previous and next are the indices
    // of the neighbouring edges in the caller's vector (-1 for none); boundary tells whether
    // the segment lies on a pattern outline or a hole.
    SegmentEdge(UBPOnSegment* start, UBPOnSegment* end, Segment* segment, unsigned index,
                int previous, int next, bool boundary);

    // The current positions of the entries' real points.
    vec2 GetStartPosition() const override;
    vec2 GetEndPosition() const override;

    Segment* GetSegment() const { return m_pSegment; }
    UBPOnSegment* GetStartUBPOnSegment() const { return m_pStartEntry; }
    UBPOnSegment* GetEndUBPOnSegment() const { return m_pEndEntry; }
    // The entries' own points as they were when the edge was made.
    UBP* GetStartUBP() const { return m_pStartUBP; }
    UBP* GetEndUBP() const { return m_pEndUBP; }
    // The entries' real (fully merged) points.
    UBP* GetStartRealUBP() const;
    UBP* GetEndRealUBP() const;
    int GetPrevEdgeIndex() const { return m_PrevEdgeIndex; }
    int GetNextEdgeIndex() const { return m_NextEdgeIndex; }
    void SetPrevEdgeIndex(int index) { m_PrevEdgeIndex = index; }
    void SetNextEdgeIndex(int index) { m_NextEdgeIndex = index; }
    bool IsBoundary() const { return m_bBoundary; }
    int GetMark() const { return m_Mark; }
    void SetMark(int mark) { m_Mark = mark; }

    // The entries the edge covers are those from its start entry to its end entry, both
    // included, after the segment's entries are renumbered.

    // Some covered entry of this edge and some covered entry of other share a real point.
    bool IsConnected(SegmentEdge& other);
    // The real position of the start point when it is other's start or end point (compared
    // as own points), else that of the end point.
    vec2 GetCommonPosition(const SegmentEdge& other) const;
    // Over all entries of the segment, the real point nearest to position within tolerance
    // (distance at most tolerance); null when none.
    UBP* GetClosest(const vec2& position, float tolerance) const;
    // Whether the real point of ubp is the real point of a covered entry.
    bool Include(const UBP* ubp);
    // Inserts an entry of ubp among the covered entries (at the nearest span) unless its
    // real point is already covered.
    void InsertUBPOnSegment(UBP* ubp);

  private:
    // Renumbers the segment's entries and gives the covered index range.
    void GetCoveredRange(unsigned& first, unsigned& last);

    Segment* m_pSegment = nullptr;
    UBPOnSegment* m_pStartEntry = nullptr;
    UBPOnSegment* m_pEndEntry = nullptr;
    UBP* m_pStartUBP = nullptr;
    UBP* m_pEndUBP = nullptr;
    int m_PrevEdgeIndex = -1;
    int m_NextEdgeIndex = -1;
    bool m_bBoundary = false;
    int m_Mark = -1;
};

// Gives every edge its box grown by margin and answers as cellLength the mean over the
// edges of box width plus box height.
void ComputeEdgeBounding(std::vector<SegmentEdge>& edges, float& cellLength, float margin);

// The points that flank a vertex of the ring along its shape: before a start vertex lies the
// start of the previous edge, after it the end of the edge itself; before an end vertex lies
// the start of the edge itself, after it the end of the next edge. A missing neighbour
// (index -1) gives null. The Real forms answer real points, the others own points.
UBP* GetPrevRealUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart);
UBP* GetNextRealUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart);
UBP* GetPrevUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart);
UBP* GetNextUBP(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart);

// Whether an end point of edge a is one of the two real points flanking vertex (b, bAtStart).
bool IsConnected(std::vector<SegmentEdge>& edges, unsigned int a, unsigned int b, bool bAtStart);
// Whether a real point flanking vertex (a, aAtStart) also flanks vertex (b, bAtStart).
bool IsConnected(std::vector<SegmentEdge>& edges, unsigned int a, bool aAtStart, unsigned int b,
                 bool bAtStart);

// Connects vertex (edge, atStart) with a point at target on edge other of the pattern's
// ring (SegmentEdgeProximity.cpp): the nearest real point within tolerance of target, taken
// from other's segment first, or a new point of the pattern on that segment. otherFirst
// tells that other has the lower index (its point is kept as the real one), onBoundary that
// the vertex's edge lies on an outline or a hole (the point is then marked on line). Nothing
// is connected to a neighbour of the vertex along its shape, nor two boundary points.
void SetProximityPointBetweenTwoEdge(Pattern* pattern, vec2& target, float tolerance,
                                     std::vector<SegmentEdge>& edges, unsigned int other,
                                     unsigned int edge, bool atStart, bool otherFirst,
                                     bool onBoundary);

} // namespace Tessaline

#pragma once
// Where a pattern's mesh must have a vertex before any boundary point is placed: at line ends
// that touch another line of the pattern, where two lines cross, and where two curves run
// within half a millimetre of each other. Each such place becomes a split parameter (a
// snapped alpha) on the lines concerned, and where two lines must share the vertex, a
// virtual seam point pair on the pattern (and on both lines).
//
// Everything runs on a polyline of the pattern's lines (its outline, then its holes, then
// its other inner shapes) filed in a hashed uniform grid; pairs only ever join lines of the
// same pattern.

#include "geometry2d/EdgeVoxel.h"
#include "meshing/LineEdge.h"

#include <vector>

namespace Tessaline {

class Pattern;
class Shape2D;
class VirtualSeamPoint;

class PatternLineSegmentation {
  public:
    explicit PatternLineSegmentation(Pattern& pattern);

    // Adds the split parameters and pairs of the pattern (its lists are not cleared here).
    void Compute();

    const std::vector<LineEdge>& GetEdges() const { return m_Edges; }

  private:
    // A line near the line end P that is tested for a vertex.
    struct Candidate {
        unsigned edge;
        float alpha;
        vec2 nearest;   // Q, the point of the candidate's edge nearest to P
        float distance; // |Q - P|
        bool duplicated;
        float nearestSplit; // the line end or split parameter nearest to alpha
        bool marked;
    };

    void MakeEdges();
    void AddShapeEdges(Shape2D* shape, bool boundary);
    void MakeGrid();
    void ForEachLineEnd(bool pairs);
    std::vector<Candidate> FindCandidates(const LineEdge& edge, bool atStart, bool pairs) const;
    // The first unmarked candidate whose line meets best's line at a corner near p.
    int FindCornerPartner(const std::vector<Candidate>& candidates, const Candidate& best,
                          const LineEdge& edge, bool atStart, const vec2& p) const;
    void SplitAtLineEnd(const LineEdge& edge, bool atStart);
    void PairAtLineEnd(const LineEdge& edge, bool atStart);
    void MarkShape(std::vector<Candidate>& candidates, const Candidate& best) const;
    // Calls visit(O, V) once for every pair of edges whose boxes overlap, O before V, that
    // are not both on boundaries and whose lines share no end point.
    template <typename Visit> void ForEachNearPair(Visit&& visit);
    void SplitAtCrossing(LineEdge& o, LineEdge& v);
    void SplitAtCloseCurves(LineEdge& o, LineEdge& v, float tolerance);
    // The vertex of edge at its start (atStart) or end, tested against the other edge's
    // segment; adds the split parameters and the pair when the vertex qualifies.
    void TestCloseVertex(LineEdge& vertexEdge, bool atStart, LineEdge& segmentEdge,
                         bool vertexFirst, float tolerance);
    void AddPair(const VirtualSeamPoint& first, const VirtualSeamPoint& second);

    Pattern& m_Pattern;
    std::vector<LineEdge> m_Edges;
    EdgeVoxel m_Grid;
};

} // namespace Tessaline

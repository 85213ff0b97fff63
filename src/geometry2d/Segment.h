#pragma once
// One piece of a shape's outline between two normalised length parameters, lying on one
// line of the outline: what the pattern mesher receives of an outline. Segments sewn to
// each other form a segment set and agree on one boundary point count. Each segment keeps
// its unified boundary points (UBP entries) in outline order, the first at its start and
// the last at its end, and after meshing the indices of the mesh vertices on it.
//
// Parameters exist in two variants: the plain one on the drawn outline (the stored start
// and end) and the one for mesh, read from the UBP entries along the boundary polyline.

#include "meshing/UBPOnSegment.h"
#include "mathsim/vec2.h"

#include <cstdint>
#include <vector>

namespace Tessaline {

class Line;
class ParametricLine;
class Pattern;
class SegmentList;
class SegmentSet;
class Shape2D;
class UBP;

class Segment {
  public:
    Segment() = default;
    // The outline piece (start, end) of shape; with forMesh false it keeps the range and
    // gets length x density boundary points. Its line is the line at the middle parameter.
    // The set is not stored: sets enter their segments themselves.
    Segment(float start, float end, bool direction, Pattern* pattern, Shape2D* shape,
            SegmentSet* set, bool forMesh, bool outside, float density);
    Segment(float start, float end, Line* line, bool direction, Pattern* pattern, Shape2D* shape);
    // Range, direction, pattern, shape and line of other; no set, count, entries or mesh
    // points.
    explicit Segment(const Segment* other);
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;
    virtual ~Segment() = default;

    // |end - start| times the outline's length (for mesh: its length for mesh).
    float GetLength(bool forMesh) const;
    // Plain: the stored values. For mesh: the first or last UBP entry's parameter.
    float GetStartLengthParam(bool forMesh) const;
    float GetEndLengthParam(bool forMesh) const;
    // Store only the plain values; the mesh values live in the entries.
    void SetStartLengthParam(float param, bool forMesh);
    void SetEndLengthParam(float param, bool forMesh);

    // Boundary point i of count, evenly spaced in length parameter from the smaller end.
    float GetBPAlphaAscentOrder(unsigned i) const;
    vec2 GetBPPositionAscentOrder(unsigned i) const;
    // Without UBPs the spacing the boundary points will have; with them the shortest
    // distance between consecutive entries.
    float GetMinMeshEdgeDistance(bool useUBP) const;
    vec2 GetPositionFromLengthParamForMesh(float param) const;

    int GetMeshPointIndex(unsigned i) const;
    unsigned GetMeshPointCount() const { return unsigned(m_MeshPointIndices.size()); }
    std::vector<int>& GetMeshPointIndexList() { return m_MeshPointIndices; }

    void UpdateProximateUBPOnSegmentList();
    bool HasSameUBPOnSegmentList(const Segment* other) const;
    // The real UBPs at which this segment's ends touch other's ends.
    void GetSharingUBPListOnConsecutiveSegment(const Segment* other, bool sameShapeOnly,
                                               std::vector<UBP*>& out) const;
    unsigned GetTourIndex(const std::vector<SegmentList>& tours) const;

    // The parts of a parametric line on this segment's shape that overlap the segment (mesh
    // ranges), each appended as a (start, end) pair of fractions along the line.
    void ComputeOverlapAlphaListWithParametricLine(const ParametricLine* line,
                                                   std::vector<float>& starts,
                                                   std::vector<float>& ends) const;
    // The first overlapping part that holds the fraction alpha; false, with start and end
    // -1, when none does.
    bool ComputeOverlapWithParametricLine(const ParametricLine* line, float alpha, float& start,
                                          float& end) const;

    bool GetDirection() const { return m_bDirection; }
    void SetDirection(bool direction) { m_bDirection = direction; }
    Line* GetLine() const { return m_pLine; }
    void SetLine(Line* line) { m_pLine = line; }
    SegmentSet* GetSegmentSet() const { return m_pSegmentSet; }
    void SetSegmentSet(SegmentSet* set) { m_pSegmentSet = set; }
    Pattern* GetPattern() const { return m_pPattern; }
    Shape2D* GetShape() const { return m_pShape; }
    unsigned GetBoundaryPointCount() const { return m_BoundaryPointCount; }
    void SetBoundaryPointCount(unsigned count) { m_BoundaryPointCount = count; }
    UBPOnSegmentList& GetUBPOnSegmentList() { return m_UBPEntries; }
    const UBPOnSegmentList& GetUBPOnSegmentList() const { return m_UBPEntries; }
    bool IsOutSide() const { return m_bOutSide; }
    void SetOutSide(bool outside) { m_bOutSide = outside; }

  private:
    float m_fStart = 0.0f;
    float m_fEnd = 1.0f;
    bool m_bDirection = true;
    Line* m_pLine = nullptr;
    SegmentSet* m_pSegmentSet = nullptr;
    Pattern* m_pPattern = nullptr;
    Shape2D* m_pShape = nullptr;
    unsigned m_BoundaryPointCount = 0;
    std::vector<int> m_MeshPointIndices;
    UBPOnSegmentList m_UBPEntries;
    bool m_bOutSide = false;
};

} // namespace Tessaline

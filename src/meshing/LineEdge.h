#pragma once
// A straight piece of a line of a shape, in world coordinates, between two alphas of that
// line (0 at its start, 1 at its end): a straight line gives one piece, a curved line one
// per pair of consecutive draw-curve points. The snapping of the pattern window files these
// pieces in its edge grid (EdgeVoxel) and tests moving pieces against fixed ones.
//
// Beside the line and its alphas a piece remembers whether it begins at the line's start
// point or ends at its end point (only there can a point be snapped to), whether it lies on
// a pattern or hole boundary, the selection state of the line's ends at the time it was
// made, and which of its ends the snapping tests (the end kind: 0 none, 1 the start, 2 the
// end, any other value both).

#include "mathsim/mat3.h"
#include "meshing/Edge.h"

#include <vector>

namespace Tessaline {

class Line;
class LineList;
class Point;
class Shape2D;

class LineEdge : public Edge {
  public:
    LineEdge() = default;
    // The piece between two points of a line: positions = localToWorld of the points;
    // endFlags[0] and endFlags[1] tell whether it begins at the line's start and ends at
    // its end; the line is element lineIndex of lines.
    LineEdge(Shape2D* shape, Point* start, Point* end, float startAlpha, float endAlpha,
             const bool* endFlags, LineList* lines, unsigned lineIndex, unsigned edgeIndex,
             const mat3& localToWorld, bool boundary, bool startSelected, bool endSelected);
    // The piece of line between alphas a and b (a single position when they are equal),
    // between the line's end points, touching both ends and on a boundary.
    LineEdge(Shape2D* shape, Line* line, float a, float b, LineList* lines, unsigned lineIndex,
             unsigned edgeIndex, const mat3& localToWorld);

    Shape2D* GetShape2D() const { return m_pShape; }
    Line* GetLine() const { return m_pLine; }
    LineList* GetLineList() const { return m_pLineList; }
    unsigned GetLineIndex() const { return m_LineIndex; }
    Point* GetStartPoint() const { return m_pStartPoint; }
    Point* GetEndPoint() const { return m_pEndPoint; }
    float GetStartAlpha() const { return m_StartAlpha; }
    float GetEndAlpha() const { return m_EndAlpha; }
    const mat3& GetLocalToWorld() const { return m_LocalToWorld; }
    bool IsLineStart() const { return m_bLineStart; }
    bool IsLineEnd() const { return m_bLineEnd; }
    bool IsBoundary() const { return m_bBoundary; }
    bool IsStartSelected() const { return m_bStartSelected; }
    bool IsEndSelected() const { return m_bEndSelected; }
    int GetSelectionState() const { return m_SelectionState; }
    void SetSelectionState(int state) { m_SelectionState = state; }

    // The two edges' lines share an end point.
    bool IsConnected(const LineEdge& other) const;
    // This edge's line starts or ends at one of the far points of other's junction at its
    // line's start (otherAtStart) or end: for the start the start point of the line before
    // other's line and the end point of other's line, for the end the start point of
    // other's line and the end point of the line after it.
    bool IsConnected(const LineEdge& other, bool otherAtStart) const;
    // The world position of the end point of this edge's line that other's line shares (the
    // start point when shared, else the end point); on a list of exactly two lines, which
    // share both ends, the end nearer to alpha in this edge's alphas.
    vec2 GetLineCommonPosition(const LineEdge& other, float alpha) const;

    // Line segmentation for meshing (LineEdgeSegmentation.cpp). Distances between alphas
    // are measured along the outline (the line list's shortest distance).

    // Whether the far points of this edge's line start (atLineStart) or end share a point
    // with the far points of other's junction at its start (otherAtStart) or end.
    bool IsConnected(bool atLineStart, const LineEdge& other, bool otherAtStart) const;
    // Whether p, this edge's line start (atStart) or end, is nearer to q than the far points
    // of its junction: not nearer than or as near as the first, not farther than the second.
    bool IsClosest(bool atStart, const vec2& q, const vec2& p) const;
    // Whether alpha lies within tolerance of the line's start (atLineStart) or end.
    bool IsNearLineEnd(bool atLineStart, float alpha, float tolerance) const;
    // Whether alpha lies within tolerance of a line end or of a split parameter of the line.
    bool IsDuplicated(float alpha, float tolerance) const;
    // The same, with nearest set to the nearest of them (the nearer line end, then any
    // nearer split parameter).
    bool IsDuplicated(float alpha, float tolerance, float& nearest) const;
    // Appends alpha to the split parameters of the edge's line.
    void AddSnappedAlphaOnLine(float alpha) const;
    // Whether this edge's line starts where other's line starts or ends; on a list of two
    // lines, whether alpha is nearer to the edge's start alpha than to its end alpha.
    bool IsStartPointConnected(const LineEdge& other, float alpha) const;
    // The world position of alpha on the edge's line.
    vec2 GetWorldPositionFromAlpha(float alpha) const;
    // The visit stamp of the crossing walk (-1 when made).
    int GetVisitStamp() const { return m_VisitStamp; }
    void SetVisitStamp(int stamp) { m_VisitStamp = stamp; }

  private:
    // The far points of the junction at the start or end of this edge's line.
    void GetFarPoints(bool atStart, const Point*& previous, const Point*& next) const;
    float OutlineDistance(float a, float b) const;

    Shape2D* m_pShape = nullptr;
    Line* m_pLine = nullptr;
    LineList* m_pLineList = nullptr;
    unsigned m_LineIndex = 0;
    Point* m_pStartPoint = nullptr;
    Point* m_pEndPoint = nullptr;
    float m_StartAlpha = 0.0f;
    float m_EndAlpha = 1.0f;
    mat3 m_LocalToWorld;
    bool m_bLineStart = false;
    bool m_bLineEnd = false;
    bool m_bBoundary = false;
    bool m_bStartSelected = false;
    bool m_bEndSelected = false;
    int m_SelectionState = 4;
    int m_VisitStamp = -1;
};

// Gives every edge its box grown by margin and answers as cellLength the mean over the
// edges of box width plus box height.
void ComputeEdgeBounding(std::vector<LineEdge>& edges, float& cellLength, float margin);

// The world position of the vertex before the start (atStart) or end of edge index along the
// chain of edges: for the start, the start of the previous edge when it ends at this edge's
// start point (found false and (0, 0) for the first index or when they are not joined); for
// the end, this edge's own start (found true).
vec2 GetPrevPosition(std::vector<LineEdge>& edges, unsigned index, bool atStart, bool& found);
// The vertex after it: for the start, this edge's own end (found true); for the end, the end
// of the next edge when it starts at this edge's end point (else found false and (0, 0)).
vec2 GetNextPosition(std::vector<LineEdge>& edges, unsigned index, bool atStart, bool& found);
// a at exactly 0, b at exactly 1, else (1 - x) a + x b.
float interpolate(float a, float b, float x);

} // namespace Tessaline

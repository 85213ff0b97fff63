#pragma once
// One straight piece of a boundary in world coordinates (millimetres), with the axis-aligned
// box under which the edge grid (EdgeVoxel) files it. The line edges and segment edges of
// the meshing and snapping code derive from it.

#include "mathsim/vec2.h"

#include <vector>

namespace Tessaline {

class Edge {
  public:
    Edge() = default;
    Edge(const vec2& start, const vec2& end, unsigned index, bool unused = false);
    virtual ~Edge();

    void Create(const vec2& start, const vec2& end, unsigned index);
    virtual vec2 GetStartPosition() const { return m_StartPosition; }
    virtual vec2 GetEndPosition() const { return m_EndPosition; }
    // The box of the two end positions, widened by margin + 0.00001 on every side.
    virtual void UpdateCornerXY(float margin);

    unsigned GetIndex() const { return m_Index; }
    const vec2& GetCornerMin() const { return m_CornerMin; }
    const vec2& GetCornerMax() const { return m_CornerMax; }
    // p lies in the box, bounds included.
    bool IsInsideBox(const vec2& p) const;
    // The two boxes overlap, bounds included.
    bool IsBoxOverlapping(const Edge& other) const;

  private:
    vec2 m_StartPosition;
    vec2 m_EndPosition;
    unsigned m_Index = 0;
    vec2 m_CornerMin;
    vec2 m_CornerMax;
};

// Gives every edge its box grown by margin and returns the mean over the edges of box width
// plus box height (not a number for an empty list).
template <typename EdgeType> float UpdateEdgeBoxes(std::vector<EdgeType>& edges, float margin)
{
    float sum = 0.0f;
    for (EdgeType& edge : edges) {
        edge.UpdateCornerXY(margin);
        sum += (edge.GetCornerMax().x - edge.GetCornerMin().x) +
               (edge.GetCornerMax().y - edge.GetCornerMin().y);
    }
    return sum / float(edges.size());
}

} // namespace Tessaline

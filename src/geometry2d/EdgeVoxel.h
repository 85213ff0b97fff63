#pragma once
// A uniform 2D grid over a set of edges that tells in constant time which edges can be near
// a point: every edge is entered, by its index, into every cell that its axis-aligned box
// covers (the hashed cells of Voxel). Used for snapping, proximity and intersection points,
// the trace command and a line's own draw points.
//
// The owner creates the table (Voxel::Clear, Voxel::Create), sets the cell length, registers
// and then queries through Voxel (GetGridIndex, GetBucketIndex, GetHashItems). A query gives
// candidates: cells share buckets and an edge can land twice in one, so callers test exactly.
// A new registration replaces the contents.

#include "mathsim/Voxel.h"
#include "mathsim/vec2.h"

#include <cfloat>
#include <list>
#include <vector>

namespace Tessaline {

class EdgeVoxel : public Voxel {
  public:
    EdgeVoxel();
    EdgeVoxel(unsigned bucketCount, unsigned chunk);
    ~EdgeVoxel() override;

    // Edges (line or segment edges, any class with the box of Edge): edge i under its box;
    // the grid corner is the smallest box minimum (the largest float for no edge).
    template <typename EdgeType> void RegisterEdge(const std::vector<EdgeType>& edges)
    {
        std::vector<vec2> mins, maxs;
        for (const EdgeType& edge : edges) {
            mins.push_back(edge.GetCornerMin());
            maxs.push_back(edge.GetCornerMax());
        }
        RegisterBoxes(unsigned(edges.size()), mins, maxs,
                      SmallestCorner(unsigned(edges.size()), mins));
    }
    // A fresh table of two buckets per edge (chunk growing them) whose cell length is the
    // mean box size, with every edge filed under its box widened by margin. The edge type's
    // ComputeEdgeBounding sets the boxes.
    template <typename EdgeType>
    void RegisterEdgeInWidenedBoxes(std::vector<EdgeType>& edges, float margin, unsigned chunk)
    {
        float cellLength = 0.0f;
        ComputeEdgeBounding(edges, cellLength, margin);
        Clear();
        Create(2 * unsigned(edges.size()), chunk);
        SetVoxelLength(cellLength);
        RegisterEdge(edges);
    }
    // Items (stitch or thick line pieces) of which the list gives only the count: item i
    // has the box (mins[i], maxs[i]).
    template <typename Item>
    void RegisterEdge(const std::list<Item*>& items, const std::vector<vec2>& mins,
                      const std::vector<vec2>& maxs)
    {
        const unsigned count = unsigned(items.size());
        RegisterBoxes(count, mins, maxs, SmallestCorner(count, mins));
    }
    // Segment i of the polyline (point count - 1 segments) has the box (mins[i], maxs[i]).
    void RegisterEdge(const std::vector<vec2>& polyline, const std::vector<vec2>& mins,
                      const std::vector<vec2>& maxs);
    // Box i for i below count, with an explicit grid corner.
    void RegisterEdge(unsigned count, const std::vector<vec2>& mins, const std::vector<vec2>& maxs,
                      float originX, float originY);

  private:
    static vec2 SmallestCorner(unsigned count, const std::vector<vec2>& mins);
    void RegisterBoxes(unsigned count, const std::vector<vec2>& mins, const std::vector<vec2>& maxs,
                       const vec2& corner);
};

} // namespace Tessaline

#pragma once

#include "mathsim/vec3.h"

#include <cstdint>
#include <vector>

class ClothPhysics;
class TriangleGrid;

// Contact of the cloth with itself after a step: a vertex closer to a triangle (not its
// own) than their half thicknesses together is pushed back by its share of the deficit, to
// the side it was on at the start of the step, and loses that share of its approach speed.
// The share follows the collision layers (DeforTessalTriangle::m_uiLayer; a vertex has the
// highest layer of its triangles): a vertex of the triangle's own layer takes half (the
// triangle's vertices make up the rest as they meet the other cloth), a vertex of a higher
// layer all of it, and one of a lower layer none, so that a lower layer is not pushed by
// the layers laid over it.
class ClothSelfCollision {
  public:
    void Resolve(ClothPhysics& cloth, const std::vector<vec3>& start);

  private:
    // A cloth triangle's box and mean half thickness, for the queries.
    struct SelfBox {
        vec3 low, high;
        float half = 0.0f;
    };
    void BuildBoxes(const ClothPhysics& cloth);
    void FindVertexLayers(const ClothPhysics& cloth);
    // The push of vertex i out of the deepest triangle it is in, and of its velocity.
    void FindPush(const ClothPhysics& cloth, const TriangleGrid& grid,
                  const std::vector<vec3>& start, int i, vec3& push, vec3& velocityPush) const;

    std::vector<SelfBox> m_vSelfBox;
    std::vector<uint32_t> m_vVertexLayer;
};

#pragma once

#include "mathsim/vec3.h"

#include <vector>

class ClothPhysics;
class TriangleGrid;

// Contact of the cloth with itself after a step: a vertex closer to a triangle (not its
// own) than their half thicknesses together is pushed back by half the deficit, to the
// side it was on at the start of the step, and loses half its approach speed.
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
    // The push of vertex i out of the deepest triangle it is in, and of its velocity.
    void FindPush(const ClothPhysics& cloth, const TriangleGrid& grid,
                  const std::vector<vec3>& start, int i, vec3& push, vec3& velocityPush) const;

    std::vector<SelfBox> m_vSelfBox;
};

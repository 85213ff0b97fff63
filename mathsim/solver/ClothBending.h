#pragma once

#include "mathsim/vec3.h"

class BendingWing;
class ClothPhysics;
struct Block3;

// The bending element of the cloth step: a wing (two triangles on a shared edge) resists
// folding away from its rest angle with the stiffness of discrete shells, taken across
// the fold line from the grain direction of each triangle's edge.
class ClothBending {
  public:
    // Dihedral angle of a wing (tips p[0], p[1]; edge p[2] -> p[3]) in radians, positive
    // when the wing folds towards the first triangle's normal, and its gradient.
    static float DihedralAngle(const vec3 p[4], vec3 gradient[4]);
    // Forces on the wing's vertices (positions p, velocities v) and the 16 Hessian blocks,
    // scaled for the step; restCoefficient is 3 |e|^2 / (A0 + A1) at the build shape.
    // Without bending the wing only holds its rest angle with no stiffness.
    static void Compute(const ClothPhysics& cloth, const BendingWing& wing, float restCoefficient,
                        const vec3 p[4], const vec3 v[4], float h, bool bending, Block3 block[16],
                        vec3 force[4]);

  private:
    // Stiffness k and damping beta of the wing at the given fold angle, before its scales.
    static void FoldStiffness(const ClothPhysics& cloth, const BendingWing& wing, float angle,
                              float& k, float& beta);
};

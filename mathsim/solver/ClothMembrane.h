#pragma once

#include "mathsim/vec3.h"

#include <vector>

struct Block3;
class DeforTessalProperty;
class DeforTessalTriangle;
class NonlinearStiffness;
class PiecewiseFunction;

// The membrane element of the cloth step: stretch along weft and warp and shear in the
// grain frame of one triangle, its internal damping, and the wind and pressure loads on it.
class ClothMembrane {
  public:
    // Forces on the corners (positions x, velocities v) and the nine Hessian blocks, scaled
    // for the step (h beta + h^2); stores the triangle's weft, warp and shear strain.
    // curves: stiffness of weft, warp and shear as functions of the stretch ratio, or null.
    static void Compute(DeforTessalTriangle& d, const vec3 x[3], const vec3 v[3], float h,
                        const DeforTessalProperty& property, bool external,
                        const PiecewiseFunction* const* curves, Block3 block[9], vec3 force[3]);

  private:
    // Stretch along one grain direction: C = |F| - r, energy 0.5 K C^2, K = k A / r^2.
    static void AddStretch(float area, const float* w, const vec3& f, float rest, float k,
                           float ratio, bool nonlinear,
                           const std::vector<NonlinearStiffness>& curve,
                           const PiecewiseFunction* fitted, float& strain, Block3 hess[9],
                           vec3 force[3]);
    // Shear: C = F_u . F_v / (r0 r1), energy 0.5 K C^2 with K = k A (Gauss-Newton Hessian).
    static void AddShear(DeforTessalTriangle& d, const vec3& fu, const vec3& fv, bool nonlinear,
                         const PiecewiseFunction* fitted, Block3 hess[9], vec3 force[3]);
    // Explicit loads: wind on the relative velocity, and pressure along the normal.
    static void AddLoads(const DeforTessalTriangle& d, const vec3 x[3], const vec3 v[3],
                         const DeforTessalProperty& property, vec3 force[3]);
};

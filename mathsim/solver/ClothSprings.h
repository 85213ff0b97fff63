#pragma once

#include "mathsim/vec3.h"

struct Block3;
struct ClothSolidTackElement;
struct ClothTackElement;
struct DeforTessalSpring;

// The spring elements of the cloth step: edge and seam springs (with their rubber bands),
// tacks between two points on the cloth and solid tacks from a body point to the cloth.
// Each gives the forces on its vertices (positions x, velocities v) with their implicit
// damping and its Hessian blocks scaled by h^2, row by row.
class ClothSprings {
  public:
    // Hessian block of a spring of stiffness k with current vector d (length L) and rest L0.
    static Block3 SpringBlock(const vec3& d, float length, float restLength, float k);
    // Force that a spring exerts on its first end (towards the second end when stretched).
    static vec3 SpringForce(const vec3& d, float length, float restLength, float k);

    // Also stores the spring's current length; seams are scaled by seamScale.
    static void ComputeSpring(DeforTessalSpring& spring, const vec3 x[2], const vec3 v[2], float h,
                              float seamScale, Block3 block[4], vec3 force[2]);
    static void ComputeTack(const ClothTackElement& tack, const vec3 x[6], const vec3 v[6], float h,
                            Block3 block[36], vec3 force[6]);
    static void ComputeSolidTack(const ClothSolidTackElement& tack, const vec3 x[3],
                                 const vec3 v[3], float h, Block3 block[9], vec3 force[3]);
};

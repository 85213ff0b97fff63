#pragma once

#include "mathsim/solver/NonlinearBendingStiffness.h"
#include "mathsim/solver/NonlinearStiffness.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cstdint>
#include <vector>

class PhysicalProperty;

// Rest shape and fabric of one simulation triangle.
//
// The rest shape is kept as the shape coefficients of the deformation gradient in the
// fabric's grain frame: with corners x0, x1, x2, the weft and warp directions of the
// deformed cloth are F_u = a0 x0 + a1 x1 + a2 x2 and F_v = b0 x0 + b1 x1 + b2 x2; at rest
// |F_u| = 1 and |F_v| = 1 (times the rest scales r0, r1).
class DeforTessalTriangle {
  public:
    DeforTessalTriangle();

    // Rest terms from the flat (pattern) corners; grainAngle in degrees turns the weft
    // direction away from the pattern's x axis. False (terms unchanged) for a degenerate
    // triangle.
    bool ComputeABCD(const vec2& p0, const vec2& p1, const vec2& p2, float grainAngle);
    // The same from 3D rest corners, laid flat in their own plane with the world x axis
    // (or the first edge, when x is across the plane) as the pattern's x axis.
    bool ComputeABCD(const vec3& p0, const vec3& p1, const vec3& p2, float grainAngle);

    // Linear stiffness of a direction: 0 weft stretch, 1 warp stretch, 2 shear. The flags
    // and the layer index select nothing yet: layers share their fabric.
    float GetLayerStiffness(int direction, bool, int, bool) const;

    // Takes every value of the fabric.
    void SetPhysicalProperty(const PhysicalProperty& property);

    float m_fA[3];
    float m_fB[3];
    float m_fArea; // rest area, mm^2
    float m_fR0;   // rest scale along the weft
    float m_fR1;   // rest scale along the warp
    float m_fShrink0;
    float m_fShrink1;
    // Rest direction of each edge k (corner k to k + 1) in the grain frame, unit length.
    vec2 m_v2EdgeDirection[3];

    float m_fDensity;
    float m_fSuK;
    float m_fSvK;
    float m_fHK;
    std::vector<NonlinearStiffness> m_listNonlinearSuK;
    std::vector<NonlinearStiffness> m_listNonlinearSvK;
    std::vector<NonlinearStiffness> m_listNonlinearHK;
    std::vector<NonlinearBendingStiffness> m_listNonlinearBuK;
    std::vector<NonlinearBendingStiffness> m_listNonlinearBvK;
    float m_fBuK;
    float m_fBvK;
    float m_fBuLR;
    float m_fBvLR;
    float m_fIDS;
    float m_fFriction;
    float m_fPressure;
    float m_fBuStiffness;
    float m_fBvStiffness;
    float m_fSolidify;
    float m_fThickness; // full collision thickness, mm
    uint32_t m_uiLayer;

    // Strains of the last force evaluation: weft, warp, shear.
    float m_fStrain[3];
};

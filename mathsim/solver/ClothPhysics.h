#pragma once

#include "mathsim/solver/BendingWing.h"
#include "mathsim/solver/Block3.h"
#include "mathsim/solver/ClothContacts.h"
#include "mathsim/solver/ClothElements.h"
#include "mathsim/solver/ClothSelfCollision.h"
#include "mathsim/solver/ClothStrainLimiter.h"
#include "mathsim/solver/DeforTessalSpring.h"
#include "mathsim/solver/DeforTessalTriangle.h"
#include "mathsim/vec3.h"

#include <cstdint>
#include <vector>

class DeforTessalProperty;
class PiecewiseFunction;

// A collision body as the cloth step sees it: triangle soup positions at the end of the
// step (and at its start, for the body's velocity), a skin offset and a friction.
struct ClothCollider {
    const vec3* positions = nullptr;
    const vec3* previousPositions = nullptr; // null: the body does not move
    const uint32_t* triangles = nullptr;
    uint32_t vertexCount = 0;
    uint32_t triangleCount = 0;
    float skinOffset = 0.0f;
    float friction = 0.0f;
    bool collide = true; // false: only attachments follow it
};

// A spring between two points on cloth triangles (weights of six vertices, the first
// three for the first point) with a rest length.
struct ClothTackElement {
    uint32_t vertex[6] = {0, 0, 0, 0, 0, 0};
    float weight[6] = {0, 0, 0, 0, 0, 0};
    float length = 0.0f;
};

// A spring from a point on a collision body (its position for the coming step, set by the
// owner before each step) to a point on a cloth triangle.
struct ClothSolidTackElement {
    vec3 target;
    bool valid = false;
    uint32_t vertex[3] = {0, 0, 0};
    float weight[3] = {0, 0, 0};
    float length = 0.0f;
};

// A vertex that follows a point of a collision body.
struct ClothAttachment {
    int32_t collider = -1;
    uint32_t triangle = 0;
    vec3 weights;
};

// The physics of the cloth step on plain arrays: backward Euler with one Newton step,
// membrane (weft, warp, shear in the grain frame), bending over wings, springs, tacks,
// gravity, wind, damping, pins and attachments as filtered constraints of a block
// conjugate-gradient solve, then contact with collision bodies and the cloth itself.
//
// Element forces and their Hessian blocks are computed in parallel into per-element
// buffers and gathered per matrix block in a fixed order, so results do not depend on
// the thread count except through the solver's dot products; with one thread a step is
// fully deterministic. The matrix structure is built by BuildStructure and reused until
// the elements change.
class ClothPhysics {
  public:
    static constexpr int kCodeFixed = 12;
    static constexpr int kCodeFree = 0;
    static constexpr float kSeamStiffness = 100000.0f; // force per mm of seam gap
    static constexpr float kTackStiffness = 20000.0f;
    static constexpr float kMinimumHalfThickness = 0.25f; // mm
    static constexpr float kDampingUnit = 1e-3f; // internal damping is given in milliseconds
    // Iterations every linear solve does before its tolerance may end it.
    static constexpr unsigned kMinimumCGIterations = 5;
    // Stretch law. Weft and warp follow C = |F| / r - 1 with energy 0.5 k A C^2 (the
    // stretch condition of Baraff and Witkin, "Large steps in cloth simulation", 1998).
    // A fabric with stiffness curves (NonlinearStiffness, used when the settings ask for
    // them) multiplies k by its curve at the stretch ratio, linear between the points, as
    // the piecewise-linear measured stiffness of Wang, O'Brien and Ramamoorthi ("Data-driven
    // elastic models for cloth", 2011); beyond its last point the last multiplier holds, so
    // the fabric goes on at the last stiffness it was measured at. A fabric without curves
    // is linear: k throughout. No stiffening is added to either.
    //
    // Safeguard: the largest weft or warp stretch of a triangle after a step. One Newton
    // step cannot see the stretch of a flat sheet moved across itself (its stiffness is
    // zero there to first order), so triangles beyond their limit are shortened afterwards
    // (kStrainLimitSweeps Gauss-Seidel sweeps). The limit of a direction is the strain at
    // which the fabric carries kStrainLimitTension (force per mm of width; a garment's own
    // weight gives well under a tenth of it), between kStrainLimitLowest and kStrainLimit:
    // woven fabric is far stiffer there than its initial stiffness says.
    static constexpr float kStrainLimit = 0.1f;
    static constexpr float kStrainLimitLowest = 0.01f;
    static constexpr float kStrainLimitTension = 3000.0f; // g/s^2 = mN/m
    static constexpr int kStrainLimitSweeps = 16;
    static constexpr uint32_t kStrainLimitRuns = 32;  // at most 64
    static constexpr float kStrainLimitSlack = 1e-3f; // relative length ignored above the limit
    // Strain limit of a direction of the given stretch stiffness (g/s^2).
    static float StrainLimit(float stiffness);

    struct StepResult {
        unsigned cgIterations = 0;
        float maxVelocity = 0.0f;
        float maxStrain = 0.0f;
    };

    // Vertices, velocities and triangles; clears every element list.
    void Initialize(uint32_t vertexCount, const vec3* positions, uint32_t triangleCount,
                    const uint32_t* triangles);
    uint32_t GetVertexCount() const { return uint32_t(m_vPosition.size()); }
    uint32_t GetTriangleCount() const { return uint32_t(m_vTriangle.size() / 3); }

    // Lumped masses from the triangles' densities and rest areas, plus the added masses.
    void ComputeMass();
    // Matrix structure and element-to-block maps, after elements were added or removed.
    void BuildStructure();
    bool IsStructureBuilt() const { return m_bStructureBuilt; }

    // One step of length h. mode 0 folds (no gravity, wind or collision bodies); any other
    // mode drapes with everything.
    StepResult Step(float h, const DeforTessalProperty& property, int mode);

    // Forces of the membrane and bending at the current positions (into m_vForce) without
    // stepping; the stiffness multipliers of weft, warp and shear come from the given curves
    // when they are not null (stiffness = curve(stretch ratio)).
    void ComputeInternalForces(const PiecewiseFunction* weft, const PiecewiseFunction* warp,
                               const PiecewiseFunction* shear);

    // Largest stretch strain (weft or warp) over all triangles at the current positions.
    float ComputeMaxStrain();
    // Strain of the triangles at the current positions, measured separately: stretch along
    // the weft, the warp and the two bias directions (the larger of the two), as a strain
    // (0.01 = 1 %), and the shear angle in degrees (how far the weft and warp threads turn
    // from a right angle). Each as the largest and the 99th percentile over the triangles.
    enum StrainMeasure { kWeftStretch, kWarpStretch, kBiasStretch, kShearAngle, kMeasureCount };
    struct StrainSummary {
        float maximum[kMeasureCount] = {0, 0, 0, 0};
        float percentile99[kMeasureCount] = {0, 0, 0, 0};
    };
    StrainSummary SummarizeStrain() const;
    // Vertices that lie deeper than tolerance inside the skin of a collision body (closer
    // to the surface than the skin offset, or behind it).
    unsigned CountPenetrations(float tolerance) const;

    // Dihedral angle of a wing (tips p[0], p[1]; edge p[2] -> p[3]) in radians, positive
    // when the wing folds towards the first triangle's normal, and its gradient.
    static float DihedralAngle(const vec3 p[4], vec3 gradient[4]);

    // Per vertex, from ComputeMass: half the mean thickness and the mean friction of the
    // triangles at the vertex.
    float HalfThickness(uint32_t vertex) const { return m_vHalfThickness[vertex]; }
    const std::vector<float>& GetHalfThicknesses() const { return m_vHalfThickness; }
    float VertexFriction(uint32_t vertex) const { return m_vVertexFriction[vertex]; }
    // Whether the vertex left its contact in the last step (it is not held on the skin).
    bool IsReleased(uint32_t vertex) const { return m_vReleased[vertex] != 0; }
    // Whether the vertex stays where it is: fixed by its constraint code, or on the mesh's
    // boundary (an edge of one triangle) while the step's settings keep the boundary.
    bool IsHeld(uint32_t vertex) const
    {
        return m_vConstraint[vertex] == kCodeFixed || (m_bKeepBoundary && m_vBoundary[vertex]);
    }
    bool IsOnBoundary(uint32_t vertex) const { return m_vBoundary[vertex] != 0; }
    // Mean edge length of the cloth at the last BuildStructure.
    float GetCellSize() const { return m_Elements.GetCellSize(); }

    // State, read and written by the solver class.
    std::vector<vec3> m_vPosition;
    std::vector<vec3> m_vVelocity;
    std::vector<vec3> m_vForce;
    std::vector<float> m_vMass;
    std::vector<float> m_vAddedMass;
    std::vector<uint32_t> m_vTriangle;
    std::vector<DeforTessalTriangle> m_vTriangleData;
    std::vector<BendingWing> m_vWing;
    std::vector<DeforTessalSpring> m_vSpring;
    std::vector<ClothTackElement> m_vTack;
    std::vector<ClothSolidTackElement> m_vSolidTack;
    std::vector<int32_t> m_vConstraint;
    std::vector<ClothAttachment> m_vAttachment;
    std::vector<uint8_t> m_vStopped;
    std::vector<ClothCollider> m_vCollider;
    // Flattening plane: when on, vertices stay on it.
    bool m_bFlatteningPlane = false;
    vec3 m_v3FlatteningPoint;
    vec3 m_v3FlatteningNormal = vec3(0, 0, 1);

  private:
    // The parts of Step, in order.
    void AssembleSystem(float h, const DeforTessalProperty& property, bool drape,
                        const std::vector<ClothContacts::Contact>& contact, std::vector<vec3>& b,
                        std::vector<Block3>& filter, std::vector<vec3>& z);
    unsigned Solve(float h, const DeforTessalProperty& property, const std::vector<vec3>& b,
                   const std::vector<Block3>& filter, const std::vector<vec3>& z,
                   std::vector<vec3>& dv, std::vector<vec3>& residual);
    void ApplyVelocityChange(float h, const std::vector<ClothContacts::Contact>& contact,
                             const std::vector<vec3>& dv, const std::vector<vec3>& residual,
                             const std::vector<vec3>& start);
    // Strain limit, then self-collision and contact with the bodies when draping.
    void ResolveContacts(float h, const DeforTessalProperty& property, bool drape,
                         const std::vector<vec3>& start);
    // Held vertices end exactly where they were or where their body point is.
    void HoldConstrained(float h, const std::vector<vec3>& start, StepResult& result);
    vec3 AttachmentTarget(const ClothAttachment& attachment) const;

    void FindBoundary();

    bool m_bStructureBuilt = false;
    bool m_bKeepBoundary = false; // the settings of the step under way
    std::vector<uint8_t> m_vBoundary;
    ClothElements m_Elements;
    std::vector<float> m_vHalfThickness;
    std::vector<float> m_vVertexFriction;
    std::vector<uint8_t> m_vReleased;
    ClothContacts m_Contacts;
    ClothSelfCollision m_SelfCollision;
    ClothStrainLimiter m_StrainLimiter;
};

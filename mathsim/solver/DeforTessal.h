#pragma once

#include "mathsim/InteractiveMesh.h"
#include "mathsim/SolidPointOnTriangle.h"
#include "mathsim/solver/BendingWing.h"
#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/DeforTessalProperty.h"
#include "mathsim/solver/DeforTessalSpring.h"
#include "mathsim/solver/LinePinPair.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

class Mesh;
class NonlinearStiffness;
class PhysicalProperty;
class PiecewiseFunction;
class SolidTackSpring;
class TackSpring;

// The cloth solver: a simulated mesh (its mesh base holds the positions shown and the
// topology) with its settings (first base) and the physics of ClothPhysics.
//
// Vertices from the simulated count up to the total count, and triangles from the simulated
// count up, are part of the mesh but not simulated: such vertices stay where they are.
// Springs: one edge spring (kind 0, no stiffness of its own) per edge of the simulated
// triangles, then the normal seam springs, then the offset seam springs. Modes: 0 folds
// (no gravity, wind or collision meshes), 2 drapes and plays.
class DeforTessal : public DeforTessalProperty, public InteractiveMesh {
  public:
    static constexpr int kModeFolding = 0;
    static constexpr int kModeDraping = 2;
    static constexpr int kConstraintHold = ClothPhysics::kCodeFixed;
    static constexpr int kConstraintFree = ClothPhysics::kCodeFree;

    DeforTessal();
    ~DeforTessal() override;

    // Builds the solver mesh; the solver copies everything it keeps. restPositions are the
    // flat pattern positions (x, y) indexed by restTriangles, one grain angle (degrees) per
    // rest position; without rest positions the rest shape is the 3D shape, read through
    // restTriangles from positions. Seam pairs are vertex pairs (2 entries each). False (and
    // an empty solver) for inconsistent counts or indices out of range.
    bool Create(unsigned simVertexCount, unsigned totalVertexCount, const vec3* positions,
                unsigned restPositionCount, const vec3* restPositions, unsigned simTriangleCount,
                unsigned totalTriangleCount, const unsigned* triangles,
                const unsigned* restTriangles, const float* grainAngles, unsigned wingCount,
                const BendingWing* wings, unsigned normalPairCount,
                const unsigned* normalPairIndices, const float* normalPairFloats,
                unsigned offsetPairCount, const unsigned* offsetPairIndices,
                const float* offsetPairFloats, const unsigned* layerPerTriangle, unsigned tackCount,
                const TackSpring* tacks, unsigned solidTackCount, const SolidTackSpring* solidTacks,
                const std::vector<Mesh*>& collisionMeshes,
                const std::vector<std::vector<SolidPointOnTriangle>>& tapePointLists,
                const std::vector<LinePinPair>& linePins, const std::map<int, float>& addedMassMap,
                const DeforTessalProperty& properties, unsigned threads);
    // The plain build: all vertices and triangles simulated, rest shape = current shape, no
    // wings, seams or tacks, layer 1, default settings.
    bool CreateSimple(unsigned vertexCount, const vec3* positions, unsigned triangleCount,
                      const unsigned* triangles, const std::vector<Mesh*>& collisionMeshes,
                      unsigned threads);

    void Clear();
    void ClearRecursive() { Clear(); }
    // Reads solver state written by SaveState: vertex and triangle lists, velocities and
    // holds, then builds the plain solver over them. False (solver empty) when the stream
    // holds no such state.
    bool Load(FILE* stream, int version, const std::vector<Mesh*>& meshes,
              const DeforTessalProperty& properties, unsigned threads);
    bool SaveState(FILE* stream) const;
    void SimulationInitialize(unsigned threads);
    void SetDeforTessalProperty(const DeforTessalProperty& properties);

    // One step of the time step. The four-argument form reports, when measure is set, the
    // largest vertex speed (mm/s) and the largest stretch strain of the step.
    void Simulation(int mode);
    void Simulation(int mode, bool measure, float& maxVelocity, float& maxStrain);
    unsigned GetLastCGIterationCount() const { return m_uiLastCGIterations; }
    // Threads the last step ran on: the caller's count, fewer for a small mesh or a busy
    // machine.
    unsigned GetLastThreadCount() const { return m_uiThreadsUsed; }

    // Prepares the collision meshes and takes their current state; contacts themselves are
    // found anew in every step.
    void InitializeCollisionAndProximityDetection(bool force);
    void DetectProximityWithSolid();

    void RemoveAllPins();
    // Code 12 holds the vertex where it is, 0 frees it.
    void FixConstraint(unsigned vertex, int code);
    void ReleaseConstraint(unsigned vertex) { FixConstraint(vertex, kConstraintFree); }
    // The vertex follows the point (triangle, barycentric) of collision mesh mesh.
    void AttachVertexToSkin(unsigned mesh, unsigned vertex, unsigned triangle,
                            const vec3& barycentric);
    void DetachVertexFromSkin(unsigned vertex);

    void UpdateTack(unsigned count, const TackSpring* tacks, unsigned solidCount,
                    const SolidTackSpring* solidTacks);
    void UpdateRestPosition(unsigned count, const vec3* positions, const unsigned* triangles,
                            const float* angles, bool updateArea, bool updateMass);
    // New grain directions for the bending split between weft and warp; rest lengths stay.
    void UpdateBuKRatio(unsigned count, const vec3* positions, const unsigned* triangles,
                        const float* angles);
    // Sublayers: (main pattern, sub pattern) -> direction, simulated triangles per pattern,
    // seam spring vertex pair -> face, and per pattern its simulated triangles. Kept for the
    // self-collision side of layered patterns.
    void UpdateSubLayerInfo(const std::map<std::pair<int, int>, int>& patternRelations,
                            const std::vector<unsigned>& triangleCounts,
                            const std::map<std::pair<unsigned, unsigned>, int>& seamRelations,
                            const std::vector<std::vector<unsigned>>& triangleMaps);

    void ComputeMass();
    // Sine of the current fold angle of a wing; 0 for a wing that does not exist.
    float ComputeBendingWingAngle(unsigned wing) const;

    void AddColMesh(Mesh* mesh);
    void DeleteColMesh(Mesh* mesh);

    // Every vertex (or one) starts the next step at rest.
    virtual void SetStopState();
    void SetStopState(unsigned vertex, bool stop);
    float GetMaxVelocity() const { return m_fMaxVelocity; }
    void SetTimeStep(float step) { m_fTimeStep = step > 0.0f ? step : m_fTimeStep; }
    float GetTimeStep() const { return m_fTimeStep; }
    void SetCGIterationCount(unsigned count) { DeforTessalProperty::SetCGIterationCount(count); }
    void CreateThreadTemporary(int threads) { m_uiThreads = threads > 0 ? unsigned(threads) : 1u; }
    void SetNeedToUpdatePhysicalPropertyGPU(bool need)
    {
        m_bNeedToUpdatePhysicalPropertyGPU = need;
    }

    // Forces of the current positions with the three curves as weft, warp and shear
    // stiffness (stiffness = curve value at the stretch ratio); no step is taken. With
    // absolute false the curves scale the triangles' own stiffness instead.
    void ComputeInternalForceBasedOnTriangle_CSR(const PiecewiseFunction& weft,
                                                 const PiecewiseFunction& warp,
                                                 const PiecewiseFunction& shear, bool absolute);

    // Per-triangle fabric values; each call changes exactly the listed simulated triangles.
    // Pressure inflates: each step a triangle is pushed along its normal (the side its
    // corners turn counter-clockwise around) with pressure times its area, a third on each
    // corner; in g/(mm s^2), which is pascal. 0 (the default) applies nothing.
    void SetLu(unsigned count, const unsigned* triangles, float value);
    void SetLv(unsigned count, const unsigned* triangles, float value);
    void SetPressure(unsigned count, const unsigned* triangles, float value);
    void SetDensity(unsigned count, const unsigned* triangles, float value);
    void SetBuK(unsigned count, const unsigned* triangles, float value);
    void SetBvK(unsigned count, const unsigned* triangles, float value);
    void SetBuLR(unsigned count, const unsigned* triangles, float value);
    void SetBvLR(unsigned count, const unsigned* triangles, float value);
    void SetIDS(unsigned count, const unsigned* triangles, float value);
    void SetFriction(unsigned count, const unsigned* triangles, float value);
    void SetBuStiffness(unsigned count, const unsigned* triangles, float value);
    void SetBvStiffness(unsigned count, const unsigned* triangles, float value);
    void SetSolidifyIntensity(unsigned count, const unsigned* triangles, float value);
    virtual void SetLayer(unsigned count, const unsigned* triangles, unsigned layer);
    virtual void SetCollisionThickness(unsigned count, const unsigned* triangles, float thickness);
    void SetSuK(unsigned count, const unsigned* triangles, float value,
                const std::vector<NonlinearStiffness>& curve);
    void SetSvK(unsigned count, const unsigned* triangles, float value,
                const std::vector<NonlinearStiffness>& curve);
    void SetHK(unsigned count, const unsigned* triangles, float value,
               const std::vector<NonlinearStiffness>& curve);
    void ReplacePhysicalProperties(unsigned count, const unsigned* triangles,
                                   const PhysicalProperty& property);
    // value += amount, kept within [low, high].
    void IncrementSuK(unsigned count, const unsigned* triangles, float amount, float low,
                      float high);
    void IncrementSvK(unsigned count, const unsigned* triangles, float amount, float low,
                      float high);
    void IncrementBuK(unsigned count, const unsigned* triangles, float amount, float low,
                      float high);
    void IncrementBvK(unsigned count, const unsigned* triangles, float amount, float low,
                      float high);
    void IncrementHK(unsigned count, const unsigned* triangles, float amount, float low,
                     float high);
    void IncrementDensity(unsigned count, const unsigned* triangles, float amount, float low,
                          float high);
    void Solidify(unsigned count, const unsigned* triangles, float intensity = 170000.0f);

    unsigned GetTotalVertexCount() const override { return m_uiTotalVertexCount; }

    // The solver position array (writable; callers that move vertices set the positions-
    // changed flag and clear the vertices' stop state). The mesh base holds the second one.
    vec3* GetPositionArray() { return m_Physics.m_vPosition.data(); }
    vec3* GetVelocityArray() { return m_Physics.m_vVelocity.data(); }
    const vec3* GetForceArray() const { return m_Physics.m_vForce.data(); }
    DeforTessalSpring* GetSpringArray() { return m_Physics.m_vSpring.data(); }
    unsigned GetSpringCount() const { return unsigned(m_Physics.m_vSpring.size()); }
    BendingWing* GetBendingWingArray() { return m_Physics.m_vWing.data(); }
    unsigned GetBendingWingCount() const { return unsigned(m_Physics.m_vWing.size()); }
    const int32_t* GetConstraintArray() const { return m_Physics.m_vConstraint.data(); }
    DeforTessalTriangle* GetTriangleArray() { return m_Physics.m_vTriangleData.data(); }
    // Per-edge smoothing weights of the brushes; empty means 1 for every edge.
    std::vector<float>& GetEdgeWeights() { return m_vEdgeWeight; }
    unsigned CountPenetrations(float tolerance) const
    {
        return m_Physics.CountPenetrations(tolerance);
    }
    float ComputeMaxStrain() { return m_Physics.ComputeMaxStrain(); }
    // Weft, warp and bias stretch and shear angle of the triangles (see ClothPhysics).
    ClothPhysics::StrainSummary SummarizeStrain() const { return m_Physics.SummarizeStrain(); }

    // Members the garment controller reads and writes directly.
    unsigned m_uiVertexCount = 0;
    unsigned m_uiTotalVertexCount = 0;
    unsigned m_uiTriangleCount = 0;
    unsigned m_uiTotalTriangleCount = 0;
    float m_fTimeStep = 0.0333333313f;
    std::vector<Mesh*> m_ColMeshList;
    std::map<int, float> m_AddedMassMap;
    bool m_bPositionsChanged = false;
    bool m_bCollisionInitialized = false;
    bool m_bNeedToUpdatePhysicalPropertyGPU = false;
    int m_iSolverKind = FEM_CPU;
    // Flattening plane: vertices stay on it while the switch is on.
    bool m_bFlatteningPlane = false;
    vec3 m_v3FlatteningPoint;
    vec3 m_v3FlatteningNormal = vec3(0, 0, 1);
    // The two values DoAfterPositionUpdate hands on, and the six step timings (ms) of the
    // last step: collision set-up, (unused), the physics step, (unused), the mesh refresh,
    // total.
    unsigned m_uiUpdateRank = 0;
    float m_fUpdateDistance = 0.0f;
    float m_fStepTiming[6] = {0, 0, 0, 0, 0, 0};

  private:
    template <typename Apply>
    void ForTriangles(unsigned count, const unsigned* triangles, Apply&& apply);
    void SetRestShape(unsigned count, const vec3* restPositions, const unsigned* restTriangles,
                      const float* angles, bool directionsOnly);
    void BuildSprings(unsigned normalPairCount, const unsigned* normalPairIndices,
                      const float* normalPairFloats, unsigned offsetPairCount,
                      const unsigned* offsetPairIndices, const float* offsetPairFloats);
    void SetTacks(unsigned count, const TackSpring* tacks, unsigned solidCount,
                  const SolidTackSpring* solidTacks);
    bool SolidPointPosition(const SolidPointOnTriangle& point, vec3& position) const;
    void UpdateColliders();
    void ApplyAddedMasses();

    ClothPhysics m_Physics;
    std::vector<std::vector<SolidPointOnTriangle>> m_TapePointLists;
    std::vector<SolidTackSpring> m_vSolidTackSource;
    std::vector<float> m_vEdgeWeight;
    std::map<std::pair<int, int>, int> m_SubLayerPatternRelations;
    std::vector<unsigned> m_SubLayerTriangleCounts;
    std::map<std::pair<unsigned, unsigned>, int> m_SubLayerSeamRelations;
    std::vector<std::vector<unsigned>> m_SubLayerTriangleMaps;
    unsigned m_uiThreads = 1;
    unsigned m_uiThreadsUsed = 0; // threads of the last step
    float m_fMaxVelocity = 0.0f;
    unsigned m_uiLastCGIterations = 0;
};

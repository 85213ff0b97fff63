#pragma once

#include "mathsim/solver/WindProperty.h"
#include "mathsim/vec3.h"

#include <cstdio>

class TSVariantMap;

// The settings of DeforTessalProperty in declaration and record order: type, member,
// default (the kDefault constants are the source's), and the key it is stored under
// (nullptr: not stored).
#define DEFOR_TESSAL_PROPERTY_FIELDS(X)                                                            \
    X(int, m_iSimulationMethod, FEM_CPU, "iSimulationMethod")                                      \
    X(int, m_iPBDElementType, PBD_TRIANGLE, "iPBDElementType")                                     \
    X(int, m_iPBDRelaxMethod, PBD_GAUSS_SEIDEL, "iPBDRelaxMethod")                                 \
    X(int, m_iPBDTimeIntegrationOrder, PBD_FIRST, "iPBDTimeIntegrationOrder")                      \
    X(int, m_iCGCondition, CG_RESIDUAL, "iCGCondition")                                            \
    X(unsigned, m_uiCGIterationCount, kDefaultCGIterationCount, "uiCGIterationCount")              \
    X(float, m_fCGTolerance, kDefaultCGTolerance, "fCGTolerance")                                  \
    X(bool, m_bGroundCollision, true, "bGroundCollision")                                          \
    X(float, m_fGroundHeight, 0.0f, "fGroundHeight")                                               \
    X(vec3, m_v3Gravity, kDefaultGravity, "v3Gravity")                                             \
    X(float, m_fAirDamping, kDefaultAirDamping, "fAirDamping")                                     \
    X(float, m_fDrapingSeamScale, 1.0f, "fDrapingSeamScale")                                       \
    X(bool, m_bSelfCollision, true, "bSelfCollision")                                              \
    X(bool, m_bUseNonlinearStiffness, true, "bUseNonlinearStiffness")                              \
    X(bool, m_bBending, true, "bBending")                                                          \
    X(bool, m_b2DDeformation, false, nullptr)                                                      \
    X(bool, m_bKeepBoundary, false, nullptr)                                                       \
    X(bool, m_bKeepArea, false, nullptr)

// Settings of the cloth solver, copied into it once per sub-step. Units: mm, g, s.
class DeforTessalProperty {
  public:
    // Item lists of the integer settings, in item order.
    enum SimulationMethod : int { FEM_CPU = 0, FEM_GPU = 1 };
    enum PBDElementType : int { PBD_EDGE = 0, PBD_TRIANGLE = 1 };
    enum PBDRelaxMethod : int {
        PBD_GAUSS_SEIDEL = 0,
        PBD_JACOBI = 1,
        PBD_GAUSS_SEIDEL_GRAPH_COLORING = 2
    };
    enum PBDTimeIntegrationOrder : int { PBD_FIRST = 0, PBD_SECOND = 1 };
    enum CGCondition : int { CG_ITERATION = 0, CG_RESIDUAL = 1 };

    DeforTessalProperty();
    DeforTessalProperty(const DeforTessalProperty&) = default;
    DeforTessalProperty& operator=(const DeforTessalProperty&) = default;
    virtual ~DeforTessalProperty();

    bool operator==(const DeforTessalProperty& other) const;
    bool operator!=(const DeforTessalProperty& other) const { return !(*this == other); }

    // Writes the settings as keys of the given map; callers store that map under
    // "mapDeforTessalProperty" of their own record.
    void Save(TSVariantMap& map) const;
    // Reads the keys written by Save (missing keys leave their value), then Update().
    void Load(const TSVariantMap& map);
    // Reads the text form of a preset of the given version from the current position:
    //   " %d %d %d %d %d"  simulation method, PBD element type, PBD relaxation, PBD order,
    //                      CG condition
    //   " %u %f"           CG iteration count, CG tolerance
    //   " %d %f"           ground collision, ground height
    //   " %f %f %f"        gravity
    //   " %f %f %d"        air damping, draping seam scale, self collision
    // followed by the separator "|^^|" for versions above 4. False (the values read so far
    // kept, the rest unchanged) when the stream ends or holds something else; Update() runs.
    bool Load(FILE* stream, int version);

    void Set(const DeforTessalProperty& other) { *this = other; }
    // Brings the settings into range: items within their lists, CG iteration count at least
    // 1, tolerance above 0, non-negative damping and seam scale, finite values.
    void Update();

    virtual void SetGroundCollision(bool on) { m_bGroundCollision = on; }
    virtual void SetGroundHeight(float height) { m_fGroundHeight = height; }
    void SetCGIterationCount(unsigned count) { m_uiCGIterationCount = count > 0 ? count : 1; }

    // Presets. 2D deformation: flat cloth in its pattern plane, no gravity and no collision;
    // keepBoundary holds the vertices on the mesh's boundary where they are (m_bKeepBoundary);
    // keepArea is recorded (m_bKeepArea) but the solver applies no area term for it.
    void SetFor2DDeformationSimulation(bool keepBoundary, bool keepArea);
    // Flattening: no gravity, collision, bending or wind; a plane constraint is set by caller.
    void SetForFlatteningSimulation();
    // Complete nonlinear mode: stiffness curves on, tighter CG solve to a residual.
    void SetForNonlinearCompleteSimulation();

    // The settings, each listed once: DEFOR_TESSAL_PROPERTY_FIELDS declares them, and the
    // source gives them their defaults, compares, saves and loads them from the same list.
    // m_fCGTolerance: largest velocity error the solve may leave at any vertex (its
    // preconditioned residual), as a share of the speed one step of free fall gives (g h, at
    // least 1000 mm/s^2 times h). The default 0.01 is 3.3 mm/s at 1/30 s: a position error of
    // at most 0.11 mm per step, a third of a default fabric's thickness, which the next step
    // corrects; the solve reaches it in about 25 iterations on a draping garment.
    // m_fGroundHeight in mm, y up; m_v3Gravity in mm/s^2; m_fAirDamping in 1/s, drag on the
    // velocity. m_fDrapingSeamScale multiplies the seam spring stiffness; the settling
    // sequence sets 10 for its draping ticks so that seams close quickly.
#define QOR_DECLARE_FIELD(type, name, value, key) type name;
    DEFOR_TESSAL_PROPERTY_FIELDS(QOR_DECLARE_FIELD)
#undef QOR_DECLARE_FIELD
    WindProperty m_WindProperty;
};

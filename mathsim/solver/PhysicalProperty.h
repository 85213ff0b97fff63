#pragma once

#include "mathsim/solver/NonlinearBendingStiffness.h"
#include "mathsim/solver/NonlinearStiffness.h"
#include "mathsim/solver/PhysicalProperty_RawData.h"

#include <vector>

// Kind of fabric a property set was made for.
enum FabricType : int {
    FABRIC_DEFAULT = 0,
    FABRIC_SILK = 1,
    FABRIC_COTTON = 2,
    FABRIC_WOOL = 3,
    FABRIC_DENIM = 4,
};

// The physical constants with which the cloth solver simulates one fabric. Units: mm, g, s.
// "u" is the weft and "v" the warp direction of the fabric's grain frame.
//  - stretch (SuK, SvK) and shear (HK): membrane stiffness, force per unit width per unit
//    strain (g/s^2); the curves scale it by stretch ratio;
//  - bending (BuK, BvK): moment per unit width per unit curvature (g mm^2/s^2); the curves
//    shape it over the fold angle;
//  - buckling ratio (BuLR, BvLR): share of the stretch stiffness kept under compression, so
//    that cloth buckles instead of resisting compression like a plate (1 = no buckling);
//  - buckling stiffness (U, V): bending stiffness added on a wing whose fabric is under
//    compression across the fold (the stiffness of buckled cloth);
//  - internal damping IDS: stiffness-proportional damping, in milliseconds;
//  - friction: coefficient against collision meshes and itself;
//  - pressure: the legacy inflating pressure, copied into each triangle with the rest of the
//    record; the solver applies it as DeforTessal::SetPressure describes.
class PhysicalProperty {
  public:
    PhysicalProperty();
    PhysicalProperty(const PhysicalProperty&) = default;
    PhysicalProperty& operator=(const PhysicalProperty&) = default;
    virtual ~PhysicalProperty();

    void Copy(const PhysicalProperty& other) { *this = other; }
    bool operator==(const PhysicalProperty& other) const;
    bool operator!=(const PhysicalProperty& other) const { return !(*this == other); }

    // Brings every value into the range in which the solver is stable and meaningful:
    //  - a value that is not finite takes the default of a new record;
    //  - density 1e-6 .. 1e-2 g/mm^2, thickness 0.01 .. 50 mm;
    //  - stretch and shear 100 .. 1e8, bending and buckling stiffness 0 .. 1e8;
    //  - buckling ratios 0.001 .. 1, internal damping 0 .. 100, friction 0 .. 10;
    //  - curves: points with a non-finite value are dropped, the rest sorted by ratio or
    //    angle, stiffness multipliers kept between 0.001 and 1e4 and bending values >= 0.
    void StabilizePhysicalProperty();
    // A fabric that hardly deforms: stretch, shear and bending at the top of their range.
    void SetRigid();

    FabricType m_enFabricType;
    float m_fDensity;
    float m_fThickness;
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
    float m_fBucklingStiffnessU;
    float m_fBucklingStiffnessV;
    PhysicalProperty_RawData m_RawData;
};

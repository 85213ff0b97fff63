#include "mathsim/solver/PhysicalProperty.h"

#include <algorithm>
#include <cmath>

namespace {

// A cotton shirting: 150 g/m^2, 0.3 mm, warp a little stiffer than weft.
constexpr float kDensity = 0.00015f;
constexpr float kThickness = 0.3f;
constexpr float kSuK = 200000.0f;
constexpr float kSvK = 300000.0f;
constexpr float kHK = 50000.0f;
constexpr float kBuK = 5000.0f;
constexpr float kBvK = 6000.0f;
constexpr float kBucklingRatio = 0.1f;
constexpr float kIDS = 1.0f;
constexpr float kFriction = 0.3f;
constexpr float kBucklingStiffness = 1000.0f;

constexpr float kRigidStretch = 1e8f;
constexpr float kRigidBending = 1e7f;

float Stable(float value, float low, float high, float fallback)
{
    if (!std::isfinite(value))
        return fallback;
    return std::min(std::max(value, low), high);
}

void StabilizeCurve(std::vector<NonlinearStiffness>& curve)
{
    curve.erase(std::remove_if(curve.begin(), curve.end(),
                               [](const NonlinearStiffness& p) {
                                   return !std::isfinite(p.m_fStretchRatio) ||
                                          !std::isfinite(p.m_fStiffnessRatio);
                               }),
                curve.end());
    std::stable_sort(curve.begin(), curve.end(),
                     [](const NonlinearStiffness& a, const NonlinearStiffness& b) {
                         return a.m_fStretchRatio < b.m_fStretchRatio;
                     });
    for (NonlinearStiffness& p : curve)
        p.m_fStiffnessRatio = std::min(std::max(p.m_fStiffnessRatio, 0.001f), 1e4f);
}

void StabilizeCurve(std::vector<NonlinearBendingStiffness>& curve)
{
    curve.erase(std::remove_if(curve.begin(), curve.end(),
                               [](const NonlinearBendingStiffness& p) {
                                   return !std::isfinite(p.m_fAngle) ||
                                          !std::isfinite(p.m_fBending);
                               }),
                curve.end());
    std::stable_sort(curve.begin(), curve.end(),
                     [](const NonlinearBendingStiffness& a, const NonlinearBendingStiffness& b) {
                         return a.m_fAngle < b.m_fAngle;
                     });
    for (NonlinearBendingStiffness& p : curve)
        p.m_fBending = std::max(p.m_fBending, 0.0f);
}

} // namespace

PhysicalProperty::PhysicalProperty()
    : m_enFabricType(FABRIC_DEFAULT), m_fDensity(kDensity), m_fThickness(kThickness), m_fSuK(kSuK),
      m_fSvK(kSvK), m_fHK(kHK), m_fBuK(kBuK), m_fBvK(kBvK), m_fBuLR(kBucklingRatio),
      m_fBvLR(kBucklingRatio), m_fIDS(kIDS), m_fFriction(kFriction), m_fPressure(0.0f),
      m_fBucklingStiffnessU(kBucklingStiffness), m_fBucklingStiffnessV(kBucklingStiffness)
{
}

PhysicalProperty::~PhysicalProperty() = default;

bool PhysicalProperty::operator==(const PhysicalProperty& o) const
{
    return m_enFabricType == o.m_enFabricType && m_fDensity == o.m_fDensity &&
           m_fThickness == o.m_fThickness && m_fSuK == o.m_fSuK && m_fSvK == o.m_fSvK &&
           m_fHK == o.m_fHK && m_listNonlinearSuK == o.m_listNonlinearSuK &&
           m_listNonlinearSvK == o.m_listNonlinearSvK && m_listNonlinearHK == o.m_listNonlinearHK &&
           m_listNonlinearBuK == o.m_listNonlinearBuK &&
           m_listNonlinearBvK == o.m_listNonlinearBvK && m_fBuK == o.m_fBuK && m_fBvK == o.m_fBvK &&
           m_fBuLR == o.m_fBuLR && m_fBvLR == o.m_fBvLR && m_fIDS == o.m_fIDS &&
           m_fFriction == o.m_fFriction && m_fPressure == o.m_fPressure &&
           m_fBucklingStiffnessU == o.m_fBucklingStiffnessU &&
           m_fBucklingStiffnessV == o.m_fBucklingStiffnessV && m_RawData == o.m_RawData;
}

void PhysicalProperty::StabilizePhysicalProperty()
{
    m_fDensity = Stable(m_fDensity, 1e-6f, 1e-2f, kDensity);
    m_fThickness = Stable(m_fThickness, 0.01f, 50.0f, kThickness);
    m_fSuK = Stable(m_fSuK, 100.0f, 1e8f, kSuK);
    m_fSvK = Stable(m_fSvK, 100.0f, 1e8f, kSvK);
    m_fHK = Stable(m_fHK, 100.0f, 1e8f, kHK);
    m_fBuK = Stable(m_fBuK, 0.0f, 1e8f, kBuK);
    m_fBvK = Stable(m_fBvK, 0.0f, 1e8f, kBvK);
    m_fBuLR = Stable(m_fBuLR, 0.001f, 1.0f, kBucklingRatio);
    m_fBvLR = Stable(m_fBvLR, 0.001f, 1.0f, kBucklingRatio);
    m_fIDS = Stable(m_fIDS, 0.0f, 100.0f, kIDS);
    m_fFriction = Stable(m_fFriction, 0.0f, 10.0f, kFriction);
    m_fBucklingStiffnessU = Stable(m_fBucklingStiffnessU, 0.0f, 1e8f, kBucklingStiffness);
    m_fBucklingStiffnessV = Stable(m_fBucklingStiffnessV, 0.0f, 1e8f, kBucklingStiffness);
    if (!std::isfinite(m_fPressure))
        m_fPressure = 0.0f;
    StabilizeCurve(m_listNonlinearSuK);
    StabilizeCurve(m_listNonlinearSvK);
    StabilizeCurve(m_listNonlinearHK);
    StabilizeCurve(m_listNonlinearBuK);
    StabilizeCurve(m_listNonlinearBvK);
}

void PhysicalProperty::SetRigid()
{
    m_fSuK = m_fSvK = m_fHK = kRigidStretch;
    m_fBuK = m_fBvK = kRigidBending;
    m_fBuLR = m_fBvLR = 1.0f;
    m_listNonlinearSuK.clear();
    m_listNonlinearSvK.clear();
    m_listNonlinearHK.clear();
}

#include "mathsim/solver/DeforTessalProperty.h"

#include "mathsim/TSVariantMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr const char* kKeySimulationMethod = "iSimulationMethod";
constexpr const char* kKeyPBDElementType = "iPBDElementType";
constexpr const char* kKeyPBDRelaxMethod = "iPBDRelaxMethod";
constexpr const char* kKeyPBDTimeIntegrationOrder = "iPBDTimeIntegrationOrder";
constexpr const char* kKeyCGCondition = "iCGCondition";
constexpr const char* kKeyCGIterationCount = "uiCGIterationCount";
constexpr const char* kKeyCGTolerance = "fCGTolerance";
constexpr const char* kKeyGroundCollision = "bGroundCollision";
constexpr const char* kKeyGroundHeight = "fGroundHeight";
constexpr const char* kKeyGravity = "v3Gravity";
constexpr const char* kKeyAirDamping = "fAirDamping";
constexpr const char* kKeyDrapingSeamScale = "fDrapingSeamScale";
constexpr const char* kKeySelfCollision = "bSelfCollision";
constexpr const char* kKeyUseNonlinearStiffness = "bUseNonlinearStiffness";
constexpr const char* kKeyBending = "bBending";
constexpr const char* kKeyWind = "mapWind";
// Keys of the wind record under kKeyWind, in the order SaveWind writes them.
constexpr const char* kKeyWindActivate = "bActivate";
constexpr const char* kKeyWindType = "bWindType";
constexpr const char* kKeyWindPosition = "v3Position";
constexpr const char* kKeyWindDirection = "v3Direction";
constexpr const char* kKeyWindStrength = "fStrength";
constexpr const char* kKeyWindDecay = "fDecay";
constexpr const char* kKeyWindFrequency = "fFrequency";
constexpr const char* kKeyWindTurbulence = "fTurbulence";

constexpr unsigned kCGIterationCount = 50;
constexpr float kCGTolerance = 1e-2f;
constexpr float kAirDamping = 0.1f;
const vec3 kGravity(0.0f, -9806.65f, 0.0f);

int ClampItem(int value, int last)
{
    return std::min(std::max(value, 0), last);
}
float Finite(float value, float fallback)
{
    return std::isfinite(value) ? value : fallback;
}

void SaveWind(const WindProperty& w, TSVariantMap& map)
{
    map.addKeyVal(kKeyWindActivate, w.m_bActivate);
    map.addKeyVal(kKeyWindType, w.m_bWindType);
    map.addKeyVal(kKeyWindPosition, w.m_v3Position);
    map.addKeyVal(kKeyWindDirection, w.m_v3Direction);
    map.addKeyVal(kKeyWindStrength, w.m_fStrength);
    map.addKeyVal(kKeyWindDecay, w.m_fDecay);
    map.addKeyVal(kKeyWindFrequency, w.m_fFrequency);
    map.addKeyVal(kKeyWindTurbulence, w.m_fTurbulence);
}

void LoadWind(WindProperty& w, const TSVariantMap& map)
{
    map.toBool(kKeyWindActivate, w.m_bActivate);
    map.toBool(kKeyWindType, w.m_bWindType);
    map.toVec3(kKeyWindPosition, w.m_v3Position);
    map.toVec3(kKeyWindDirection, w.m_v3Direction);
    map.toFloat(kKeyWindStrength, w.m_fStrength);
    map.toFloat(kKeyWindDecay, w.m_fDecay);
    map.toFloat(kKeyWindFrequency, w.m_fFrequency);
    map.toFloat(kKeyWindTurbulence, w.m_fTurbulence);
    w.m_v3CurrentDirection = w.m_v3Direction;
    w.m_fCurrentStrength = w.m_fStrength;
}

bool SameWind(const WindProperty& a, const WindProperty& b)
{
    return a.m_bActivate == b.m_bActivate && a.m_bWindType == b.m_bWindType &&
           a.m_v3Position == b.m_v3Position && a.m_v3Direction == b.m_v3Direction &&
           a.m_fStrength == b.m_fStrength && a.m_fDecay == b.m_fDecay &&
           a.m_fFrequency == b.m_fFrequency && a.m_fTurbulence == b.m_fTurbulence &&
           a.m_v3CurrentDirection == b.m_v3CurrentDirection &&
           a.m_fCurrentStrength == b.m_fCurrentStrength;
}

} // namespace

DeforTessalProperty::DeforTessalProperty()
    : m_iSimulationMethod(FEM_CPU), m_iPBDElementType(PBD_TRIANGLE),
      m_iPBDRelaxMethod(PBD_GAUSS_SEIDEL), m_iPBDTimeIntegrationOrder(PBD_FIRST),
      m_iCGCondition(CG_RESIDUAL), m_uiCGIterationCount(kCGIterationCount),
      m_fCGTolerance(kCGTolerance), m_bGroundCollision(true), m_fGroundHeight(0.0f),
      m_v3Gravity(kGravity), m_fAirDamping(kAirDamping), m_fDrapingSeamScale(1.0f),
      m_bSelfCollision(true), m_bUseNonlinearStiffness(true), m_bBending(true),
      m_b2DDeformation(false), m_bKeepBoundary(false), m_bKeepArea(false)
{
}

DeforTessalProperty::~DeforTessalProperty() = default;

bool DeforTessalProperty::operator==(const DeforTessalProperty& o) const
{
    return m_iSimulationMethod == o.m_iSimulationMethod &&
           m_iPBDElementType == o.m_iPBDElementType && m_iPBDRelaxMethod == o.m_iPBDRelaxMethod &&
           m_iPBDTimeIntegrationOrder == o.m_iPBDTimeIntegrationOrder &&
           m_iCGCondition == o.m_iCGCondition && m_uiCGIterationCount == o.m_uiCGIterationCount &&
           m_fCGTolerance == o.m_fCGTolerance && m_bGroundCollision == o.m_bGroundCollision &&
           m_fGroundHeight == o.m_fGroundHeight && m_v3Gravity == o.m_v3Gravity &&
           m_fAirDamping == o.m_fAirDamping && m_fDrapingSeamScale == o.m_fDrapingSeamScale &&
           m_bSelfCollision == o.m_bSelfCollision &&
           m_bUseNonlinearStiffness == o.m_bUseNonlinearStiffness && m_bBending == o.m_bBending &&
           m_b2DDeformation == o.m_b2DDeformation && m_bKeepBoundary == o.m_bKeepBoundary &&
           m_bKeepArea == o.m_bKeepArea && SameWind(m_WindProperty, o.m_WindProperty);
}

void DeforTessalProperty::Save(TSVariantMap& map) const
{
    map.addKeyVal(kKeySimulationMethod, int32_t(m_iSimulationMethod));
    map.addKeyVal(kKeyPBDElementType, int32_t(m_iPBDElementType));
    map.addKeyVal(kKeyPBDRelaxMethod, int32_t(m_iPBDRelaxMethod));
    map.addKeyVal(kKeyPBDTimeIntegrationOrder, int32_t(m_iPBDTimeIntegrationOrder));
    map.addKeyVal(kKeyCGCondition, int32_t(m_iCGCondition));
    map.addKeyVal(kKeyCGIterationCount, uint32_t(m_uiCGIterationCount));
    map.addKeyVal(kKeyCGTolerance, m_fCGTolerance);
    map.addKeyVal(kKeyGroundCollision, m_bGroundCollision);
    map.addKeyVal(kKeyGroundHeight, m_fGroundHeight);
    map.addKeyVal(kKeyGravity, m_v3Gravity);
    map.addKeyVal(kKeyAirDamping, m_fAirDamping);
    map.addKeyVal(kKeyDrapingSeamScale, m_fDrapingSeamScale);
    map.addKeyVal(kKeySelfCollision, m_bSelfCollision);
    map.addKeyVal(kKeyUseNonlinearStiffness, m_bUseNonlinearStiffness);
    map.addKeyVal(kKeyBending, m_bBending);
    TSVariantMap wind;
    SaveWind(m_WindProperty, wind);
    map.addKeyVal(kKeyWind, std::move(wind));
}

void DeforTessalProperty::Load(const TSVariantMap& map)
{
    int32_t value = 0;
    if (map.toInt(kKeySimulationMethod, value))
        m_iSimulationMethod = value;
    if (map.toInt(kKeyPBDElementType, value))
        m_iPBDElementType = value;
    if (map.toInt(kKeyPBDRelaxMethod, value))
        m_iPBDRelaxMethod = value;
    if (map.toInt(kKeyPBDTimeIntegrationOrder, value))
        m_iPBDTimeIntegrationOrder = value;
    if (map.toInt(kKeyCGCondition, value))
        m_iCGCondition = value;
    uint32_t count = 0;
    if (map.toUInt(kKeyCGIterationCount, count))
        m_uiCGIterationCount = count;
    map.toFloat(kKeyCGTolerance, m_fCGTolerance);
    map.toBool(kKeyGroundCollision, m_bGroundCollision);
    map.toFloat(kKeyGroundHeight, m_fGroundHeight);
    map.toVec3(kKeyGravity, m_v3Gravity);
    map.toFloat(kKeyAirDamping, m_fAirDamping);
    map.toFloat(kKeyDrapingSeamScale, m_fDrapingSeamScale);
    map.toBool(kKeySelfCollision, m_bSelfCollision);
    map.toBool(kKeyUseNonlinearStiffness, m_bUseNonlinearStiffness);
    map.toBool(kKeyBending, m_bBending);
    TSVariantMap wind;
    if (map.toMap(kKeyWind, wind))
        LoadWind(m_WindProperty, wind);
    Update();
}

bool DeforTessalProperty::Load(FILE* stream, int version)
{
    if (!stream)
        return false;
    int items[5] = {m_iSimulationMethod, m_iPBDElementType, m_iPBDRelaxMethod,
                    m_iPBDTimeIntegrationOrder, m_iCGCondition};
    int ground = m_bGroundCollision ? 1 : 0;
    int self = m_bSelfCollision ? 1 : 0;
    const int read =
        std::fscanf(stream, " %d %d %d %d %d %u %f %d %f %f %f %f %f %f %d", &items[0], &items[1],
                    &items[2], &items[3], &items[4], &m_uiCGIterationCount, &m_fCGTolerance,
                    &ground, &m_fGroundHeight, &m_v3Gravity.x, &m_v3Gravity.y, &m_v3Gravity.z,
                    &m_fAirDamping, &m_fDrapingSeamScale, &self);
    m_iSimulationMethod = items[0];
    m_iPBDElementType = items[1];
    m_iPBDRelaxMethod = items[2];
    m_iPBDTimeIntegrationOrder = items[3];
    m_iCGCondition = items[4];
    m_bGroundCollision = ground != 0;
    m_bSelfCollision = self != 0;
    bool ok = read == 15;
    if (ok && version > 4) {
        char separator[5] = {0};
        ok = std::fscanf(stream, " %4c", separator) == 1 && std::strcmp(separator, "|^^|") == 0;
    }
    Update();
    return ok;
}

void DeforTessalProperty::Update()
{
    m_iSimulationMethod = ClampItem(m_iSimulationMethod, FEM_GPU);
    m_iPBDElementType = ClampItem(m_iPBDElementType, PBD_TRIANGLE);
    m_iPBDRelaxMethod = ClampItem(m_iPBDRelaxMethod, PBD_GAUSS_SEIDEL_GRAPH_COLORING);
    m_iPBDTimeIntegrationOrder = ClampItem(m_iPBDTimeIntegrationOrder, PBD_SECOND);
    m_iCGCondition = ClampItem(m_iCGCondition, CG_RESIDUAL);
    if (m_uiCGIterationCount == 0)
        m_uiCGIterationCount = 1;
    m_fCGTolerance = Finite(m_fCGTolerance, kCGTolerance);
    if (m_fCGTolerance <= 0.0f)
        m_fCGTolerance = kCGTolerance;
    m_fGroundHeight = Finite(m_fGroundHeight, 0.0f);
    for (int k = 0; k < 3; ++k)
        m_v3Gravity[k] = Finite(m_v3Gravity[k], kGravity[k]);
    m_fAirDamping = std::max(Finite(m_fAirDamping, kAirDamping), 0.0f);
    m_fDrapingSeamScale = std::max(Finite(m_fDrapingSeamScale, 1.0f), 0.0f);
}

void DeforTessalProperty::SetFor2DDeformationSimulation(bool keepBoundary, bool keepArea)
{
    SetForFlatteningSimulation();
    m_b2DDeformation = true;
    m_bKeepBoundary = keepBoundary;
    m_bKeepArea = keepArea;
}

void DeforTessalProperty::SetForFlatteningSimulation()
{
    m_v3Gravity = vec3();
    m_bGroundCollision = false;
    m_bSelfCollision = false;
    m_bBending = false;
    m_WindProperty.m_bActivate = false;
}

void DeforTessalProperty::SetForNonlinearCompleteSimulation()
{
    m_bUseNonlinearStiffness = true;
    m_iCGCondition = CG_RESIDUAL;
    m_fCGTolerance = 1e-4f;
    m_uiCGIterationCount = std::max(m_uiCGIterationCount, 200u);
}

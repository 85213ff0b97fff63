#include "mathsim/solver/DeforTessalProperty.h"

#include "mathsim/TSVariantMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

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

constexpr unsigned kDefaultCGIterationCount = 50;
constexpr float kDefaultCGTolerance = 1e-2f;
constexpr float kDefaultAirDamping = 0.1f;
const vec3 kDefaultGravity(0.0f, -9806.65f, 0.0f);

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

// One stored setting: integers as 32-bit values, the rest as they are. Fields without a
// key are not stored.
void SaveField(TSVariantMap& map, const char* key, int value)
{
    map.addKeyVal(key, int32_t(value));
}
void SaveField(TSVariantMap& map, const char* key, unsigned value)
{
    map.addKeyVal(key, uint32_t(value));
}
template <typename T> void SaveField(TSVariantMap& map, const char* key, const T& value)
{
    map.addKeyVal(key, value);
}
void SaveField(TSVariantMap&, std::nullptr_t, bool) {}

void LoadField(const TSVariantMap& map, const char* key, int& value)
{
    int32_t stored = 0;
    if (map.toInt(key, stored))
        value = stored;
}
void LoadField(const TSVariantMap& map, const char* key, unsigned& value)
{
    uint32_t stored = 0;
    if (map.toUInt(key, stored))
        value = stored;
}
void LoadField(const TSVariantMap& map, const char* key, float& value)
{
    map.toFloat(key, value);
}
void LoadField(const TSVariantMap& map, const char* key, bool& value)
{
    map.toBool(key, value);
}
void LoadField(const TSVariantMap& map, const char* key, vec3& value)
{
    map.toVec3(key, value);
}
void LoadField(const TSVariantMap&, std::nullptr_t, bool&) {}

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
{
#define QOR_DEFAULT_FIELD(type, name, value, key) name = value;
    DEFOR_TESSAL_PROPERTY_FIELDS(QOR_DEFAULT_FIELD)
#undef QOR_DEFAULT_FIELD
}

DeforTessalProperty::~DeforTessalProperty() = default;

bool DeforTessalProperty::operator==(const DeforTessalProperty& o) const
{
#define QOR_SAME_FIELD(type, name, value, key)                                                     \
    if (!(name == o.name))                                                                         \
        return false;
    DEFOR_TESSAL_PROPERTY_FIELDS(QOR_SAME_FIELD)
#undef QOR_SAME_FIELD
    return SameWind(m_WindProperty, o.m_WindProperty);
}

void DeforTessalProperty::Save(TSVariantMap& map) const
{
#define QOR_SAVE_FIELD(type, name, value, key) SaveField(map, key, name);
    DEFOR_TESSAL_PROPERTY_FIELDS(QOR_SAVE_FIELD)
#undef QOR_SAVE_FIELD
    TSVariantMap wind;
    SaveWind(m_WindProperty, wind);
    map.addKeyVal(kKeyWind, std::move(wind));
}

void DeforTessalProperty::Load(const TSVariantMap& map)
{
#define QOR_LOAD_FIELD(type, name, value, key) LoadField(map, key, name);
    DEFOR_TESSAL_PROPERTY_FIELDS(QOR_LOAD_FIELD)
#undef QOR_LOAD_FIELD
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
    m_fCGTolerance = Finite(m_fCGTolerance, kDefaultCGTolerance);
    if (m_fCGTolerance <= 0.0f)
        m_fCGTolerance = kDefaultCGTolerance;
    m_fGroundHeight = Finite(m_fGroundHeight, 0.0f);
    for (int k = 0; k < 3; ++k)
        m_v3Gravity[k] = Finite(m_v3Gravity[k], kDefaultGravity[k]);
    m_fAirDamping = std::max(Finite(m_fAirDamping, kDefaultAirDamping), 0.0f);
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

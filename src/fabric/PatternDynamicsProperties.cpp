#include "fabric/PatternDynamicsProperties.h"

#include "core/files/RawFields.h"
#include "core/text/StringIO.h"
#include "fabric/Fabric.h"
#include "fabric/PatternPhysicalProperty.h"
#include "fabric/ResGarmentData.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <algorithm>
#include <array>

namespace Tessaline {

namespace {

const char* const kDynamicsLuKey = "fLu";
const char* const kDynamicsLvKey = "fLv";
const char* const kDynamicsLayerKey = "iLayer";
const char* const kDynamicsActiveKey = "bActive";
const char* const kDynamicsThicknessKey = "fAdditionalCollisionThickness";
const char* const kDynamicsThicknessArrayKey = "arrAdditionalCollisionThicknessArray";
const char* const kDynamicsFreezeKey = "bFreeze";
const char* const kDynamicsPressureKey = "fPressure";
const char* const kDynamicsSolidifiedKey = "bSolidified";
const char* const kDynamicsSolidifyIntensityKey = "fSolidifyIntensity";

// Thresholds of the legacy garment file's dynamics block.
constexpr unsigned int kLastUnnamedTextVersion = 35;
constexpr unsigned int kLastTypedTextVersion = 43;
constexpr unsigned int kLastTextVersion = 49;
constexpr unsigned int kFirstPatternOnlyVersion = 200;
constexpr unsigned int kFirstFrictionVersion = 66;
constexpr unsigned int kFirstBucklingStiffnessVersion = 67;
constexpr unsigned int kFirstBendingWarpVersion = 68;
constexpr unsigned int kFirstFreezeVersion = 71;
constexpr unsigned int kFirstPressureVersion = 73;
constexpr unsigned int kFirstPatternPressureVersion = 207;
constexpr unsigned int kLastPercentBendingVersion = 36;
constexpr unsigned int kLastSharedBendingVersion = 67;
constexpr unsigned int kLastLayerlessVersion = 245;
constexpr unsigned int kLastThickCollisionVersion = 265;
constexpr float kLegacyBendingScale = 100.0f;
constexpr float kLegacyBendingLimit = 100000.0f;
constexpr float kLegacyThicknessCorrection = 0.5f;

// The names of the fabric types of the typed text form, by type.
constexpr std::array<const char*, 5> kLegacyFabricTypeNames = {"Default", "Silk", "Cotton", "Wool",
                                                               "Denim"};

// The fabric's physical values that the dynamics block of files before version 200 carries.
struct LegacyFabricValues {
    bool hasName = false;
    QString name;
    bool hasType = false;
    int fabricType = 0;
    float density = 0.0f;
    float stretchWeft = 0.0f;
    float stretchWarp = 0.0f;
    float shear = 0.0f;
    float bendingWeft = 0.0f;
    bool hasBendingWarp = false;
    float bendingWarp = 0.0f;
    float internalDamping = 0.0f;
    float bucklingRatio = 0.0f;
    bool hasFriction = false;
    float friction = 0.0f;
    bool hasBucklingStiffness = false;
    float bucklingStiffness = 0.0f;
};

// The pattern's own values of a legacy block, before the version fixes.
struct LegacyPatternValues {
    float lu = 1.0f;
    float lv = 1.0f;
    int32_t layer = 0;
    bool active = true;
    float thickness = 2.5f;
    bool hasFreeze = false;
    bool freeze = false;
    bool hasPressure = false;
    float pressure = 0.0f;
};

bool ReadFlag(FILE* file, bool& flag)
{
    unsigned char byte = 0;
    if (!ReadRawField(file, byte))
        return false;
    flag = byte != 0;
    return true;
}

// The text line of versions up to 49; the name of the typed forms follows the type.
bool ReadLegacyText(FILE* file, unsigned int version, LegacyFabricValues& fabric,
                    LegacyPatternValues& pattern)
{
    LegacyFabricValues& f = fabric;
    int layer = 0;
    int active = 0;
    int read = 0;
    if (version <= kLastUnnamedTextVersion) {
        read = std::fscanf(file, "DynamicsProperties: %f %f %f %f %f %f %f %f %f %d %d %f\n",
                           &f.density, &f.stretchWeft, &f.stretchWarp, &f.shear, &f.bendingWeft,
                           &f.internalDamping, &pattern.lu, &pattern.lv, &f.bucklingRatio, &layer,
                           &active, &pattern.thickness);
        if (read != 12)
            return false;
        f.hasType = f.hasName = true;
        f.fabricType = 0;
        f.name = QString::fromLatin1(kLegacyFabricTypeNames[0]);
    } else {
        const char* const values = "%d %f %f %f %f %f %f %f %f %f %d %d %f\n";
        int consumed = -1;
        if (std::fscanf(file, "DynamicsProperties: %n", &consumed) < 0 || consumed < 0)
            return false;
        if (version > kLastTypedTextVersion) {
            GetString(file, f.name);
            f.hasName = true;
        }
        read = std::fscanf(file, values, &f.fabricType, &f.density, &f.stretchWeft, &f.stretchWarp,
                           &f.shear, &f.bendingWeft, &f.internalDamping, &pattern.lu, &pattern.lv,
                           &f.bucklingRatio, &layer, &active, &pattern.thickness);
        if (read != 13)
            return false;
        f.hasType = true;
        if (version <= kLastTypedTextVersion && f.fabricType >= 0 &&
            f.fabricType < static_cast<int>(kLegacyFabricTypeNames.size())) {
            f.name = QString::fromLatin1(kLegacyFabricTypeNames[f.fabricType]);
            f.hasName = true;
        }
    }
    pattern.layer = layer != 0 ? 1 : 0;
    pattern.active = active != 0;
    return true;
}

// The binary block of versions 50 to 199, which begins with the fabric's values.
bool ReadLegacyBinaryWithFabric(FILE* file, unsigned int version, LegacyFabricValues& f,
                                LegacyPatternValues& p)
{
    f.hasName = f.hasType = true;
    f.hasBendingWarp = version >= kFirstBendingWarpVersion;
    f.hasFriction = version >= kFirstFrictionVersion;
    f.hasBucklingStiffness = version >= kFirstBucklingStiffnessVersion;
    p.hasFreeze = version >= kFirstFreezeVersion;
    p.hasPressure = version >= kFirstPressureVersion;
    int32_t type = 0;
    bool ok =
        ReadString(file, f.name) && ReadRawField(file, type) && ReadRawField(file, f.density) &&
        ReadRawField(file, f.stretchWeft) && ReadRawField(file, f.stretchWarp) &&
        ReadRawField(file, f.shear) && ReadRawField(file, f.bendingWeft) &&
        (!f.hasBendingWarp || ReadRawField(file, f.bendingWarp)) &&
        ReadRawField(file, f.internalDamping) && ReadRawField(file, p.lu) &&
        ReadRawField(file, p.lv) && ReadRawField(file, f.bucklingRatio) &&
        ReadRawField(file, p.layer) && ReadFlag(file, p.active) &&
        ReadRawField(file, p.thickness) && (!f.hasFriction || ReadRawField(file, f.friction)) &&
        (!f.hasBucklingStiffness || ReadRawField(file, f.bucklingStiffness)) &&
        (!p.hasFreeze || ReadFlag(file, p.freeze)) &&
        (!p.hasPressure || ReadRawField(file, p.pressure));
    f.fabricType = type;
    return ok;
}

// The binary block of versions 200 and later: the pattern's values only.
bool ReadPatternBinary(FILE* file, unsigned int version, LegacyPatternValues& p)
{
    p.hasFreeze = true;
    p.hasPressure = version >= kFirstPatternPressureVersion;
    return ReadRawField(file, p.lu) && ReadRawField(file, p.lv) && ReadRawField(file, p.layer) &&
           ReadFlag(file, p.active) && ReadRawField(file, p.thickness) &&
           ReadFlag(file, p.freeze) && (!p.hasPressure || ReadRawField(file, p.pressure));
}

// Writes the fabric values of an old block into the fabric's physical property, with the
// bending fixes of the oldest versions.
void ApplyLegacyFabricValues(const LegacyFabricValues& f, unsigned int version, Fabric& fabric)
{
    PatternPhysicalProperty property = fabric.GetPatternPhysicalProperty();
    if (f.hasType)
        property.m_enFabricType = static_cast<FabricType>(f.fabricType);
    if (f.hasName)
        property.SetPhysicalPropertyName(f.name);
    property.m_fDensity = f.density;
    property.m_fSuK = f.stretchWeft;
    property.m_fSvK = f.stretchWarp;
    property.m_fHK = f.shear;
    property.m_fBuK = f.bendingWeft;
    if (f.hasBendingWarp)
        property.m_fBvK = f.bendingWarp;
    property.m_fIDS = f.internalDamping;
    property.m_fBuLR = property.m_fBvLR = f.bucklingRatio;
    if (f.hasFriction)
        property.m_fFriction = f.friction;
    if (f.hasBucklingStiffness)
        property.m_fBucklingStiffnessU = property.m_fBucklingStiffnessV = f.bucklingStiffness;
    if (version <= kLastPercentBendingVersion)
        property.m_fBuK = std::min(property.m_fBuK * kLegacyBendingScale, kLegacyBendingLimit);
    if (version <= kLastSharedBendingVersion)
        property.m_fBvK = property.m_fBuK;
    fabric.SetPatternPhysicalProperty(property);
}

} // namespace

PatternDynamicsProperties::PatternDynamicsProperties()
{
    Initialize();
}

PatternDynamicsProperties::~PatternDynamicsProperties() = default;

void PatternDynamicsProperties::SetAdditionalCollisionThickness(float) {}

void PatternDynamicsProperties::SetAdditionalCollisionThicknessArray(unsigned int, float) {}

float PatternDynamicsProperties::GetAdditionalCollisionThicknessArray(unsigned int) const
{
    return -1.0f;
}

void PatternDynamicsProperties::Initialize()
{
    m_Lu = 1.0f;
    m_Lv = 1.0f;
    m_Layer = 0;
    m_AdditionalCollisionThickness = 2.5f;
    m_Pressure = 0.0f;
    m_bSolidified = false;
    m_SolidifyIntensity = 170000.0f;
    m_bActive = true;
    m_bFreeze = false;
}

void PatternDynamicsProperties::SetFreezeFlag(bool freeze)
{
    m_bFreeze = freeze;
    if (freeze)
        m_bActive = false;
}

void PatternDynamicsProperties::Save(TSVariantMap& map) const
{
    map.addKeyVal(kDynamicsLuKey, m_Lu);
    map.addKeyVal(kDynamicsLvKey, m_Lv);
    map.addKeyVal(kDynamicsLayerKey, static_cast<int32_t>(m_Layer));
    map.addKeyVal(kDynamicsActiveKey, m_bActive);
    map.addKeyVal(kDynamicsThicknessKey, m_AdditionalCollisionThickness);
    map.addKeyVal(kDynamicsFreezeKey, m_bFreeze);
    map.addKeyVal(kDynamicsPressureKey, m_Pressure);
    map.addKeyVal(kDynamicsSolidifiedKey, m_bSolidified);
    map.addKeyVal(kDynamicsSolidifyIntensityKey, m_SolidifyIntensity);
}

void PatternDynamicsProperties::Load(Pattern* pattern, const TSVariantMap& map, unsigned int,
                                     std::shared_ptr<Fabric>, bool second, bool,
                                     bool resolutionCapable)
{
    map.toFloat(kDynamicsLuKey, m_Lu);
    map.toFloat(kDynamicsLvKey, m_Lv);
    int32_t layer = m_Layer;
    if (map.toInt(kDynamicsLayerKey, layer))
        m_Layer = layer;
    map.toBool(kDynamicsActiveKey, m_bActive);
    // A per-resolution array of any other shape than two floats comes from a damaged file:
    // it is passed over and the single value is read instead.
    TSVariantArray thicknesses;
    std::vector<float> values;
    if (map.toArray(kDynamicsThicknessArrayKey, thicknesses) && thicknesses.toVector(values) &&
        values.size() == 2) {
        if (!resolutionCapable) {
            m_AdditionalCollisionThickness = values[0];
        } else {
            for (unsigned int i = 0; i < 2; ++i) {
                const float value = (i == 1 && values[1] < 0.0f) ? values[0] : values[i];
                if (i == static_cast<unsigned int>(second))
                    m_AdditionalCollisionThickness = value;
                if (pattern)
                    Library::GetInstance()
                        ->GetAddedResGarmentDataFromOldFile(i != 0)
                        ->SetCollisionThickness(ResGarmentData::IdentityOf(pattern), value);
            }
        }
    } else {
        map.toFloat(kDynamicsThicknessKey, m_AdditionalCollisionThickness);
    }
    map.toBool(kDynamicsFreezeKey, m_bFreeze);
    map.toFloat(kDynamicsPressureKey, m_Pressure);
    map.toBool(kDynamicsSolidifiedKey, m_bSolidified);
    map.toFloat(kDynamicsSolidifyIntensityKey, m_SolidifyIntensity);
}

bool PatternDynamicsProperties::Save(FILE* file) const
{
    return WriteRawField(file, m_Lu) && WriteRawField(file, m_Lv) &&
           WriteRawField(file, static_cast<int32_t>(m_Layer)) && WriteRawField(file, m_bActive) &&
           WriteRawField(file, m_AdditionalCollisionThickness) && WriteRawField(file, m_bFreeze) &&
           WriteRawField(file, m_Pressure);
}

bool PatternDynamicsProperties::Load(FILE* file, unsigned int version,
                                     std::shared_ptr<Fabric> fabric)
{
    LegacyFabricValues fabricValues;
    LegacyPatternValues values;
    const bool withFabric = version < kFirstPatternOnlyVersion;
    bool ok = false;
    if (version <= kLastTextVersion)
        ok = ReadLegacyText(file, version, fabricValues, values);
    else if (withFabric)
        ok = ReadLegacyBinaryWithFabric(file, version, fabricValues, values);
    else
        ok = ReadPatternBinary(file, version, values);
    if (!ok)
        return false;
    m_Lu = values.lu;
    m_Lv = values.lv;
    m_Layer = values.layer;
    m_bActive = values.active;
    m_AdditionalCollisionThickness = values.thickness;
    SetAdditionalCollisionThickness(values.thickness);
    if (values.hasFreeze)
        m_bFreeze = values.freeze;
    if (values.hasPressure)
        m_Pressure = values.pressure;
    if (withFabric && fabric)
        ApplyLegacyFabricValues(fabricValues, version, *fabric);
    if (version <= kLastLayerlessVersion)
        m_Layer = 0;
    if (version <= kLastThickCollisionVersion)
        SetAdditionalCollisionThickness(m_AdditionalCollisionThickness -
                                        kLegacyThicknessCorrection);
    return true;
}

} // namespace Tessaline

#include "fabric/GrainLineInfo.h"

#include "core/files/RawFields.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

const char* const kPlacementTranslationKey = "v2Translation";
const char* const kPlacementAngleKey = "fAngle";

} // namespace

GrainLineInfo::GrainLineInfo(vec2 translation, float angle)
    : m_Translation(translation), m_Angle(angle)
{
}

GrainLineInfo::~GrainLineInfo() = default;

bool GrainLineInfo::IsEqual(const GrainLineInfo& other) const
{
    return m_Translation.x == other.m_Translation.x && m_Translation.y == other.m_Translation.y &&
           m_Angle == other.m_Angle;
}

void GrainLineInfo::Save(TSVariantMap& map) const
{
    map.addKeyVal(kPlacementTranslationKey, m_Translation);
    map.addKeyVal(kPlacementAngleKey, m_Angle);
}

void GrainLineInfo::Load(const TSVariantMap& map, unsigned int)
{
    map.toVec2(kPlacementTranslationKey, m_Translation);
    map.toFloat(kPlacementAngleKey, m_Angle);
}

bool GrainLineInfo::Save(FILE* file) const
{
    return WriteRawField(file, m_Translation.x) && WriteRawField(file, m_Translation.y) &&
           WriteRawField(file, m_Angle);
}

bool GrainLineInfo::Load(FILE* file, unsigned int)
{
    float values[3];
    if (!ReadRawField(file, values))
        return false;
    m_Translation = vec2(values[0], values[1]);
    m_Angle = values[2];
    return true;
}

} // namespace Tessaline

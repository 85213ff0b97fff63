#include "animation/TSColor.h"

#include "core/text/StringIO.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

constexpr const char* kKeyColorName = "qsName";
constexpr const char* kKeyColorValue = "v4Color";

} // namespace

TSColor::TSColor(const vec4& color)
{
    Initialize();
    SetColor(color);
}

void TSColor::Initialize()
{
    m_qsName = QStringLiteral("(None)");
    m_v4Color = vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void TSColor::SetColor(const vec3& color)
{
    m_v4Color = vec4(color.x, color.y, color.z, m_v4Color.w);
}

bool TSColor::operator==(const TSColor& other) const
{
    return m_qsName == other.m_qsName && m_v4Color.x == other.m_v4Color.x &&
           m_v4Color.y == other.m_v4Color.y && m_v4Color.z == other.m_v4Color.z &&
           m_v4Color.w == other.m_v4Color.w;
}

void TSColor::Save(TSVariantMap& map) const
{
    WriteString(map, kKeyColorName, m_qsName);
    map.addKeyVal(kKeyColorValue, m_v4Color);
}

void TSColor::Load(const TSVariantMap& map, unsigned int /*version*/)
{
    ReadString(map, kKeyColorName, m_qsName);
    map.toVec4(kKeyColorValue, m_v4Color);
}

} // namespace Tessaline

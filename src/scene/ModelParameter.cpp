#include "scene/ModelParameter.h"

#include "mathsim/TSVariantMap.h"

#include <cstdint>

namespace Tessaline {

namespace {
constexpr const char* kScale = "fScale";
constexpr const char* kAutoScale = "bAutoScale";
constexpr const char* kToX = "iToX";
constexpr const char* kToY = "iToY";
constexpr const char* kToZ = "iToZ";
constexpr const char* kInvertX = "bInvertX";
constexpr const char* kInvertY = "bInvertY";
constexpr const char* kInvertZ = "bInvertZ";
} // namespace

ModelParameter::ModelParameter()
{
    Initialize();
}

ModelParameter::~ModelParameter() = default;

void ModelParameter::Initialize()
{
    m_fScale = 1.0f;
    m_bAutoScale = false;
    m_iToX = 0;
    m_iToY = 1;
    m_iToZ = 2;
    m_bInvertX = false;
    m_bInvertY = false;
    m_bInvertZ = false;
}

void ModelParameter::SetScale(float scale)
{
    m_fScale = scale;
}
float ModelParameter::GetScale()
{
    return m_fScale;
}
void ModelParameter::SetAutoScale(bool autoScale)
{
    m_bAutoScale = autoScale;
}
bool ModelParameter::GetAutoScale()
{
    return m_bAutoScale;
}
void ModelParameter::SetToX(int axis)
{
    m_iToX = axis;
}
int ModelParameter::GetToX()
{
    return m_iToX;
}
void ModelParameter::SetToY(int axis)
{
    m_iToY = axis;
}
int ModelParameter::GetToY()
{
    return m_iToY;
}
void ModelParameter::SetToZ(int axis)
{
    m_iToZ = axis;
}
int ModelParameter::GetToZ()
{
    return m_iToZ;
}
void ModelParameter::SetInvertX(bool invert)
{
    m_bInvertX = invert;
}
bool ModelParameter::GetInvertX()
{
    return m_bInvertX;
}
void ModelParameter::SetInvertY(bool invert)
{
    m_bInvertY = invert;
}
bool ModelParameter::GetInvertY()
{
    return m_bInvertY;
}
void ModelParameter::SetInvertZ(bool invert)
{
    m_bInvertZ = invert;
}
bool ModelParameter::GetInvertZ()
{
    return m_bInvertZ;
}

void ModelParameter::Save(TSVariantMap& map)
{
    map.addKeyVal(kScale, m_fScale);
    map.addKeyVal(kAutoScale, m_bAutoScale);
    map.addKeyVal(kToX, static_cast<int32_t>(m_iToX));
    map.addKeyVal(kToY, static_cast<int32_t>(m_iToY));
    map.addKeyVal(kToZ, static_cast<int32_t>(m_iToZ));
    map.addKeyVal(kInvertX, m_bInvertX);
    map.addKeyVal(kInvertY, m_bInvertY);
    map.addKeyVal(kInvertZ, m_bInvertZ);
}

void ModelParameter::Load(const TSVariantMap& map, unsigned int /*version*/)
{
    map.toFloat(kScale, m_fScale);
    map.toBool(kAutoScale, m_bAutoScale);
    int32_t axis = 0;
    if (map.toInt(kToX, axis))
        m_iToX = axis;
    if (map.toInt(kToY, axis))
        m_iToY = axis;
    if (map.toInt(kToZ, axis))
        m_iToZ = axis;
    map.toBool(kInvertX, m_bInvertX);
    map.toBool(kInvertY, m_bInvertY);
    map.toBool(kInvertZ, m_bInvertZ);
}

} // namespace Tessaline

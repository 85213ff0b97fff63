#include "render/Source.h"

#include "core/system/Assertion.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kSourceTypeKey = "enType";
constexpr const char* kSourcePurposeKey = "enPurpose";
constexpr const char* kSourceCountKey = "uiCount";
constexpr const char* kSourceArrayKey = "baArray";

void FreeSourceElements(Source::Type type, void* data)
{
    switch (type) {
    case Source::TYPE_VEC2:
        delete[] static_cast<vec2*>(data);
        break;
    case Source::TYPE_VEC3:
        delete[] static_cast<vec3*>(data);
        break;
    case Source::TYPE_VEC4:
        delete[] static_cast<vec4*>(data);
        break;
    default:
        delete[] static_cast<float*>(data);
        break;
    }
}

} // namespace

Source::Source()
{
    Initialize();
}

Source::Source(Type type, Purpose purpose, unsigned int count, void* data)
{
    Initialize();
    Set(type, purpose, count, data);
}

Source::~Source()
{
    Clear();
}

void Source::Initialize()
{
    m_Type = TYPE_NONE;
    m_Purpose = PURPOSE_DEFAULT;
    m_Count = 0;
    m_Data = nullptr;
}

void Source::Clear()
{
    if (!m_Data)
        return;
    FreeSourceElements(m_Type, m_Data);
    m_Data = nullptr;
}

void Source::Set(Type type, Purpose purpose, unsigned int count, void* data)
{
    tsAssert(count != 0, __FILE__, __LINE__);
    m_Type = type;
    m_Purpose = purpose;
    m_Count = count;
    m_Data = data;
}

void Source::Set(unsigned int count, const vec2* values)
{
    tsAssert(m_Type == TYPE_VEC2, __FILE__, __LINE__);
    std::copy(values, values + count, static_cast<vec2*>(m_Data));
}

// The data are allocated as arrays of the element type and freed the same way.
void* Source::NewElementArray(Type type, unsigned int count)
{
    switch (type) {
    case TYPE_FLOAT:
        return new float[count]();
    case TYPE_VEC2:
        return new vec2[count]();
    case TYPE_VEC3:
        return new vec3[count]();
    case TYPE_VEC4:
        return new vec4[count]();
    default:
        return nullptr;
    }
}

unsigned int Source::GetElementSize(Type type)
{
    switch (type) {
    case TYPE_FLOAT:
        return 4;
    case TYPE_VEC2:
        return 8;
    case TYPE_VEC3:
        return 12;
    case TYPE_VEC4:
        return 16;
    default:
        return 0;
    }
}

void Source::ChangeToVec2()
{
    if (!m_Data || m_Type == TYPE_VEC2)
        return;
    auto* converted = new vec2[m_Count]();
    const unsigned int floats = GetElementSize(m_Type) / 4;
    const auto* old = static_cast<const float*>(m_Data);
    for (unsigned int i = 0; i < m_Count; ++i) {
        converted[i].x = old[i * floats];
        if (floats >= 2)
            converted[i].y = old[i * floats + 1];
    }
    FreeSourceElements(m_Type, m_Data);
    m_Type = TYPE_VEC2;
    m_Data = converted;
}

void Source::Save(TSVariantMap& map)
{
    map.addKeyVal(kSourceTypeKey, m_Type);
    map.addKeyVal(kSourcePurposeKey, m_Purpose);
    map.addKeyVal(kSourceCountKey, m_Count);
    const unsigned int elementSize = GetElementSize(m_Type);
    if (m_Count != 0 && m_Data && elementSize != 0)
        map.addKeyVal(kSourceArrayKey, TSVariant(static_cast<const char*>(m_Data),
                                                 static_cast<std::size_t>(m_Count) * elementSize));
}

void Source::Load(const TSVariantMap& map, unsigned int, bool& purposeRead)
{
    map.toEnum(kSourceTypeKey, m_Type);
    purposeRead = map.toEnum(kSourcePurposeKey, m_Purpose);
    if (!purposeRead)
        m_Purpose = PURPOSE_DEFAULT;
    map.toUInt(kSourceCountKey, m_Count);
    if (m_Count == 0)
        return;
    // A short stored array leaves the rest zero rather than unset.
    m_Data = NewElementArray(m_Type, m_Count);
    if (!m_Data)
        return;
    const std::size_t size = static_cast<std::size_t>(m_Count) * GetElementSize(m_Type);
    std::vector<char> bytes;
    if (map.toByteArray(kSourceArrayKey, bytes))
        std::memcpy(m_Data, bytes.data(), std::min(size, bytes.size()));
}

} // namespace Tessaline

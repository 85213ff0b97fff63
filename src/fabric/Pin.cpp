#include "fabric/Pin.h"

#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

constexpr const char* kAlphaKey = "fAlpha";
constexpr const char* kPositionKey = "v2PositionInPatternCoordinate";
constexpr const char* kVertexKey = "uiLocalPointIndex";
constexpr const char* kAttachedKey = "bAttached";
constexpr const char* kMeshKey = "uiColMeshIndex";
constexpr const char* kTriangleKey = "uiColMeshTriangleIndex";
constexpr const char* kABCKey = "v3ABC";
constexpr const char* kTriangleCountKey = "uiColMeshTriangleCount";
constexpr const char* kVertexCountKey = "uiColMeshVertexCount";
constexpr const char* kGroupKey = "uiGroupIndex";

} // namespace

Pin::Pin()
{
    Initialize();
}

Pin::Pin(float alpha, const vec2& position, unsigned int vertex, unsigned int group,
         unsigned int pattern)
{
    Initialize();
    m_Alpha = alpha;
    m_PositionInPattern = position;
    m_LocalPointIndex = vertex;
    m_GroupIndex = group;
    m_PatternID = pattern;
}

Pin::Pin(float alpha, unsigned int vertex, unsigned int group, unsigned int pattern)
    : Pin(alpha, vec2(), vertex, group, pattern)
{
}

Pin::Pin(const vec2& position, unsigned int vertex, unsigned int group, unsigned int pattern)
    : Pin(0.0f, position, vertex, group, pattern)
{
}

Pin::Pin(const TSVariantMap& map, unsigned int version, unsigned int& nextGroup,
         unsigned int pattern)
{
    Load(map, version, nextGroup);
    m_PatternID = pattern;
}

Pin::~Pin() = default;

void Pin::Initialize()
{
    SetNameByProperty(QStringLiteral("Pin"));
    SetElementType(ElementType::Pin);
    m_Alpha = 0.0f;
    m_PositionInPattern = vec2();
    m_LocalPointIndex = 0;
    m_bAttached = false;
    m_CollisionMeshIndex = 0;
    m_CollisionTriangleIndex = 0;
    m_ABC = vec3();
    m_CollisionTriangleCount = 0;
    m_CollisionVertexCount = 0;
    m_GroupIndex = 0;
    m_PatternID = 0;
    m_bActive = true;
}

void Pin::Attach(unsigned int mesh, unsigned int triangle, const vec3& abc,
                 unsigned int triangleCount, unsigned int vertexCount)
{
    m_bAttached = true;
    m_CollisionMeshIndex = mesh;
    m_CollisionTriangleIndex = triangle;
    m_ABC = abc;
    m_CollisionTriangleCount = triangleCount;
    m_CollisionVertexCount = vertexCount;
}

void Pin::Save(TSVariantMap& map)
{
    map.addKeyVal(kAlphaKey, m_Alpha);
    map.addKeyVal(kPositionKey, m_PositionInPattern);
    map.addKeyVal(kVertexKey, uint32_t(m_LocalPointIndex));
    map.addKeyVal(kAttachedKey, m_bAttached);
    map.addKeyVal(kMeshKey, uint32_t(m_CollisionMeshIndex));
    map.addKeyVal(kTriangleKey, uint32_t(m_CollisionTriangleIndex));
    map.addKeyVal(kABCKey, m_ABC);
    map.addKeyVal(kTriangleCountKey, uint32_t(m_CollisionTriangleCount));
    map.addKeyVal(kVertexCountKey, uint32_t(m_CollisionVertexCount));
    map.addKeyVal(kGroupKey, uint32_t(m_GroupIndex));
}

void Pin::Load(const TSVariantMap& map, unsigned int /*version*/, unsigned int& nextGroup)
{
    Initialize();
    map.toFloat(kAlphaKey, m_Alpha);
    map.toVec2(kPositionKey, m_PositionInPattern);
    map.toUInt(kVertexKey, m_LocalPointIndex);
    map.toBool(kAttachedKey, m_bAttached);
    map.toUInt(kMeshKey, m_CollisionMeshIndex);
    map.toUInt(kTriangleKey, m_CollisionTriangleIndex);
    map.toVec3(kABCKey, m_ABC);
    map.toUInt(kTriangleCountKey, m_CollisionTriangleCount);
    map.toUInt(kVertexCountKey, m_CollisionVertexCount);
    if (map.toUInt(kGroupKey, m_GroupIndex) && nextGroup <= m_GroupIndex)
        nextGroup = m_GroupIndex + 1;
}

} // namespace Tessaline

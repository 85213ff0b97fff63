#include "geometry2d/ParametricChalkPoint.h"

#include "core/system/Assertion.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "render/MatShape.h"

#include <GL/glew.h>

#include <cstdint>

namespace Tessaline {

namespace {

constexpr const char* kKeyChalkTriangle = "iTriIndex";
constexpr const char* kKeyChalkABC = "v3ABC";
// Chalk records before this file version hold 8 spare bytes after the triangle index.
constexpr unsigned int kChalkWithoutSpareVersion = 272;

bool ReadChalkABC(FILE* file, vec3& out)
{
    float abc[3];
    if (std::fread(abc, sizeof(float), 3, file) != 3)
        return false;
    out = vec3(abc[0], abc[1], abc[2]);
    return true;
}

} // namespace

ParametricChalkPoint::ParametricChalkPoint(Pattern* pattern, const vec2& position, int triangle,
                                           const vec3& barycentric, bool selected, int type)
    : Point(position, selected, type)
{
    Initialize();
    m_pPattern = pattern;
    m_TriangleIndex = triangle;
    m_ABC = barycentric;
    UpdateNormal();
}

ParametricChalkPoint::ParametricChalkPoint(Pattern* pattern, const vec2& position, int triangle,
                                           const vec3& barycentric, bool selected, int type,
                                           const std::vector<vec2>& grading)
    : Point(position, selected, type, grading)
{
    Initialize();
    m_pPattern = pattern;
    m_TriangleIndex = triangle;
    m_ABC = barycentric;
    UpdateNormal();
}

ParametricChalkPoint::ParametricChalkPoint(FILE* file, unsigned int version, Pattern* pattern,
                                           bool legacy)
{
    Initialize();
    if (legacy) {
        m_bLoadedWhole = Point::Load(file, version, pattern);
        m_pPattern = pattern;
    } else {
        m_bLoadedWhole = Load(file, version, pattern);
    }
}

ParametricChalkPoint::ParametricChalkPoint(const TSVariantMap& map, unsigned int version,
                                           Pattern* pattern, bool /*unused*/)
{
    Initialize();
    Load(map, version, pattern);
}

ParametricChalkPoint::ParametricChalkPoint(FILE* file, unsigned int version,
                                           const PatternList& patterns, unsigned int base)
{
    Initialize();
    m_bLoadedWhole = Load(file, version, patterns, base);
}

ParametricChalkPoint::ParametricChalkPoint(const ParametricChalkPoint& other) : Point()
{
    Initialize();
    *this = other;
}

ParametricChalkPoint& ParametricChalkPoint::operator=(const ParametricChalkPoint& other)
{
    if (this == &other)
        return *this;
    Point::operator=(other);
    m_pPattern = other.m_pPattern;
    m_TriangleIndex = other.m_TriangleIndex;
    m_ABC = other.m_ABC;
    return *this;
}

ParametricChalkPoint::~ParametricChalkPoint() = default;

void ParametricChalkPoint::Initialize()
{
    m_TriangleIndex = -1;
    m_ABC = vec3(0.0f, 0.0f, 0.0f);
    m_pPattern = nullptr;
}

void ParametricChalkPoint::SetPattern(Pattern* pattern)
{
    if (pattern)
        m_pPattern = pattern;
}

void ParametricChalkPoint::UpdateNormal()
{
    tsAssert(m_pPattern != nullptr, __FILE__, __LINE__);
    if (!m_pPattern || m_TriangleIndex < 0 ||
        unsigned(m_TriangleIndex) >= m_pPattern->GetTriangleCount2D() ||
        !m_pPattern->IsValidTriangle3D(unsigned(m_TriangleIndex)))
        return;
    const unsigned int* corners =
        m_pPattern->GetTriangleToVertexIndex3D() + 3 * unsigned(m_TriangleIndex);
    const vec3* positions = m_pPattern->GetPosition3DArray();
    vec3 normal =
        vec3::triangleCross(positions[corners[0]], positions[corners[1]], positions[corners[2]]);
    normal.normalize();
    m_NormalOffset = normal * 0.5f;
}

void ParametricChalkPoint::UpdateBarycentricCoord(mat3& toMesh)
{
    if (!m_pPattern)
        return;
    const vec2 onMesh = toMesh * GetPosition();
    m_pPattern->GetTriangleAndABC(onMesh, m_TriangleIndex, m_ABC);
    UpdateNormal();
}

void ParametricChalkPoint::UpdateLocalPosition(const mat3& toLocal)
{
    if (!m_pPattern || m_TriangleIndex < 0 ||
        unsigned(m_TriangleIndex) >= m_pPattern->GetTriangleCount2D())
        return;
    const unsigned int* corners =
        m_pPattern->GetTriangleToVertexIndex2D() + 3 * unsigned(m_TriangleIndex);
    const vec2* positions = m_pPattern->GetPosition2DArray();
    const vec2 local = positions[corners[0]] * m_ABC.x + positions[corners[1]] * m_ABC.y +
                       positions[corners[2]] * m_ABC.z;
    SetPosition(toLocal * local, false);
    UpdateNormal();
}

bool ParametricChalkPoint::IsVisible() const
{
    if (!m_pPattern)
        return false;
    const MatShape* shape = m_pPattern->GetMatShape();
    return shape && shape->IsVisible() && m_TriangleIndex >= 0 &&
           unsigned(m_TriangleIndex) < m_pPattern->GetTriangleCount3D();
}

vec2 ParametricChalkPoint::GetWorldPosition2D() const
{
    tsAssert(m_pPattern != nullptr, __FILE__, __LINE__);
    if (!m_pPattern)
        return GetPosition();
    return m_pPattern->GetLtoW() * GetPosition();
}

vec3 ParametricChalkPoint::GetWorldPosition3D() const
{
    if (!m_pPattern || m_TriangleIndex < 0)
        return m_NormalOffset;
    return m_pPattern->GetPosition3D(unsigned(m_TriangleIndex), m_ABC) + m_NormalOffset;
}

void ParametricChalkPoint::Render2D() const
{
    if (!m_pPattern)
        return;
    const vec2 world = GetWorldPosition2D();
    const float xy[2] = {world.x, world.y};
    glVertex2fv(xy);
}

void ParametricChalkPoint::Render3D() const
{
    if (!m_pPattern)
        return;
    const vec3 lifted = GetWorldPosition3D() + m_NormalOffset;
    const float xyz[3] = {lifted.x, lifted.y, lifted.z};
    glVertex3fv(xyz);
}

void ParametricChalkPoint::Save(TSVariantMap& map)
{
    Point::Save(map);
    map.addKeyVal(kKeyChalkTriangle, uint32_t(m_TriangleIndex));
    map.addKeyVal(kKeyChalkABC, m_ABC);
}

void ParametricChalkPoint::Load(const TSVariantMap& map, unsigned int version, Pattern* pattern)
{
    Point::Load(map, version, pattern);
    m_pPattern = pattern;
    // The record writes the index unsigned (-1 as 4294967295); a signed entry is taken as
    // it stands.
    int32_t triangle = 0;
    uint32_t stored = 0;
    if (map.toInt(kKeyChalkTriangle, triangle))
        m_TriangleIndex = triangle;
    else if (map.toUInt(kKeyChalkTriangle, stored))
        m_TriangleIndex = int32_t(stored);
    map.toVec3(kKeyChalkABC, m_ABC);
    UpdateNormal();
}

bool ParametricChalkPoint::Save(FILE* file)
{
    const int32_t triangle = m_TriangleIndex;
    const float abc[3] = {m_ABC.x, m_ABC.y, m_ABC.z};
    return Point::Save(file) && std::fwrite(&triangle, sizeof(triangle), 1, file) == 1 &&
           std::fwrite(abc, sizeof(float), 3, file) == 3;
}

bool ParametricChalkPoint::LoadAnchor(FILE* file, unsigned int version)
{
    int32_t triangle = -1;
    if (std::fread(&triangle, sizeof(triangle), 1, file) != 1)
        return false;
    if (version < kChalkWithoutSpareVersion) {
        unsigned char spare[8];
        if (std::fread(spare, 1, sizeof(spare), file) != sizeof(spare))
            return false;
    }
    vec3 abc;
    if (!ReadChalkABC(file, abc))
        return false;
    m_TriangleIndex = triangle;
    m_ABC = abc;
    return true;
}

bool ParametricChalkPoint::Load(FILE* file, unsigned int version, Pattern* pattern)
{
    const bool whole = Point::Load(file, version, pattern) && LoadAnchor(file, version);
    m_pPattern = pattern;
    UpdateNormal();
    return whole;
}

bool ParametricChalkPoint::Load(FILE* file, unsigned int version, const PatternList& patterns,
                                unsigned int base)
{
    if (!Point::Load(file, version, nullptr))
        return false;
    uint32_t index = 0;
    if (std::fread(&index, sizeof(index), 1, file) != 1)
        return false;
    if (!patterns.empty()) {
        const size_t wanted = size_t(base) + index;
        m_pPattern = patterns[wanted < patterns.size() ? wanted : patterns.size() - 1];
    }
    if (!LoadAnchor(file, version))
        return false;
    UpdateNormal();
    return true;
}

} // namespace Tessaline

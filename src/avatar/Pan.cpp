#include "avatar/Pan.h"

#include "core/system/Assertion.h"
#include "core/text/StringIO.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kDefaultRadius = 50.0f;
constexpr float kDefaultHeight = 1000.0f;
constexpr int kProfileSegments = 50;
constexpr float kProfileStep = 0.12566371f; // 2 pi / 50
constexpr float kQuarterTurn = 1.5707964f;
// The spiral of a wrap moves a point this far inward per perimeter of arc.
constexpr float kSpiralStepPerPerimeter = 10.0f;
const char* const kPanAssertFile = "Pan";
// The text record of the pan files before version 3 ends its pans with this separator.
constexpr char kTextSeparator[] = "|^^|";

bool PutFloats(FILE* file, const float* values, std::size_t count)
{
    return std::fwrite(values, sizeof(float), count, file) == count;
}

bool GetFloats(FILE* file, float* values, std::size_t count)
{
    return std::fread(values, sizeof(float), count, file) == count;
}

bool ReadTextMatrix(FILE* file, mat4& matrix)
{
    for (float& value : matrix.m) {
        if (std::fscanf(file, "%f ", &value) != 1)
            return false;
    }
    return true;
}

vec3 Column(const mat4& matrix, int column)
{
    return vec3(matrix(0, column), matrix(1, column), matrix(2, column));
}

} // namespace

Pan::Pan()
{
    Initialize();
}

Pan::~Pan() = default;

void Pan::Initialize()
{
    SetElementType(ElementType::Pan);
    SetName(QStringLiteral("Pan"));
    m_RadiusX = kDefaultRadius;
    m_RadiusZ = kDefaultRadius;
    m_Height = kDefaultHeight;
    m_bMirrored = false;
    SetVisible(true);
    m_BaseMatrix = mat4();
    m_OffsetMatrix = mat4();
    UpdateCylinderMesh();
}

void Pan::SetRadiusX(float radius)
{
    m_RadiusX = radius;
    UpdateCylinderMesh();
}

void Pan::SetRadiusZ(float radius)
{
    m_RadiusZ = radius;
    UpdateCylinderMesh();
}

void Pan::UpdateCylinderMesh()
{
    m_ProfilePoints.clear();
    m_ArcLength.clear();
    float angle = kQuarterTurn;
    for (int k = 0; k < kProfileSegments; ++k) {
        m_ProfilePoints.emplace_back(m_RadiusX * std::cos(angle), m_RadiusZ * std::sin(angle));
        angle += kProfileStep;
    }
    // The loop closes on the first point, on local +z.
    m_ProfilePoints.emplace_back(0.0f, m_RadiusZ);
    m_ArcLength.push_back(0.0f);
    for (std::size_t i = 1; i < m_ProfilePoints.size(); ++i)
        m_ArcLength.push_back(m_ArcLength.back() +
                              (m_ProfilePoints[i] - m_ProfilePoints[i - 1]).norm());
}

void Pan::UpdateBaseMatrix(const vec3& p0, const vec3& p1, const vec3& up)
{
    vec3 y = p1 - p0;
    y.normalize();
    vec3 x = cross(y, up);
    x.normalize();
    vec3 z = cross(x, y);
    z.normalize();
    const vec3 centre = (p0 + p1) * 0.5f;
    m_BaseMatrix = mat4();
    const vec3 columns[] = {x, y, z, centre};
    for (int c = 0; c < 4; ++c) {
        m_BaseMatrix(0, c) = columns[c].x;
        m_BaseMatrix(1, c) = columns[c].y;
        m_BaseMatrix(2, c) = columns[c].z;
    }
}

void Pan::AttachToJoint(bool resetOffset, const JointMap& joints)
{
    if (m_JointName0 == m_JointName1)
        return;
    if (m_JointName0.isEmpty() || m_JointName1.isEmpty()) {
        m_BaseMatrix = mat4();
        return;
    }
    const auto first = joints.find(m_JointName0);
    const auto second = joints.find(m_JointName1);
    if (first == joints.end() || second == joints.end() || !first->second || !second->second)
        return;
    const vec3 p0 = first->second->GetTranslationInWorld();
    const vec3 p1 = second->second->GetTranslationInWorld();
    vec3 up = Column(first->second->GetLocalToWorldMatrix(), 1);
    up.normalize();
    UpdateBaseMatrix(p0, p1, up);
    if (resetOffset) {
        m_OffsetMatrix = mat4();
        m_Height = (p1 - p0).norm();
    }
    SetMatrix(m_BaseMatrix * m_OffsetMatrix);
}

vec3 Pan::GetTFCenter()
{
    return Column(GetMatrix(), 3);
}

float Pan::GetBoundingSphereRadius()
{
    return std::max({m_RadiusZ, m_RadiusX, m_Height * 0.5f});
}

bool Pan::Save(FILE* file)
{
    if (!file)
        return false;
    const std::int32_t reservedInt = 0;
    const float reservedFloat = 1.0f;
    const float size[] = {m_Height, m_RadiusX, m_RadiusZ, reservedFloat};
    return WriteString(file, GetName()) && WriteString(file, m_JointName0) &&
           WriteString(file, m_JointName1) && PutFloats(file, m_OffsetMatrix.m, 16) &&
           PutFloats(file, GetMatrix().m, 16) &&
           std::fwrite(&reservedInt, sizeof reservedInt, 1, file) == 1 && PutFloats(file, size, 4);
}

bool Pan::LoadBinary(FILE* file)
{
    QString name;
    mat4 matrix;
    std::int32_t reservedInt = 0;
    float size[4] = {};
    if (!ReadString(file, name) || !ReadString(file, m_JointName0) ||
        !ReadString(file, m_JointName1) || !GetFloats(file, m_OffsetMatrix.m, 16) ||
        !GetFloats(file, matrix.m, 16) ||
        std::fread(&reservedInt, sizeof reservedInt, 1, file) != 1 || !GetFloats(file, size, 4))
        return false;
    SetName(name);
    SetMatrix(matrix);
    m_Height = size[0];
    m_RadiusX = size[1];
    m_RadiusZ = size[2];
    return true;
}

bool Pan::LoadText(FILE* file, unsigned int version)
{
    QString name;
    GetString(file, name);
    GetString(file, m_JointName0);
    GetString(file, m_JointName1);
    SetName(name);
    mat4 matrix;
    if (!ReadTextMatrix(file, m_OffsetMatrix) || !ReadTextMatrix(file, matrix))
        return false;
    SetMatrix(matrix);
    int reservedInt = 0;
    float reservedFloat = 0.0f;
    if (std::fscanf(file, "%d %f %f %f %f", &reservedInt, &m_Height, &m_RadiusX, &m_RadiusZ,
                    &reservedFloat) != 5)
        return false;
    if (version == 1)
        return std::fscanf(file, "%d", &reservedInt) == 1;
    char separator[sizeof kTextSeparator] = {};
    return std::fscanf(file, " %4c", separator) == 1 && QByteArray(separator) == kTextSeparator;
}

bool Pan::Load(FILE* file, unsigned int version, const JointMap& joints)
{
    if (!file)
        return false;
    const bool read = version > 2 ? LoadBinary(file) : LoadText(file, version);
    AttachToJoint(false, joints);
    UpdateCylinderMesh();
    return read;
}

vec2 Pan::GetLengthCoordFromNormalized(const vec2& normalized) const
{
    return vec2(GetPerimeter() * normalized.x, m_Height * normalized.y);
}

bool Pan::GetProfilePosition(const vec2& coord, vec3& local) const
{
    if (m_ArcLength.size() != m_ProfilePoints.size() || m_ArcLength.size() < 2)
        return false;
    const float perimeter = m_ArcLength.back();
    const float s = coord.x;
    const float a =
        perimeter > 0.0f ? std::fabs(s) - std::trunc(std::fabs(s) / perimeter) * perimeter : 0.0f;
    const float c = std::min(std::max(s > 0.0f ? perimeter - a : a, 0.0f), perimeter);
    for (std::size_t i = 1; i < m_ArcLength.size(); ++i) {
        if (!(m_ArcLength[i - 1] <= c && c <= m_ArcLength[i]))
            continue;
        const float span = m_ArcLength[i] - m_ArcLength[i - 1];
        const float t = span > 0.0f ? (c - m_ArcLength[i - 1]) / span : 0.0f;
        const vec2 p = m_ProfilePoints[i - 1] * (1.0f - t) + m_ProfilePoints[i] * t;
        local = vec3(p.x, coord.y, p.y);
        return true;
    }
    return false;
}

mat4 Pan::GetSurfaceMatrix(const vec2& coord) const
{
    const mat4& matrix = GetMatrix();
    vec3 local;
    const vec3 q = GetProfilePosition(coord, local) ? matrix * local : vec3(0, 0, 0);
    vec3 axis(matrix(0, 1), matrix(1, 1), matrix(2, 1));
    axis.normalize();
    const vec3 origin(matrix(0, 3), matrix(1, 3), matrix(2, 3));
    const vec3 v = q - origin;
    vec3 normal = v - axis * dot(v, axis);
    normal.normalize();
    vec3 tangent = cross(axis, normal);
    tangent.normalize();
    mat4 frame;
    const vec3 columns[] = {tangent, axis, normal, q};
    for (int c = 0; c < 4; ++c) {
        frame(0, c) = columns[c].x;
        frame(1, c) = columns[c].y;
        frame(2, c) = columns[c].z;
    }
    return frame;
}

vec3 Pan::GetPosition3D(const vec2& coord, unsigned int, float reference) const
{
    vec3 local;
    const bool found = GetProfilePosition(coord, local);
    tsAssert(found, kPanAssertFile, __LINE__);
    if (!found)
        return vec3(0, 0, 0);
    const float perimeter = GetPerimeter();
    const float inward = perimeter > 0.0f
                             ? -kSpiralStepPerPerimeter * std::fabs(coord.x - reference) / perimeter
                             : 0.0f;
    const float radius = std::sqrt(local.x * local.x + local.z * local.z);
    if (radius + inward > 0.0f) {
        local.x += local.x / radius * inward;
        local.z += local.z / radius * inward;
    } else {
        local.x = 0.0f;
        local.z = 0.0f;
    }
    return GetMatrix() * local;
}

} // namespace Tessaline

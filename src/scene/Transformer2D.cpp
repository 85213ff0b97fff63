#include "scene/Transformer2D.h"

#include "core/geometry/Geometry2DUtility.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/TSVariantMap.h"

#include <cstring>

namespace Tessaline {

namespace {

constexpr const char* kMatrixKey = "m3Matrix";
// The first file version whose record holds the raw matrix rather than a text line.
constexpr unsigned int kBinaryMatrixVersion = 50;
constexpr std::size_t kMatrixBytes = sizeof(mat3);

// Degrees to radians in single precision, as every 2D turn takes them.
float ToRadians(float degrees)
{
    return degrees * 3.14159265358979323846f / 180.0f;
}

mat3 TranslationMatrix2D(const vec2& t)
{
    mat3 m;
    m[6] = t.x;
    m[7] = t.y;
    return m;
}

mat3 RotationMatrix2D(float degrees)
{
    mat3 m;
    m.set_rot(ToRadians(degrees), vec3(0.0f, 0.0f, 1.0f));
    return m;
}

// T(pivot) * transform * T(-pivot): the transform about a world point.
mat3 AboutPivot(const mat3& transform, const vec2& pivot)
{
    return TranslationMatrix2D(pivot) * transform * TranslationMatrix2D(-pivot);
}

} // namespace

Transformer2D::Transformer2D()
{
    Initialize();
}

Transformer2D::~Transformer2D()
{
    Clear();
}

void Transformer2D::Initialize()
{
    m_Matrix.setIdentity();
}

void Transformer2D::Clear() {}

void Transformer2D::ReflectShapeModification() {}

// ---- Matrices ----

mat3 Transformer2D::GetLtoW() const
{
    if (const auto* parent = dynamic_cast<const Transformer2D*>(GetParent()))
        return parent->GetLtoW() * m_Matrix;
    return m_Matrix;
}

mat3 Transformer2D::GetWtoL() const
{
    const mat3 l = GetLtoW();
    const float d = l[0] * l[4] - l[3] * l[1];
    mat3 r;
    r[0] = l[4] / d;
    r[1] = -l[1] / d;
    r[3] = -l[3] / d;
    r[4] = l[0] / d;
    r[6] = -(r[0] * l[6] + r[3] * l[7]);
    r[7] = -(r[1] * l[6] + r[4] * l[7]);
    r[2] = r[5] = 0.0f;
    r[8] = 1.0f;
    return r;
}

float Transformer2D::GetAngleAtWorld() const
{
    vec2 yAxis = GetLtoW().multDir(vec2(0.0f, 1.0f));
    yAxis.normalize();
    // The direction angle is in [0, 360), so the result lies in [-90, 270).
    return GetAngle(yAxis) - 90.0f;
}

mat3 Transformer2D::GetPureLtoWRotationMatrix() const
{
    mat3 rotation;
    GetLtoW().get_rot().ToMatrix(rotation);
    return rotation;
}

mat3 Transformer2D::GetPureWtoLRotationMatrix() const
{
    return invert(GetPureLtoWRotationMatrix());
}

mat3 Transformer2D::GetParentWtoL() const
{
    if (const auto* parent = dynamic_cast<const Transformer2D*>(GetParent()))
        return parent->GetWtoL();
    return mat3();
}

void Transformer2D::SetWorldMatrix(const mat3& world)
{
    m_Matrix = GetParentWtoL() * world;
}

// ---- World-space edits ----

void Transformer2D::Translate(const vec2& displacement)
{
    SetWorldMatrix(TranslationMatrix2D(displacement) * GetLtoW());
}

void Transformer2D::Rotate(float degrees, const vec2& pivot)
{
    SetWorldMatrix(AboutPivot(RotationMatrix2D(degrees), pivot) * GetLtoW());
}

void Transformer2D::Rotate(float degrees)
{
    const mat3 world = GetLtoW();
    Rotate(degrees, vec2(world[6], world[7]));
}

void Transformer2D::Scale(const vec2& factors, const vec2& pivot)
{
    mat3 scale;
    scale[0] = factors.x;
    scale[4] = factors.y;
    SetWorldMatrix(AboutPivot(scale, pivot) * GetLtoW());
}

void Transformer2D::SetTranslation(const vec2& translation)
{
    m_Matrix[6] = translation.x;
    m_Matrix[7] = translation.y;
}

void Transformer2D::CloningTransform2DFrom(const Transformer2D& other)
{
    m_Matrix = other.m_Matrix;
}

bool Transformer2D::IsScalingTFType(const TransformType& type)
{
    return IsScalingHandleTransform(type);
}

// ---- Drawing ----

void Transformer2D::RenderBR(Camera* camera)
{
    for (Transformer* child : GetChildren()) {
        if (auto* child2D = dynamic_cast<Transformer2D*>(child))
            child2D->RenderBR(camera);
    }
}

void Transformer2D::RenderBR_QT(QPainter* painter, Camera* camera)
{
    for (Transformer* child : GetChildren()) {
        if (auto* child2D = dynamic_cast<Transformer2D*>(child))
            child2D->RenderBR_QT(painter, camera);
    }
}

// ---- Saving and loading ----

void Transformer2D::Save(TSVariantMap& map)
{
    map.addKeyVal(kMatrixKey, TSVariant(m_Matrix));
}

void Transformer2D::Load(const TSVariantMap& map, unsigned int)
{
    map.toMat3(kMatrixKey, m_Matrix);
}

void Transformer2D::ReplacePB(const TSVariantMap& map)
{
    map.toMat3(kMatrixKey, m_Matrix);
}

bool Transformer2D::Save(FILE* file)
{
    const std::size_t bytes = kMatrixBytes;
    return std::fwrite(m_Matrix.data(), 1, bytes, file) == bytes;
}

bool Transformer2D::Load(FILE* file, unsigned int version)
{
    if (version >= kBinaryMatrixVersion) {
        float values[9];
        if (std::fread(values, 1, kMatrixBytes, file) != kMatrixBytes)
            return false;
        m_Matrix = mat3(values);
        return true;
    }
    // The first row (elements 0, 3, 6), then the second (1, 4, 7).
    float row[6];
    if (std::fscanf(file, "Transformer: %f %f %f %f %f %f\n", &row[0], &row[1], &row[2], &row[3],
                    &row[4], &row[5]) != 6)
        return false;
    mat3 matrix;
    matrix[0] = row[0];
    matrix[3] = row[1];
    matrix[6] = row[2];
    matrix[1] = row[3];
    matrix[4] = row[4];
    matrix[7] = row[5];
    m_Matrix = matrix;
    return true;
}

} // namespace Tessaline

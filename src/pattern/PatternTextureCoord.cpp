// How a pattern maps its fabric's texture: the matrices between texture coordinates and the
// 2D mesh or the render meshes, the texture coordinates of the 2D mesh and the first
// placement of a newly assigned texture.
#include "pattern/Pattern.h"

#include "core/geometry/Geometry2DUtility.h"
#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "material/FaceMaterial.h"
#include "material/Texture.h"

#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kTextureCoordAssertFile = "Pattern";
constexpr float kDegreesToRadians = 3.1415927f / 180.0f;

// The texture's angle on the face (degrees) and its size; 0 and (1, 1) without fabric or
// face material.
float FaceTextureAngle(const Fabric* fabric, const MaterialFaceType& face)
{
    const FaceMaterial* material = fabric ? fabric->GetConstMaterial(face) : nullptr;
    return material ? material->GetTextureAngle() : 0.0f;
}

vec2 FaceTextureSize(const Fabric* fabric, const MaterialFaceType& face,
                     TextureType type = TEXTURE_TYPE_BASE_COLOR)
{
    const FaceMaterial* material = fabric ? fabric->GetConstMaterial(face) : nullptr;
    return material ? material->GetTextureSize(type) : vec2(1.0f, 1.0f);
}

// The rotation by degrees, counter-clockwise.
vec2 Rotated(const vec2& v, float degrees)
{
    const float c = std::cos(degrees * kDegreesToRadians);
    const float s = std::sin(degrees * kDegreesToRadians);
    return vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

// T(origin) R(degrees) S(size): texture (u, v) to origin + R (u w, v h).
mat3 TexturePlacement(float degrees, const vec2& origin, const vec2& size)
{
    const vec2 u = Rotated(vec2(size.x, 0.0f), degrees);
    const vec2 v = Rotated(vec2(0.0f, size.y), degrees);
    const float columns[9] = {u.x, u.y, 0.0f, v.x, v.y, 0.0f, origin.x, origin.y, 1.0f};
    return mat3(columns);
}

mat3 InverseOrIdentity(mat3 m)
{
    return m.invert() ? m : mat3::Identity();
}

} // namespace

mat3 Pattern::GetInvTexTransformMatrixForPattern(const MaterialFaceType& face)
{
    return GetConstInvTexTranfMatrixForPattern(face);
}

mat3 Pattern::GetConstInvTexTranfMatrixForPattern(const MaterialFaceType& face) const
{
    if (GetVertexCount2D() == 0)
        return mat3::Identity();
    const std::shared_ptr<const Fabric> fabric = GetConstFabric();
    const float angle =
        GetNormalizeAngle(GetAngleAtWorld() + GetNormalizeAngle(GetConstGrainLineAngle()) +
                          FaceTextureAngle(fabric.get(), face));
    const vec2 origin = GetLtoW() * GetConstGrainLineTranslation();
    return InverseOrIdentity(TexturePlacement(angle, origin, FaceTextureSize(fabric.get(), face)));
}

mat3 Pattern::GetInvTexTransformMatrixForMatMesh(const MaterialFaceType& face)
{
    const std::shared_ptr<const Fabric> fabric = GetConstFabric();
    const float angle = GetNormalizeAngle(GetNormalizeAngle(GetConstGrainLineAngle()) +
                                          FaceTextureAngle(fabric.get(), face));
    const vec2 origin =
        GetInverseShapeWorldRotationAndTranslation() * (GetLtoW() * GetConstGrainLineTranslation());
    return InverseOrIdentity(TexturePlacement(angle, origin, FaceTextureSize(fabric.get(), face)));
}

vec2* Pattern::ComputeTextureCoord(const MaterialFaceType& face)
{
    const unsigned count = GetVertexCount2D();
    if (count == 0)
        return nullptr;
    auto* coordinates = new vec2[count];
    if (GetTriangleCount2D() == 0)
        return coordinates;
    const mat3 toTexture = GetInvTexTransformMatrixForPattern(face);
    const vec2* positions = GetPosition2DArray();
    for (unsigned i = 0; i < count; ++i)
        coordinates[i] = toTexture * positions[i];
    return coordinates;
}

void Pattern::SetTextureInitInfo(const MaterialFaceType& face, Texture* texture)
{
    const std::shared_ptr<Fabric> fabric = GetFabric();
    tsAssert(fabric != nullptr, kTextureCoordAssertFile, __LINE__);
    if (!fabric || !texture)
        return;
    const TextureType type = texture->GetTextureType();
    if (FaceMaterial* material = fabric->GetMaterial(face))
        material->SetTextureSize(texture->GetRealSize(), type);
    if (face != MATERIAL_FACE_FRONT) {
        const FaceMaterial* front = fabric->GetConstMaterial(MATERIAL_FACE_FRONT);
        const Texture* shown = front ? front->GetTexture(type) : nullptr;
        if (shown && shown->GetImage())
            return;
    }
    const vec2 corner =
        Rotated(-0.5f * FaceTextureSize(fabric.get(), face, type), GetAngleAtWorld()) +
        GetCenterForTextureLoading();
    SetGrainLineTranslation(GetWtoL() * corner);
}

} // namespace Tessaline

// The texture placement of a fabric-bearing shape as the renderers read it: the origin and
// the angle of the current colourway's grain line, and the frame of the shape's world
// rotation and translation in which a pattern's textures are placed.
#include "fabric/FabricShape2D.h"

#include "core/geometry/Geometry2DUtility.h"

#include <cmath>

namespace Tessaline {

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;

} // namespace

vec2 FabricShape2D::GetSignedTexTranslation() const
{
    return IsButtonStyle() ? GetConstGrainLineTranslation(0) : GetConstGrainLineTranslation();
}

void FabricShape2D::SetSignedTexTranslation(const vec2& translation)
{
    if (IsButtonStyle())
        SetGrainLineTranslation(0, translation);
    else
        SetGrainLineTranslation(translation);
}

float FabricShape2D::GetLocalGrainAngle(const MaterialFaceType&) const
{
    return GetNormalizeAngle(GetSignedTexAngle());
}

mat3 FabricShape2D::GetInverseShapeWorldRotationAndTranslation() const
{
    // (R(a), c) inverted in closed form: R(-a) and -R(-a) c.
    const mat3 toWorld = GetLtoW();
    const float radians = GetAngleAtWorld() * kRadiansPerDegree;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float cx = toWorld(0, 2);
    const float cy = toWorld(1, 2);
    const float columns[9] = {cosine,
                              -sine,
                              0.0f,
                              sine,
                              cosine,
                              0.0f,
                              -(cosine * cx + sine * cy),
                              sine * cx - cosine * cy,
                              1.0f};
    return mat3(columns);
}

} // namespace Tessaline

#include "scenegraph/EnvironmentLight.h"

#include "core/gl/GLDrawingPrimitives.h"

namespace Tessaline {

namespace {

constexpr float kEnvironmentMarkerRadius = 100.0f;
constexpr unsigned kEnvironmentMarkerSlices = 20;

} // namespace

EnvironmentLight::EnvironmentLight(float intensity, float radians)
    : m_Intensity(intensity), m_Angle(radians)
{
    SetUse(false);
}

EnvironmentLight::~EnvironmentLight() = default;

QString EnvironmentLight::GetLightType() const
{
    return QStringLiteral("Environment Light");
}

void EnvironmentLight::DrawMarkerShape() const
{
    DrawSphere(kEnvironmentMarkerRadius, kEnvironmentMarkerSlices, kEnvironmentMarkerSlices, true);
}

} // namespace Tessaline

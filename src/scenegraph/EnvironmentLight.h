#pragma once
// The image-based light of the 3D window: its intensity scales and its angle (radians)
// turns the environment maps in the scene program. It takes no part in the GL lights (its
// use flag is clear) and shows as a sphere.

#include "scenegraph/Light.h"

namespace Tessaline {

class EnvironmentLight : public Light {
  public:
    EnvironmentLight(float intensity, float radians);
    ~EnvironmentLight() override;

    QString GetLightType() const override;
    void SetIntensity(float intensity) override { m_Intensity = intensity; }
    void SetAngle(float radians) override { m_Angle = radians; }
    float GetIntensity() const override { return m_Intensity; }
    float GetAngle() const override { return m_Angle; }

  protected:
    void DrawMarkerShape() const override;

  private:
    float m_Intensity = 1.0f;
    float m_Angle = 0.0f;
};

} // namespace Tessaline

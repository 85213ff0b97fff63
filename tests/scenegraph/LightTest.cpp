#include "scenegraph/EnvironmentLight.h"
#include "scenegraph/Light.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Tessaline::EnvironmentLight;
using Tessaline::Light;

constexpr float kTolerance = 1e-5f;

void ExpectColumn(const Light& light, int column, float x, float y, float z, const char* what)
{
    const mat4& m = light.GetMatrix();
    EXPECT_NEAR(m[4 * column], x, kTolerance) << what;
    EXPECT_NEAR(m[4 * column + 1], y, kTolerance) << what;
    EXPECT_NEAR(m[4 * column + 2], z, kTolerance) << what;
}

Light MakeLight(const vec4& posDir, bool castShadow = false)
{
    const vec4 grey(0.5f, 0.5f, 0.5f, 1.0f);
    return Light(posDir, vec4(0.1f, 0.1f, 0.1f, 1.0f), grey, vec4(0.2f, 0.2f, 0.2f, 1.0f), false,
                 castShadow);
}

TEST(LightTest, DirectionalLightsGetAnOrthonormalFrameAroundTheirDirection)
{
    // Away from the x axis the frame is taken from it; along it, from the y axis.
    const Light up = MakeLight(vec4(0.0f, 1.0f, 0.0f, 0.0f));
    ExpectColumn(up, 0, 1.0f, 0.0f, 0.0f, "f of (0, 1, 0)");
    ExpectColumn(up, 1, 0.0f, 0.0f, -1.0f, "g of (0, 1, 0)");
    ExpectColumn(up, 2, 0.0f, 1.0f, 0.0f, "e of (0, 1, 0)");
    const Light side = MakeLight(vec4(1.0f, 0.0f, 0.0f, 0.0f));
    ExpectColumn(side, 0, 0.0f, 0.0f, -1.0f, "f of (1, 0, 0)");
    ExpectColumn(side, 1, 0.0f, 1.0f, 0.0f, "g of (1, 0, 0)");
    ExpectColumn(side, 2, 1.0f, 0.0f, 0.0f, "e of (1, 0, 0)");

    const Light preset = MakeLight(vec4(1500.0f, 3000.0f, 1500.0f, 0.0f), true);
    const vec4 direction = preset.GetPosDir();
    EXPECT_FLOAT_EQ(direction.w, 0.0f);
    EXPECT_NEAR(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z,
                1.0f, kTolerance);
    EXPECT_NEAR(direction.y / direction.x, 2.0f, kTolerance);
    EXPECT_FLOAT_EQ(preset.GetPosition().y, 3000.0f);
    EXPECT_TRUE(preset.IsDirectional());
    EXPECT_TRUE(preset.IsLightShadow());
    EXPECT_TRUE(preset.IsUse());
    EXPECT_EQ(preset.GetLightType(), QStringLiteral("Directional Light"));
    // Only the diffuse colour is kept.
    EXPECT_FLOAT_EQ(preset.GetColor().GetR(), 0.5f);
    EXPECT_EQ(preset.GetColor().GetName(), QStringLiteral("Light Color"));
}

TEST(LightTest, PointLightsReportTheirRoundedPosition)
{
    const Light point = MakeLight(vec4(1500.4f, 3000.6f, -2.2f, 1.0f));
    EXPECT_FALSE(point.IsDirectional());
    EXPECT_EQ(point.GetLightType(), QStringLiteral("Point Light"));
    EXPECT_EQ(point.GetLightPosition(), QStringLiteral("1500, 3001, -2"));
    const vec4 posDir = point.GetPosDir();
    EXPECT_FLOAT_EQ(posDir.x, 1500.4f);
    EXPECT_FLOAT_EQ(posDir.w, 1.0f);
    // A point light keeps the identity frame.
    ExpectColumn(point, 2, 0.0f, 0.0f, 1.0f, "point light frame");
}

TEST(LightTest, ALightTurnsAboutItsOwnPosition)
{
    Light light = MakeLight(vec4(0.0f, 0.0f, 1.0f, 0.0f));
    light.SetTranslationInLocal(vec3(100.0f, 200.0f, 300.0f));
    light.Rotate(vec3(0.0f, 1.0f, 0.0f), static_cast<float>(M_PI / 2.0), vec3(5000.0f, 0.0f, 0.0f),
                 false);
    const vec3 position = light.GetPosition();
    EXPECT_NEAR(position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(position.y, 200.0f, 1e-3f);
    EXPECT_NEAR(position.z, 300.0f, 1e-3f);
    // The direction +z turns a quarter about +y into +x.
    const vec4 direction = light.GetPosDir();
    EXPECT_NEAR(direction.x, 1.0f, kTolerance);
    EXPECT_NEAR(direction.z, 0.0f, kTolerance);
}

TEST(LightTest, OnlyTheEnvironmentLightKeepsIntensityAndAngle)
{
    Light plain;
    plain.SetIntensity(3.0f);
    plain.SetAngle(1.0f);
    EXPECT_FLOAT_EQ(plain.GetIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(plain.GetAngle(), 0.0f);
    EXPECT_TRUE(plain.IsUse());
    EXPECT_FLOAT_EQ(plain.GetColor().GetG(), 1.0f);

    EnvironmentLight environment(0.8f, 0.25f);
    EXPECT_FLOAT_EQ(environment.GetIntensity(), 0.8f);
    EXPECT_FLOAT_EQ(environment.GetAngle(), 0.25f);
    environment.SetAngle(1.5f);
    EXPECT_FLOAT_EQ(environment.GetAngle(), 1.5f);
    EXPECT_FALSE(environment.IsUse());
    EXPECT_EQ(environment.GetLightType(), QStringLiteral("Environment Light"));
    EXPECT_EQ(environment.GetName(), QStringLiteral("Light"));
    EXPECT_EQ(environment.GetElementType(), Tessaline::ElementType::Light);
}

} // namespace

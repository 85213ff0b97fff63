// What the 2D, rectangle, solid-colour and unlit scene programs draw, read back from a
// frame buffer (run under Xvfb).

#include "support/GLFramebufferFixture.h"

#include "render/ShaderSources.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using QorTestSupport::GLFramebufferTest;
using QorTestSupport::Rgba8;
using zaz::glShader;
using zaz::glShaderManager;

class ShaderSourcesGLTest : public GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        glShaderManager::CreateInstance();
    }
    void TearDown() override
    {
        if (glShaderManager* manager = glShaderManager::GetInstance()) {
            manager->freeAllShaderObject();
            glShaderManager::DestroyInstance();
        }
        GLFramebufferTest::TearDown();
    }

    // Draws one quad over the whole frame with the program and returns the centre pixel.
    // The quad is given in pixels, or in normalised coordinates when `normalised`.
    Rgba8 drawQuad(glShader& program, const std::function<void()>& setUniforms,
                   bool normalised = false)
    {
        glClearColor(0, 0, 0, 1);
        Clear();
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        if (normalised)
            glLoadIdentity();
        program.begin();
        setUniforms();
        const float lo = normalised ? -1.0f : 0.0f;
        const float hi = normalised ? 1.0f : static_cast<float>(kSize);
        glBegin(GL_QUADS);
        glNormal3f(0, 0, 1);
        glVertex2f(lo, lo);
        glVertex2f(hi, lo);
        glVertex2f(hi, hi);
        glVertex2f(lo, hi);
        glEnd();
        program.end();
        glPopMatrix();
        glFinish();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return ReadPixels()[static_cast<size_t>((kSize / 2) * kSize + kSize / 2)];
    }

    glShader* build(const char* vertex, const char* fragment)
    {
        glShader* program = glShaderManager::GetInstance()->loadfromMemory(vertex, fragment);
        EXPECT_NE(program, nullptr);
        return program;
    }
};

// Within one step of 8-bit rounding.
void expectNear(const Rgba8& actual, const Rgba8& expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1) << what;
    EXPECT_NEAR(actual.g, expected.g, 1) << what;
    EXPECT_NEAR(actual.b, expected.b, 1) << what;
    EXPECT_NEAR(actual.a, expected.a, 1) << what;
}

TEST_F(ShaderSourcesGLTest, The2DProgramDrawsTheCurrentColourAndItsTextureSwitch)
{
    glShader* program = build(zaz::Default2DVSShader, zaz::Default2DFSShader);
    ASSERT_NE(program, nullptr);
    const struct {
        const char* what;
        bool useTexture;
        bool premultiply;
        float alpha;
        Rgba8 expected;
    } cases[] = {
        {"plain colour", false, false, 1.0f, {255, 0, 0, 255}},
        {"premultiplied half alpha", false, true, 0.5f, {128, 0, 0, 128}},
        // Texturing on with neither map gives transparent black.
        {"texture on, no maps", true, false, 1.0f, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        glColor4f(1, 0, 0, c.alpha);
        const Rgba8 pixel = drawQuad(*program, [&] {
            program->setUniform1i("bUseTexture", c.useTexture ? 1 : 0);
            program->setUniform1i("bUsePreMultipliedAlpha", c.premultiply ? 1 : 0);
        });
        expectNear(pixel, c.expected, c.what);
    }
}

TEST_F(ShaderSourcesGLTest, TheRectangleProgramAlwaysPremultiplies)
{
    glShader* program = build(zaz::RectangleVertexShader, zaz::RectangleFragmentShader);
    ASSERT_NE(program, nullptr);
    const Rgba8 pixel = drawQuad(
        *program, [&] { EXPECT_TRUE(program->setUniform4f("vDiffuse", 1, 0.5f, 0, 0.5f)); }, true);
    expectNear(pixel, {128, 64, 0, 128}, "half-transparent orange");
}

TEST_F(ShaderSourcesGLTest, TheSolidColourProgramIgnoresTheCurrentColour)
{
    glShader* program = build(zaz::TSVertexShader, zaz::SimpleSolidColorFragmentShader);
    ASSERT_NE(program, nullptr);
    glColor4f(1, 1, 1, 1);
    const Rgba8 pixel =
        drawQuad(*program, [&] { EXPECT_TRUE(program->setUniform4f("vRGBA", 0, 0, 1, 1)); });
    expectNear(pixel, {0, 0, 255, 255}, "blue");
}

TEST_F(ShaderSourcesGLTest, UnlitScenePrograms)
{
    const struct {
        const char* what;
        const char* vertex;
        const char* fragment;
    } programs[] = {
        {"PBR 1.20", zaz::PbrVertexShader, zaz::PbrFragmentShaderV120},
        {"PBR 1.30", zaz::PbrVertexShader, zaz::PbrFragmentShaderV130},
        {"cartoon", zaz::TSVertexShader, zaz::TSFragmentShaderForCartoon},
    };
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    for (const auto& p : programs) {
        glShader* program = build(p.vertex, p.fragment);
        if (!program)
            continue;
        glColor4f(0.2f, 0.4f, 0.6f, 1.0f);
        const Rgba8 pixel = drawQuad(*program, [&] {
            program->SetShadowMap(false);
            // Samplers of different kinds may not share a unit.
            program->setUniform1i("sDiffuseEnvironmentMap", units - 2);
            program->setUniform1i("sSpecularEnvironmentMap", units - 3);
            program->setUniform1i("bUseLight", 0);
            program->SetZOffset(0.0f);
        });
        expectNear(pixel, {51, 102, 153, 255}, p.what);
    }
}

} // namespace

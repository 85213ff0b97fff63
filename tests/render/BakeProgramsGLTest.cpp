// The off-screen programs drawn over one quad on a real OpenGL context (Xvfb): the flat
// normal of the seam-puckering bake, the RGBE conversion and the default normal of the
// physically based bake.

#include "support/GLFramebufferFixture.h"

#include "render/ShaderSources.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"

#include <gtest/gtest.h>

#include <QtGui/QOpenGLContext>

#include <cstdlib>

namespace {

using QorTestSupport::GLFramebufferTest;
using QorTestSupport::Rgba8;

class BakeProgramsGLTest : public GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zaz::glShaderManager::CreateInstance();
    }

    void TearDown() override
    {
        zaz::glShaderManager::DestroyInstance();
        if (m_Texture != 0)
            glDeleteTextures(1, &m_Texture);
        GLFramebufferTest::TearDown();
    }

    // A 1 x 1 float texture of the colour on unit 0.
    void BindTexel(float r, float g, float b)
    {
        if (m_Texture == 0)
            glGenTextures(1, &m_Texture);
        const float texel[3] = {r, g, b};
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB32F, 1, 1, 0, GL_RGB, GL_FLOAT, texel);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    // The program over the whole buffer, with the uniforms set first; the pixel in the
    // middle.
    template <typename Uniforms> static Rgba8 DrawQuad(zaz::glShader& program, Uniforms uniforms)
    {
        program.begin();
        uniforms(program);
        DrawTexturedFrame();
        program.end();
        return PixelAt(ReadPixels(), kSize / 2, kSize / 2);
    }
    static Rgba8 DrawQuad(zaz::glShader& program)
    {
        return DrawQuad(program, [](zaz::glShader&) {});
    }

    static void ExpectPixel(const Rgba8& pixel, int r, int g, int b, int a)
    {
        EXPECT_LE(std::abs(pixel.r - r), 1) << int(pixel.r);
        EXPECT_LE(std::abs(pixel.g - g), 1) << int(pixel.g);
        EXPECT_LE(std::abs(pixel.b - b), 1) << int(pixel.b);
        EXPECT_LE(std::abs(pixel.a - a), 1) << int(pixel.a);
    }

    GLuint m_Texture = 0;
};

TEST_F(BakeProgramsGLTest, FloatColoursBecomeRGBEBytes)
{
    zaz::glShader* program = zaz::glShaderManager::GetInstance()->loadfromMemory(
        zaz::BlurVertexShader, zaz::ConvertFloat32ToRGBEPNGFragmentShader);
    ASSERT_NE(program, nullptr);
    // (2, 1, 0.5) has the exponent 1: (1, 0.5, 0.25) with alpha (1 + 128) / 255.
    BindTexel(2.0f, 1.0f, 0.5f);
    ExpectPixel(DrawQuad(*program), 255, 128, 64, 129);
    // Black keeps the smallest exponent, -128.
    BindTexel(0.0f, 0.0f, 0.0f);
    ExpectPixel(DrawQuad(*program), 0, 0, 0, 0);
}

TEST_F(BakeProgramsGLTest, AFlatStrengthBakesTheMiddleNormal)
{
    zaz::glShader* program = zaz::glShaderManager::GetInstance()->loadfromMemory(
        zaz::BakeNormalMapVertexShader, zaz::BakeNormalMapFragmentShader);
    ASSERT_NE(program, nullptr);
    BindTexel(0.9f, 0.2f, 0.6f);
    const auto strength = [](float k) {
        return [k](zaz::glShader& p) { p.setUniform1f("intensityInPercentage", k); };
    };
    ExpectPixel(DrawQuad(*program, strength(0.0f)), 128, 128, 128, 255);
    // A strength keeps the stored slope: the red channel leaves the middle.
    EXPECT_GT(DrawQuad(*program, strength(50.0f)).r, 140);
}

TEST_F(BakeProgramsGLTest, MaterialsWithoutMapsBakeTheirValues)
{
    zaz::glShader* program = zaz::glShaderManager::GetInstance()->loadfromMemory(
        zaz::BakePatternToPBRVertexShader, zaz::BakePatternToPBRFragmentShader);
    ASSERT_NE(program, nullptr);
    const auto bake = [](int type) {
        return [type](zaz::glShader& p) {
            p.setUniform1i("bUseTexture", 0);
            p.setUniform1i("iBakeType", type);
            p.setUniform1f("fMetalnessValue", 0.5f);
            p.setUniform1f("fMetalnessIntensity", 1.0f);
        };
    };
    ExpectPixel(DrawQuad(*program, bake(3)), 128, 128, 255, 255);
    ExpectPixel(DrawQuad(*program, bake(2)), 128, 128, 128, 255);
    ExpectPixel(DrawQuad(*program, bake(9)), 0, 0, 0, 255);
}

} // namespace

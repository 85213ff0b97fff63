// Textures and cube-map textures on a real OpenGL context (Xvfb): one GPU texture per
// picture file, binding with the texture's sampling, the fixed-function placement and the
// cube-map levels.

#include "support/GLFramebufferFixture.h"
#include "support/RegistryFixture.h"

#include "material/CubeMapTexture.h"
#include "material/Image.h"
#include "material/Texture.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <FreeImage.h>

#include <memory>
#include <vector>

namespace {

using QorTestSupport::Rgba8;
using Tessaline::CubeMapTexture;
using Tessaline::Texture;

class TextureGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_Registry = std::make_unique<QorTestSupport::RegistrySandbox>();
    }

    void TearDown() override
    {
        m_Registry.reset();
        GLFramebufferTest::TearDown();
    }

    // A picture whose left half is red and right half blue (24 bits, or 96-bit floats
    // written as PFM).
    QString WritePicture(const QString& name, int width, int height, bool floats = false)
    {
        FIBITMAP* bitmap = floats ? FreeImage_AllocateT(FIT_RGBF, width, height)
                                  : FreeImage_Allocate(width, height, 24);
        for (int y = 0; y < height; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < width; ++x) {
                const bool left = x < width / 2 || width == 1;
                if (floats) {
                    auto* pixel = reinterpret_cast<FIRGBF*>(row) + x;
                    pixel->red = left ? 2.0f : 0.0f;
                    pixel->green = 0.0f;
                    pixel->blue = left ? 0.0f : 2.0f;
                } else {
                    row[x * 3 + FI_RGBA_RED] = left ? 255 : 0;
                    row[x * 3 + FI_RGBA_GREEN] = 0;
                    row[x * 3 + FI_RGBA_BLUE] = left ? 0 : 255;
                }
            }
        }
        const QString path = m_Registry->WorkFolder() + name;
        EXPECT_TRUE(
            FreeImage_Save(floats ? FIF_PFM : FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0));
        FreeImage_Unload(bitmap);
        return path;
    }

    static GLint BoundTexture2D()
    {
        GLint bound = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        return bound;
    }

    static GLint FaceLevelParameter(int face, int level, GLenum parameter)
    {
        GLint value = -1;
        glGetTexLevelParameteriv(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), level,
                                 parameter, &value);
        return value;
    }

    std::unique_ptr<QorTestSupport::RegistrySandbox> m_Registry;
};

TEST_F(TextureGLTest, TexturesOfOneFileDrawFromOneGPUTexture)
{
    const QString path = WritePicture("shared.png", 8, 8);
    Texture first(path, QString());
    Texture second(path, QString());
    Texture other(WritePicture("other.png", 8, 8), QString());
    ASSERT_NE(first.GetImage(), nullptr);
    EXPECT_EQ(first.GetGLTextureID(), 0u);

    first.Render(0, nullptr);
    const unsigned name = first.GetGLTextureID();
    ASSERT_NE(name, 0u);
    second.SetWrapModeS(GL_CLAMP_TO_EDGE);
    second.Render(1, nullptr);
    EXPECT_EQ(second.GetGLTextureID(), name);
    EXPECT_EQ(BoundTexture2D(), static_cast<GLint>(name));
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE1);
    GLint wrap = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);

    other.Render(2, nullptr);
    EXPECT_NE(other.GetGLTextureID(), 0u);
    EXPECT_NE(other.GetGLTextureID(), name);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(TextureGLTest, WithoutAProgramThePlacementBecomesTheTextureMatrix)
{
    Texture texture(WritePicture("stripes.png", 8, 8), QString());
    texture.SetTransformation(vec2(0.25f, 0.1f), 30.0f, vec2(0.5f, 2.0f));
    texture.Render(0, nullptr);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    float matrix[16] = {};
    glGetFloatv(GL_TEXTURE_MATRIX, matrix);
    const mat4 expected = texture.GetTextureTransform();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(matrix[i], expected[i], 1e-5f) << i;

    // Two repeats across the frame: red, blue, red, blue.
    texture.SetTransformation(vec2(0.0f, 0.0f), 0.0f, vec2(0.5f, 1.0f));
    texture.Render(0, nullptr);
    glColor4f(1, 1, 1, 1);
    DrawTexturedFrame();
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    const std::vector<Rgba8> pixels = ReadPixels();
    const int columns[] = {16, 48, 80, 112};
    for (int i = 0; i < 4; ++i) {
        const Rgba8 pixel = PixelAt(pixels, columns[i], kSize / 2);
        const bool red = i % 2 == 0;
        EXPECT_EQ(pixel.r, red ? 255 : 0) << columns[i];
        EXPECT_EQ(pixel.b, red ? 0 : 255) << columns[i];
    }
}

TEST_F(TextureGLTest, MapsThatNeedAProgramAreNotDrawnWithoutOne)
{
    Texture metalness(WritePicture("metal.png", 4, 4), QString());
    metalness.SetType(Tessaline::TEXTURE_METALNESS);
    metalness.SetSignedSize(vec2(4.0f, 4.0f));
    metalness.Render(3, nullptr);
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);
    EXPECT_EQ(metalness.GetGLTextureID(), 0u);
    glActiveTexture(GL_TEXTURE3);
    float matrix[16] = {};
    glGetFloatv(GL_TEXTURE_MATRIX, matrix);
    EXPECT_EQ(matrix[0], 1.0f);
    glActiveTexture(GL_TEXTURE0);

    // Without a picture, binding turns texturing off.
    glEnable(GL_TEXTURE_2D);
    Texture none;
    none.Bind();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TextureGLTest, CubeMapsTakeTheirLevelsFromFilesOrGenerateThem)
{
    std::vector<QStringList> levels(6);
    for (int face = 0; face < 6; ++face)
        for (int level = 0; level < 8; ++level)
            levels[face] << WritePicture(QStringLiteral("s%1_%2.png").arg(face).arg(level),
                                         128 >> level, 128 >> level);
    CubeMapTexture specular(levels);
    ASSERT_NE(specular.GetGLTextureID(), 0u);
    EXPECT_EQ(specular.GetImage(), nullptr);
    glBindTexture(GL_TEXTURE_CUBE_MAP, specular.GetGLTextureID());
    for (int face = 0; face < 6; ++face)
        for (int level = 0; level < 8; ++level)
            EXPECT_EQ(FaceLevelParameter(face, level, GL_TEXTURE_WIDTH), 128 >> level)
                << face << " " << level;
    EXPECT_EQ(FaceLevelParameter(0, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8);

    QStringList faces;
    for (int face = 0; face < 6; ++face)
        faces << WritePicture(QStringLiteral("d%1.pfm").arg(face), 16, 16, true);
    CubeMapTexture diffuse(faces);
    ASSERT_NE(diffuse.GetGLTextureID(), 0u);
    EXPECT_NE(diffuse.GetGLTextureID(), specular.GetGLTextureID());
    glBindTexture(GL_TEXTURE_CUBE_MAP, diffuse.GetGLTextureID());
    EXPECT_EQ(FaceLevelParameter(5, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB32F);
    EXPECT_EQ(FaceLevelParameter(5, 4, GL_TEXTURE_WIDTH), 1);
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace

#include "support/GLFramebufferFixture.h"

#include "material/Material.h"
#include "material/Texture.h"
#include "mathsim/mat4.h"
#include "registry/Library.h"
#include "render/ShaderSources.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <array>

using Tessaline::Material;

namespace {

struct MaterialRenderGLTest : QorTestSupport::GLFramebufferTest {
    void TearDown() override
    {
        Tessaline::Library::DestroyInstance();
        QorTestSupport::GLFramebufferTest::TearDown();
    }

    // The current colour and the front material after the material set up the mode.
    struct State {
        std::array<GLfloat, 4> colour{};
        std::array<GLfloat, 4> diffuse{};
        std::array<GLfloat, 4> specular{};
        GLfloat shininess = 0;
        GLboolean texture2D = GL_TRUE;
    };
    static State Apply(Material& material, Material::MODE mode, bool highlighted = false,
                       bool givenColour = false)
    {
        material.Render(mode, 0.25f, highlighted, false, true, givenColour, vec3(0.1f, 0.2f, 0.3f),
                        nullptr);
        State s;
        glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
        glGetMaterialfv(GL_FRONT, GL_DIFFUSE, s.diffuse.data());
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, s.specular.data());
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &s.shininess);
        s.texture2D = glIsEnabled(GL_TEXTURE_2D);
        return s;
    }
};

TEST_F(MaterialRenderGLTest, ModesReplaceTheMaterialsLook)
{
    Material material;
    material.SetBaseColor(vec3(0.2f, 0.4f, 0.6f));
    glEnable(GL_TEXTURE_2D);
    const State blue = Apply(material, Material::MODE_TRANSPARENT);
    EXPECT_FLOAT_EQ(blue.colour[2], 0.7f);
    EXPECT_FLOAT_EQ(blue.colour[3], 0.4f);
    EXPECT_FALSE(blue.texture2D);
    EXPECT_FLOAT_EQ(blue.shininess, Material::ConvertGlossinessToShininess(0.1f));

    const State highlighted = Apply(material, Material::MODE_SELECTED, true);
    EXPECT_FLOAT_EQ(highlighted.colour[1], 0.7294118f);
    EXPECT_FLOAT_EQ(highlighted.shininess, Material::ConvertGlossinessToShininess(0.8f));

    const State alpha = Apply(material, Material::MODE_ALPHA);
    EXPECT_FLOAT_EQ(alpha.colour[0], 0.2f);
    EXPECT_FLOAT_EQ(alpha.colour[3], 0.25f);

    const State given = Apply(material, Material::MODE_NORMAL, false, true);
    EXPECT_FLOAT_EQ(given.colour[0], 0.1f);
    EXPECT_FLOAT_EQ(given.colour[3], 1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MaterialRenderGLTest, SilkDrawsADarkerDiffuseAndItsOwnReflection)
{
    Material silk;
    silk.SetMaterialType(5);
    silk.SetBaseColor(vec3(0.5f, 0.5f, 0.5f));
    const State s = Apply(silk, Material::MODE_NORMAL);
    EXPECT_FLOAT_EQ(s.diffuse[0], 0.4f);
    EXPECT_FLOAT_EQ(s.colour[0], 0.5f);
    // (base + 0.1) x reflection 0.75; the fixed pipeline keeps specular colours as given.
    EXPECT_NEAR(s.specular[0], 0.45f, 1e-6f);

    Material matte;
    const State m = Apply(matte, Material::MODE_NORMAL);
    EXPECT_FLOAT_EQ(m.diffuse[0], 1.0f);
    EXPECT_FLOAT_EQ(m.shininess, Material::ConvertGlossinessToShininess(0.5f));
}

} // namespace

namespace {

struct MaterialTextureUnitsGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zaz::glShaderManager::CreateInstance();
        ASSERT_TRUE(m_Folder.isValid());
    }
    void TearDown() override
    {
        zaz::glShaderManager::DestroyInstance();
        Tessaline::Library::DestroyInstance();
        QorTestSupport::GLFramebufferTest::TearDown();
    }
    Tessaline::Texture* NewTexture(const QString& name, Tessaline::TextureType type)
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = m_Folder.filePath(name);
        EXPECT_TRUE(picture.save(path, "PNG"));
        Tessaline::Texture* texture =
            Tessaline::Library::GetInstance()->CreateTexture(path, QString());
        EXPECT_NE(texture, nullptr);
        if (texture) {
            texture->SetTextureType(type);
            texture->SetSignedSize(vec2(2.0f, 4.0f));
        }
        return texture;
    }
    QTemporaryDir m_Folder;
};

TEST_F(MaterialTextureUnitsGLTest, MapsBindToTheirUnitsWithTheirPlacement)
{
    zaz::glShader* program = zaz::glShaderManager::GetInstance()->loadfromMemory(
        zaz::PbrVertexShader, zaz::PbrFragmentShaderV120);
    ASSERT_NE(program, nullptr);
    Material material;
    material.AddTexture(NewTexture("base.png", Tessaline::TEXTURE_TYPE_BASE_COLOR));
    material.AddTexture(NewTexture("gloss.png", Tessaline::TEXTURE_TYPE_GLOSSINESS));
    material.AddTexture(NewTexture("fur.png", Tessaline::TEXTURE_TYPE_FUR_DENSITY));
    material.AddTexture(NewTexture("overlay.png", Tessaline::TEXTURE_TYPE_DIFFUSE_OVERLAY));
    program->begin();
    material.Render(Material::MODE_NORMAL, false, false, true, false, vec3(), program);
    program->end();

    const zaz::TextureUnits& units = program->GetTextureUnits();
    const auto enabled = [&units](Tessaline::TextureType type) {
        int value = -1;
        units.GetUniformEnable(type, value);
        return value;
    };
    const auto sampler = [&units](Tessaline::TextureType type) {
        int unit = -2;
        units.GetUniformSampler(type, unit);
        return unit;
    };
    EXPECT_EQ(enabled(Tessaline::TEXTURE_TYPE_BASE_COLOR), 1);
    EXPECT_EQ(sampler(Tessaline::TEXTURE_TYPE_BASE_COLOR), 0);
    EXPECT_EQ(enabled(Tessaline::TEXTURE_TYPE_GLOSSINESS), 1);
    EXPECT_EQ(sampler(Tessaline::TEXTURE_TYPE_GLOSSINESS), 1);
    EXPECT_EQ(enabled(Tessaline::TEXTURE_TYPE_FUR_DENSITY), 0);
    EXPECT_EQ(enabled(Tessaline::TEXTURE_TYPE_DIFFUSE_OVERLAY), 1);
    mat4 overlay;
    units.GetUniformMatrix(Tessaline::TEXTURE_TYPE_DIFFUSE_OVERLAY, overlay);
    // The overlay's texture has a placement of its own, yet lies as the mesh says.
    EXPECT_EQ(overlay * vec3(1.0f, 1.0f, 0.0f), vec3(1.0f, 1.0f, 0.0f));
    mat4 base;
    units.GetUniformMatrix(Tessaline::TEXTURE_TYPE_BASE_COLOR, base);
    const vec3 corner = base * vec3(1.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(corner.x, 0.5f);
    EXPECT_FLOAT_EQ(corner.y, 0.25f);

    // The translucent-blue form draws without maps.
    program->begin();
    material.Render(Material::MODE_TRANSPARENT, false, false, true, false, vec3(), program);
    program->end();
    EXPECT_EQ(enabled(Tessaline::TEXTURE_TYPE_BASE_COLOR), 0);
}

} // namespace

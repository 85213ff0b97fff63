// The GLSL program wrapper on a real OpenGL context (Xvfb): stage loading, the uniform
// location cache and the material-map uniform table that sends only changes.

#include "support/GLFramebufferFixture.h"

#include "render/ShaderSources.h"
#include "render/aFragmentShader.h"
#include "render/aVertexShader.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstring>

namespace {

using Tessaline::TextureType;
using zaz::glShader;
using zaz::glShaderManager;

mat4 scaledMatrix(float s)
{
    mat4 m;
    m(0, 0) = s;
    m(1, 1) = s;
    return m;
}

class glShaderGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        glShaderManager::CreateInstance();
        m_Program = glShaderManager::GetInstance()->loadfromMemory(zaz::PbrVertexShader,
                                                                   zaz::PbrFragmentShaderV120);
        ASSERT_NE(m_Program, nullptr);
        m_Program->begin();
    }
    void TearDown() override
    {
        if (m_Program)
            m_Program->end();
        if (glShaderManager* manager = glShaderManager::GetInstance()) {
            manager->freeAllShaderObject();
            glShaderManager::DestroyInstance();
        }
        GLFramebufferTest::TearDown();
    }

    float uniformMatrixElement(const char* name, int index)
    {
        float values[16] = {};
        m_Program->getUniformfv(name, values);
        return values[index];
    }

    glShader* m_Program = nullptr;
};

TEST_F(glShaderGLTest, AMissingUniformIsCachedAsAbsent)
{
    EXPECT_FALSE(m_Program->setUniform1i("noSuchUniform", 1));
    ASSERT_EQ(m_Program->uniformLocations.count("noSuchUniform"), 1u);
    EXPECT_EQ(m_Program->uniformLocations.at("noSuchUniform"), -1);
    EXPECT_FALSE(m_Program->setUniform1i("noSuchUniform", 1));
    EXPECT_EQ(m_Program->uniformLocations.size(), 1u) << "looked up once";
    EXPECT_TRUE(m_Program->setUniform1i("bUseLight", 1));
    int value = 0;
    m_Program->getUniformiv("bUseLight", &value);
    EXPECT_EQ(value, 1);
}

TEST_F(glShaderGLTest, UnchangedMaterialMapValuesAreNotSentAgain)
{
    const auto base = Tessaline::TEXTURE_TYPE_BASE_COLOR;
    const mat4 m = scaledMatrix(2.0f);
    m_Program->SetUniformTextureUnit(base, 3, m);
    int value = 0;
    m_Program->getUniformiv("bUseGlobal", &value);
    EXPECT_EQ(value, 1);
    m_Program->getUniformiv("sGlobal", &value);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(uniformMatrixElement("matGlobal", 0), 2.0f);
    // Changed behind the table's back: the same matrix again is not sent.
    const mat4 identity;
    m_Program->setUniformMatrix4fv("matGlobal", 1, false, identity.m);
    m_Program->SetUniformTextureUnit(base, 3, m);
    EXPECT_EQ(uniformMatrixElement("matGlobal", 0), 1.0f);
    // Unit -1 only disables, and keeps the cached sampler and matrix.
    m_Program->SetUniformTextureUnit(base, -1, identity);
    m_Program->getUniformiv("bUseGlobal", &value);
    EXPECT_EQ(value, 0);
    int unit = 0;
    m_Program->GetTextureUnits().GetUniformSampler(base, unit);
    EXPECT_EQ(unit, 3);
    mat4 cached;
    m_Program->GetTextureUnits().GetUniformMatrix(base, cached);
    EXPECT_EQ(cached(0, 0), 2.0f);
}

TEST_F(glShaderGLTest, ResetDisablesOnlyWhatIsEnabled)
{
    m_Program->SetUniformTextureUnit(Tessaline::TEXTURE_TYPE_NORMAL_MAP, 3);
    m_Program->ResetTextureUnits();
    int value = 1;
    m_Program->getUniformiv("bUseNormal", &value);
    EXPECT_EQ(value, 0);
    m_Program->GetTextureUnits().GetUniformEnable(Tessaline::TEXTURE_TYPE_NORMAL_MAP, value);
    EXPECT_EQ(value, 0);
}

TEST_F(glShaderGLTest, TypesWithoutUniformNamesAcceptEverySetter)
{
    for (const int t : {1, 2, 3, 5, 9, 10, 13, 14, 15, 16, 17}) {
        const auto type = static_cast<TextureType>(t);
        m_Program->SetUniformTextureUnit(type, 2, scaledMatrix(3.0f));
        int enable = -5;
        m_Program->GetTextureUnits().GetUniformEnable(type, enable);
        EXPECT_EQ(enable, 0) << t << ": nothing cached without a location";
    }
}

TEST_F(glShaderGLTest, AStageLoadsItsFileWithATerminatingNul)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("stage.vert");
    const QString empty = dir.filePath("empty.vert");
    const QByteArray text = "#version 120\nvoid main() { gl_Position = gl_Vertex; }\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        QFile e(empty);
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    }
    zaz::aVertexShader stage;
    EXPECT_EQ(stage.load(dir.filePath("missing.vert").toLocal8Bit().constData()), -1);
    EXPECT_EQ(stage.load(empty.toLocal8Bit().constData()), -2);
    ASSERT_EQ(stage.load(path.toLocal8Bit().constData()), 0);
    EXPECT_TRUE(stage.ownsSource);
    EXPECT_EQ(std::strlen(stage.shaderSource), static_cast<size_t>(text.size()));
    EXPECT_STREQ(stage.shaderSource, text.constData());
    EXPECT_TRUE(stage.compile());
}

TEST_F(glShaderGLTest, AStageThatFailsToCompileIsNotAdded)
{
    glShader program;
    zaz::aVertexShader good;
    good.loadFromMemory(zaz::OverLayVertexShader);
    zaz::aFragmentShader bad;
    bad.loadFromMemory("#version 120\nvoid main() { nonsense }\n");
    program.addShader(&good);
    program.addShader(&bad);
    ASSERT_EQ(program.shaderList.size(), 1u);
    EXPECT_EQ(program.shaderList.front(), &good);
    EXPECT_TRUE(good.isCompiled) << "compiled on adding";
    EXPECT_STRNE(bad.getCompilerLog(), "[e06] Compiler log is empty!");
    // Linking twice re-attaches the same stages.
    EXPECT_TRUE(program.link());
    EXPECT_TRUE(program.link());
    EXPECT_TRUE(program.isLinked);
}

TEST_F(glShaderGLTest, AProgramThatNeverLinkedIsNotMadeCurrent)
{
    m_Program->end();
    glShader program;
    zaz::aFragmentShader helperOnly;
    helperOnly.loadFromMemory("#version 120\nvoid helper() {}\n");
    program.addShader(&helperOnly);
    EXPECT_FALSE(program.link());
    EXPECT_FALSE(program.isLinked);
    program.begin();
    GLint current = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
    m_Program->begin();
}

} // namespace

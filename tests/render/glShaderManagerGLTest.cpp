// The shader manager and the scene and 2D programs on a real OpenGL context (Xvfb).

#include "support/GLFramebufferFixture.h"

#include "render/ShaderSources.h"
#include "render/aFragmentShader.h"
#include "render/aVertexShader.h"
#include "render/glShader.h"
#include "render/glShaderManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QorTestSupport::GLFramebufferTest;
using zaz::glShader;
using zaz::glShaderManager;

struct ProgramSources {
    int id;
    const char* name;
    const char* vertex;
    const char* fragment;
};

const ProgramSources kScenePrograms[] = {
    {0, "PBR (GLSL 1.20)", zaz::PbrVertexShader, zaz::PbrFragmentShaderV120},
    {0, "PBR (GLSL 1.30)", zaz::PbrVertexShader, zaz::PbrFragmentShaderV130},
    {1, "overlay", zaz::OverLayVertexShader, zaz::OverLayFragmentShader},
    {2, "cartoon", zaz::TSVertexShader, zaz::TSFragmentShaderForCartoon},
    {3, "2D", zaz::Default2DVSShader, zaz::Default2DFSShader},
    {4, "rectangle", zaz::RectangleVertexShader, zaz::RectangleFragmentShader},
    {12, "solid colour", zaz::TSVertexShader, zaz::SimpleSolidColorFragmentShader},
    {-1, "TS lit (exported only)", zaz::TSVertexShader, zaz::TSFragmentShader},
};

constexpr const char* kMaterialMapEnables[] = {
    "bUseGlobal",          "bUseNormal",        "bUseTransparent",  "bUseDiffuseOverlay",
    "bUseSpecularOverlay", "bUseGlossinessMap", "bUseMetalnessMap",
};
constexpr const char* kMaterialMapSamplers[] = {
    "sGlobal",          "sNormal",     "sTransparent", "sDiffuseOverlay",
    "sSpecularOverlay", "sGlossiness", "sMetalness",
};

// The driver's verdict on one stage: empty when it compiles, else its log.
template <class Stage> std::string stageErrors(const char* text)
{
    Stage stage;
    stage.loadFromMemory(text);
    return stage.compile() ? std::string() : std::string(stage.getCompilerLog());
}

class ShaderManagerGLTest : public GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        glShaderManager::CreateInstance();
        m_Manager = glShaderManager::GetInstance();
    }
    void TearDown() override
    {
        if (m_Manager) {
            m_Manager->freeAllShaderObject();
            glShaderManager::DestroyInstance();
        }
        GLFramebufferTest::TearDown();
    }

    // Builds a program or fails the test naming it with the driver's logs.
    glShader* build(const ProgramSources& p)
    {
        glShader* program = m_Manager->loadfromMemory(p.vertex, p.fragment);
        if (!program) {
            ADD_FAILURE() << "program " << p.id << " (" << p.name << ") does not build\n"
                          << "vertex: " << stageErrors<zaz::aVertexShader>(p.vertex) << "\n"
                          << "fragment: " << stageErrors<zaz::aFragmentShader>(p.fragment);
            return nullptr;
        }
        program->shaderType = p.id;
        return program;
    }

    glShaderManager* m_Manager = nullptr;
};

TEST_F(ShaderManagerGLTest, EverySceneAnd2DProgramCompilesAndLinks)
{
    for (const ProgramSources& p : kScenePrograms) {
        glShader* program = build(p);
        if (!program)
            continue;
        EXPECT_TRUE(program->isLinked) << p.name;
        EXPECT_NE(program->programObject, 0u) << p.name;
    }
}

TEST_F(ShaderManagerGLTest, ABuiltProgramStartsWithEveryMaterialMapOff)
{
    glShader* program = build(kScenePrograms[0]);
    ASSERT_NE(program, nullptr);
    program->begin();
    for (const char* name : kMaterialMapEnables) {
        int value = 7;
        program->getUniformiv(name, &value);
        // Uniforms the compiler dropped keep the 7.
        EXPECT_TRUE(value == 0 || program->GetUniformLocation(name) == -1) << name;
    }
    int enabledBase = 7;
    program->getUniformiv("bUseGlobal", &enabledBase);
    EXPECT_EQ(enabledBase, 0);
    for (const char* name : kMaterialMapSamplers) {
        int unit = 7;
        program->getUniformiv(name, &unit);
        EXPECT_TRUE(unit == 0 || program->GetUniformLocation(name) == -1) << name;
    }
    program->end();
}

TEST_F(ShaderManagerGLTest, LookupAndFreeFollowTheList)
{
    EXPECT_EQ(m_Manager->getShader(3), nullptr) << "empty manager";
    EXPECT_FALSE(m_Manager->free(static_cast<glShader*>(nullptr)));
    glShader* first = build(kScenePrograms[4]);
    glShader* second = build(kScenePrograms[4]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The manager does not prevent a second program with the same id.
    EXPECT_EQ(m_Manager->shaderPrograms.size(), 2u);
    EXPECT_EQ(m_Manager->getShader(3), first);
    EXPECT_EQ(m_Manager->getShader(5), nullptr) << "an id never built";
    EXPECT_TRUE(m_Manager->free(3));
    EXPECT_EQ(m_Manager->getShader(3), second);
    EXPECT_TRUE(m_Manager->free(second));
    EXPECT_FALSE(m_Manager->free(3));
    EXPECT_TRUE(m_Manager->shaderPrograms.empty());
}

TEST_F(ShaderManagerGLTest, AVertexOnlyProgramLinks)
{
    glShader* program = m_Manager->loadfromMemory(zaz::RectangleVertexShader, nullptr);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->shaderList.size(), 1u);
    EXPECT_EQ(program->shaderList.front()->programType, 1);
}

TEST_F(ShaderManagerGLTest, AFailedBuildAddsNothing)
{
    const struct {
        const char* name;
        const char* vertex;
        const char* fragment;
    } cases[] = {
        {"vertex error", "#version 120\nvoid main() { gl_Position = undefinedThing; }\n",
         zaz::OverLayFragmentShader},
        {"fragment error", zaz::OverLayVertexShader, "#version 120\nvoid main() { oops }\n"},
        {"link error: no main", zaz::OverLayVertexShader, "#version 120\nvoid helper() {}\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_Manager->loadfromMemory(c.vertex, c.fragment), nullptr) << c.name;
        EXPECT_TRUE(m_Manager->shaderPrograms.empty()) << c.name;
    }
}

TEST_F(ShaderManagerGLTest, GetInstanceNeverCreates)
{
    glShaderManager::DestroyInstance();
    m_Manager = nullptr;
    EXPECT_EQ(glShaderManager::GetInstance(), nullptr);
    glShaderManager::CreateInstance();
    glShaderManager* created = glShaderManager::GetInstance();
    ASSERT_NE(created, nullptr);
    glShaderManager::CreateInstance();
    EXPECT_EQ(glShaderManager::GetInstance(), created) << "a second call keeps the instance";
    m_Manager = created;
}

} // namespace

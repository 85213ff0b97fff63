// A garment piece's material mesh draws with the seam-puckering normal map that the 3D view
// baked last: bound on its reserved texture unit for the program while the piece draws,
// released afterwards.

#include "PbrProgramTestSupport.h"
#include "support/GLFramebufferFixture.h"

#include "core/gl/DefineExternVariables.h"
#include "gui/MainFrameBase.h"
#include "gui/View3DBase.h"
#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "render/GraphicOptions.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "render/TSFrmaeBufferObject.h"
#include "render/glShader.h"

#include <gtest/gtest.h>

#include <QtGui/QOpenGLContext>

#include <vector>

namespace {

using Tessaline::DefineExternVariables;
using Tessaline::GraphicOptions;
using Tessaline::Library;
using Tessaline::Pattern;

// A 3D view whose context is the fixture's.
class SeamContextView3D : public Tessaline::View3DBase {
  public:
    SeamContextView3D()
        : m_Context(QOpenGLContext::currentContext()), m_Surface(m_Context->surface())
    {
    }
    bool MakeCurrent() const override { return m_Context->makeCurrent(m_Surface); }

  private:
    QOpenGLContext* m_Context;
    QSurface* m_Surface;
};

class MainFrameWith3DView : public Tessaline::MainFrameBase {
  public:
    Tessaline::View3DBase* GetView3DBase() override { return view; }
    Tessaline::View3DBase* view = nullptr;
};

class CurvedSeamPattern : public Pattern {
  public:
    bool IsCurvedPattern() const override { return true; }
};

// The render shape of a piece of one triangle, showing its pattern.
class SeamPieceShape : public Tessaline::Shape {
  public:
    explicit SeamPieceShape(Pattern& shown) : pattern(&shown)
    {
        std::vector<vec3> corners = {{20, 20, 0}, {100, 20, 0}, {20, 100, 0}};
        std::vector<unsigned int> triangle = {0, 1, 2};
        Create(3, corners.data(), nullptr, nullptr, {3}, {triangle.data()});
    }
    Pattern* GetPattern() override { return pattern; }
    const Pattern* GetPattern() const override { return pattern; }
    Pattern* pattern;
};

class SeamPuckeringNormalMapGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        glDisable(GL_LIGHTING);
        m_Program = RenderTestSupport::BeginPbrProgram();
        ASSERT_NE(m_Program, nullptr);
        m_View = std::make_unique<SeamContextView3D>();
        m_Frame.view = m_View.get();
        Library::GetInstance()->SetMainFrameBase(&m_Frame);
    }
    void TearDown() override
    {
        if (Library::HasInstance())
            Library::GetInstance()->SetMainFrameBase(nullptr);
        Library::DestroyInstance();
        m_View.reset();
        RenderTestSupport::EndPbrProgram(m_Program);
        GraphicOptions::GetInstance()->SetUseShader(false);
        GraphicOptions::GetInstance()->SetUseNormalBump(false);
        glActiveTexture(GL_TEXTURE0);
        GLFramebufferTest::TearDown();
    }
    int IntUniform(const char* name)
    {
        int value = -1;
        m_Program->getUniformiv(name, &value);
        return value;
    }

    zaz::glShader* m_Program = nullptr;
    std::unique_ptr<SeamContextView3D> m_View;
    MainFrameWith3DView m_Frame;
};

TEST_F(SeamPuckeringNormalMapGLTest, APieceDrawsWithTheBakedMapOnlyWhenBumpMappingShadersAreOn)
{
    const int unit = DefineExternVariables::GetInstance()->m_SeamPuckeringNormalUnit;
    ASSERT_GT(unit, 0);
    struct Case {
        const char* what;
        bool bump;
        bool shaders;
        bool baked;
        bool curved;
        bool bound;
    } const cases[] = {
        {"bump-mapping shaders and a baked map", true, true, true, false, true},
        {"bump mapping off", false, true, true, false, false},
        {"shaders off", true, false, true, false, false},
        {"no map baked", true, true, false, false, false},
        {"a curved pattern", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GraphicOptions::GetInstance()->SetUseNormalBump(c.bump);
        GraphicOptions::GetInstance()->SetUseShader(c.shaders);
        m_View->SetSeamPuckeringFrameBuffer(
            c.baked ? m_View->CreateSampledFramebuffer(16, 16, 1, 1, false, false, true) : nullptr);
        ASSERT_EQ(m_View->GetSeamPuckeringFrameBuffer() != nullptr, c.baked);
        m_Program->setUniform1i("sSeamPuckeringNormal", 0);

        Pattern plain;
        CurvedSeamPattern curved;
        Pattern& pattern = c.curved ? curved : plain;
        SeamPieceShape shape(pattern);
        Tessaline::MatShape holder;
        holder.CreateShape(&shape, false);
        holder.CreateMatMesh({-1}, {}, Tessaline::MATMESH_PATTERN, nullptr);
        holder.GetMatMeshList()[0]->Render(Tessaline::SceneObject::RENDER_OPAQUE_OBJECTS,
                                           Tessaline::MATSHAPE_RENDER_FILLED, false, m_Program);

        EXPECT_EQ(IntUniform("sSeamPuckeringNormal"), c.bound ? unit : 0);
        // Afterwards the program no longer uses the map and its unit holds no texture.
        EXPECT_EQ(IntUniform("bUseSeamPuckeringNormal"), 0);
        GLint active = 0;
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        EXPECT_EQ(active, GLint(GL_TEXTURE0 + unit));
        GLint bound = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(bound, 0);
        glActiveTexture(GL_TEXTURE0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    m_View->SetSeamPuckeringFrameBuffer(nullptr);
}

} // namespace

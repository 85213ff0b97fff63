#include "scene/Transformer3D.h"

#include "mathsim/MathExpect.h"
#include "render/MatShape.h"
#include "render/PrintOverlayMatMesh.h"
#include "scene/Scene3DTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QSurfaceFormat>

// After the toolkit's headers, which bring in the system's OpenGL header themselves.
#include <GL/gl.h>

#include <vector>

using Scene3DTest::Translation;
using Tessaline::Transformer3D;

namespace {

// A material shape that records the model-view matrix at each draw, and that can show a
// print overlay as its front mesh.
class RecordingShape : public Tessaline::MatShape {
  public:
    void Render(TransparentObjectRenderMode, zaz::glShader*) override { Record(m_Rendered); }
    void RenderGeometryOnly(bool, bool) override { Record(m_GeometryOnly); }
    Tessaline::MatMesh* GetMatMesh(const Tessaline::MaterialFaceType&) override
    {
        return m_bOverlay ? &m_Overlay : nullptr;
    }

    std::vector<mat4> m_Rendered;
    std::vector<mat4> m_GeometryOnly;
    bool m_bOverlay = false;

  private:
    static void Record(std::vector<mat4>& list)
    {
        mat4 current;
        glGetFloatv(GL_MODELVIEW_MATRIX, current.data());
        list.push_back(current);
    }

    Tessaline::PrintOverlayMatMesh m_Overlay;
};

class Transformer3DRenderTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        QSurfaceFormat format;
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        m_Context.setFormat(format);
        if (!m_Context.create())
            GTEST_SKIP() << "no OpenGL context";
        m_Surface.setFormat(m_Context.format());
        m_Surface.create();
        ASSERT_TRUE(m_Context.makeCurrent(&m_Surface));
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    void TearDown() override
    {
        m_Parent.DetachAllChildren();
        m_Parent.DetachAllSceneObjects();
        m_Child.DetachAllSceneObjects();
        if (m_Context.isValid())
            m_Context.doneCurrent();
    }

    QOpenGLContext m_Context;
    QOffscreenSurface m_Surface;
    Transformer3D m_Parent;
    Transformer3D m_Child;
    RecordingShape m_ParentShape;
    RecordingShape m_ChildShape;
};

// Each node draws under its own absolute world matrix, children first.
TEST_F(Transformer3DRenderTest, NodesDrawUnderTheirWorldMatrices)
{
    m_Parent.SetMatrix(Translation(1, 0, 0));
    m_Parent.ComputeLtoW();
    m_Child.SetMatrix(Translation(0, 2, 0));
    m_Parent.AddChild(&m_Child);
    m_Parent.AddSceneObject(&m_ParentShape);
    m_Child.AddSceneObject(&m_ChildShape);

    m_Parent.Render(Tessaline::SceneObject::RENDER_ALL_OBJECTS, nullptr);
    ASSERT_EQ(m_ParentShape.m_Rendered.size(), 1u);
    ASSERT_EQ(m_ChildShape.m_Rendered.size(), 1u);
    MathExpect::ExpectMatrixNear(m_ParentShape.m_Rendered[0], Translation(1, 0, 0));
    MathExpect::ExpectMatrixNear(m_ChildShape.m_Rendered[0], Translation(1, 2, 0));
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);

    // A hidden node draws nothing of its subtree.
    m_Parent.SetVisible(false);
    m_Parent.Render(Tessaline::SceneObject::RENDER_ALL_OBJECTS, nullptr);
    m_Parent.RenderGeometryOnly(false, false);
    EXPECT_EQ(m_ChildShape.m_Rendered.size(), 1u);
    EXPECT_TRUE(m_ChildShape.m_GeometryOnly.empty());
}

TEST_F(Transformer3DRenderTest, GeometryOnlyPassLeavesPrintOverlaysOut)
{
    m_ChildShape.m_bOverlay = true;
    m_Parent.AddSceneObject(&m_ParentShape);
    m_Parent.AddSceneObject(&m_ChildShape);
    m_Parent.RenderGeometryOnly(false, false);
    EXPECT_EQ(m_ParentShape.m_GeometryOnly.size(), 1u);
    EXPECT_TRUE(m_ChildShape.m_GeometryOnly.empty());
    EXPECT_TRUE(m_ParentShape.m_Rendered.empty());
}

} // namespace

#include "core/gl/GLPicking.h"

#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QSurfaceFormat>

// After the toolkit's headers, which bring in the system's OpenGL header themselves.
#include <GL/gl.h>

#include <memory>

using Tessaline::Camera;

// A compatibility context made current on an offscreen surface; the test is skipped where
// no display or no such context is available.
class GLPickingTest : public ::testing::Test {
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
        // A camera 100 in front of the origin looking down -z, over a 64 x 64 window.
        m_Camera.SetPerspectiveProjection(30.0f, 1.0f, 1000.0f);
        mat4 view;
        view.set_translation(vec3(0, 0, -100));
        m_Camera.SetMatrix(view);
        m_Camera.SetWindowSize(0, 0, 64, 64);
    }

    void TearDown() override
    {
        if (m_Context.isValid())
            m_Context.doneCurrent();
    }

    // Draws two named points: name 7 at the origin (the window's centre) and name 9 off
    // to the right.
    static void RenderNamedPoints()
    {
        glLoadName(7);
        glBegin(GL_POINTS);
        glVertex3f(0, 0, 0);
        glEnd();
        glLoadName(9);
        glBegin(GL_POINTS);
        glVertex3f(20, 0, 0);
        glEnd();
    }

    static int StackDepth(GLenum which)
    {
        GLint depth = 0;
        glGetIntegerv(which, &depth);
        return depth;
    }

    QOpenGLContext m_Context;
    QOffscreenSurface m_Surface;
    Camera m_Camera;
};

TEST_F(GLPickingTest, PicksTheNamedItemUnderTheRegion)
{
    unsigned int buffer[Tessaline::kPickingBufferSize] = {};
    glMatrixMode(GL_MODELVIEW);
    const int modelViewDepth = StackDepth(GL_MODELVIEW_STACK_DEPTH);
    const int projectionDepth = StackDepth(GL_PROJECTION_STACK_DEPTH);

    Tessaline::PreProcessBeforePicking(&m_Camera, 32, 32, 4, 4, buffer);
    RenderNamedPoints();
    const int hits = Tessaline::PostProcessAfterPicking();

    ASSERT_EQ(hits, 1);
    // One record: the name count, two depths, then the name stack (the loaded name).
    EXPECT_EQ(buffer[0], 1u);
    EXPECT_EQ(buffer[3], 7u);
    EXPECT_EQ(StackDepth(GL_MODELVIEW_STACK_DEPTH), modelViewDepth);
    EXPECT_EQ(StackDepth(GL_PROJECTION_STACK_DEPTH), projectionDepth);
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
    GLint matrixMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(matrixMode, GL_PROJECTION);
}

TEST_F(GLPickingTest, RegionAwayFromEveryItemHitsNothing)
{
    unsigned int buffer[Tessaline::kPickingBufferSize] = {};
    Tessaline::PreProcessBeforePicking(&m_Camera, 2, 60, 3, 3, buffer);
    RenderNamedPoints();
    EXPECT_EQ(Tessaline::PostProcessAfterPicking(), 0);
}

// The view base's quad on a real OpenGL context (run under Xvfb).

#include "gui/ViewBase.h"

#include "mathsim/vec2.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFramebufferObject>

namespace {

TEST(ViewBaseGLTest, RectangleCoversExactlyItsCorners)
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    ASSERT_TRUE(context.makeCurrent(&surface));
    {
        QOpenGLFramebufferObject framebuffer(16, 16);
        ASSERT_TRUE(framebuffer.bind());
        glViewport(0, 0, 16, 16);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_TEXTURE_2D);
        glColor3f(1.0f, 0.0f, 0.0f);
        // The left half of the image, corners counter-clockwise.
        const vec2 corners[4] = {{-1.0f, -1.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}};
        const vec2 texCoords[4] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
        Tessaline::drawRectangle(corners, texCoords);
        glFinish();
        const QImage image = framebuffer.toImage();
        framebuffer.release();
        EXPECT_EQ(image.pixelColor(3, 8), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(7, 1), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(8, 8), QColor(0, 0, 0));
        EXPECT_EQ(image.pixelColor(14, 14), QColor(0, 0, 0));
    }
    context.doneCurrent();
}

} // namespace

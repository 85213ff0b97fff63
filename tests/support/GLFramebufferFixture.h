#pragma once
// A fixture for drawing tests (files named *GLTest.cpp, run under Xvfb): an OpenGL context
// on an offscreen surface, GLEW initialised, and a frame buffer object of kSize x kSize
// pixels with colour and depth, bound and cleared to black, with matrices that map one
// unit to one pixel (origin at the bottom-left). Pixels are read back as RGBA bytes.
// Also: a snapshot of the fixed-function state that drawing code must leave as it found
// it, and a capture of the primitives drawn, in window coordinates, through OpenGL
// feedback mode. Skipped where there is no display or no context.
// OpenGL comes from Qt's headers here, not from GLEW, so that this header may follow
// other Qt OpenGL includes in a unity build; the library's GLEW entry points are set up
// through IsSupportedOpenGL (glewInit).

#include "core/gl/OpenGLCheck.h"

#include <gtest/gtest.h>

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace QorTestSupport {

struct Rgba8 {
    unsigned char r = 0, g = 0, b = 0, a = 0;
    bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
    bool operator==(const Rgba8& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// The fixed-function state that drawing helpers must restore.
struct GLStateSnapshot {
    std::array<GLfloat, 4> colour{};
    std::array<GLfloat, 3> normal{};
    GLfloat lineWidth = 0;
    GLfloat pointSize = 0;
    GLint matrixMode = 0;
    std::array<GLfloat, 16> modelView{};
    std::array<GLfloat, 16> projection{};
    GLint activeTexture = 0;
    GLboolean texture2D = GL_FALSE;
    GLboolean lighting = GL_FALSE;
    GLint attribStackDepth = 0;
    GLint modelViewStackDepth = 0;
    GLint projectionStackDepth = 0;

    static GLStateSnapshot Take()
    {
        GLStateSnapshot s;
        glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
        glGetFloatv(GL_CURRENT_NORMAL, s.normal.data());
        glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
        glGetFloatv(GL_POINT_SIZE, &s.pointSize);
        glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
        glGetFloatv(GL_MODELVIEW_MATRIX, s.modelView.data());
        glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
        glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
        // GL_TEXTURE_2D of unit 0, whatever unit is active.
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        f->glActiveTexture(GL_TEXTURE0);
        s.texture2D = glIsEnabled(GL_TEXTURE_2D);
        f->glActiveTexture(static_cast<GLenum>(s.activeTexture));
        s.lighting = glIsEnabled(GL_LIGHTING);
        glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attribStackDepth);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelViewStackDepth);
        glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionStackDepth);
        return s;
    }
};

// Compares two snapshots field by field, so that a failure names what changed.
inline void ExpectSameGLState(const GLStateSnapshot& before, const GLStateSnapshot& after)
{
    EXPECT_EQ(before.colour, after.colour) << "current colour";
    EXPECT_EQ(before.normal, after.normal) << "current normal";
    EXPECT_EQ(before.lineWidth, after.lineWidth) << "line width";
    EXPECT_EQ(before.pointSize, after.pointSize) << "point size";
    EXPECT_EQ(before.matrixMode, after.matrixMode) << "matrix mode";
    EXPECT_EQ(before.modelView, after.modelView) << "model-view matrix";
    EXPECT_EQ(before.projection, after.projection) << "projection matrix";
    EXPECT_EQ(before.activeTexture, after.activeTexture) << "active texture unit";
    EXPECT_EQ(before.texture2D, after.texture2D) << "GL_TEXTURE_2D of unit 0";
    EXPECT_EQ(before.lighting, after.lighting) << "GL_LIGHTING";
    EXPECT_EQ(before.attribStackDepth, after.attribStackDepth) << "attribute stack depth";
    EXPECT_EQ(before.modelViewStackDepth, after.modelViewStackDepth) << "model-view stack depth";
    EXPECT_EQ(before.projectionStackDepth, after.projectionStackDepth) << "projection stack depth";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "pending OpenGL error";
}

// One primitive of a feedback capture: its token and its vertices in window coordinates.
struct FeedbackPrimitive {
    GLenum token = 0; // GL_POINT_TOKEN, GL_LINE_TOKEN (GL_LINE_RESET_TOKEN too), GL_POLYGON_TOKEN
    std::vector<std::array<float, 3>> vertices;
};

class GLFramebufferTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 128;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no display";
        if (!m_Context.create())
            GTEST_SKIP() << "no OpenGL context";
        m_Surface.setFormat(m_Context.format());
        m_Surface.create();
        ASSERT_TRUE(m_Context.makeCurrent(&m_Surface));
        ASSERT_TRUE(Tessaline::IsSupportedOpenGL()) << "GLEW could not be initialised";
        ASSERT_TRUE(CreateFramebuffer());
        glViewport(0, 0, kSize, kSize);
        SetPixelMatrices();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        while (glGetError() != GL_NO_ERROR) {
        }
    }

    void TearDown() override
    {
        if (QOpenGLContext::currentContext() != &m_Context)
            return;
        QOpenGLFunctions* f = m_Context.functions();
        f->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        f->glDeleteFramebuffers(1, &m_Framebuffer);
        f->glDeleteRenderbuffers(2, m_Renderbuffers);
        m_Context.doneCurrent();
    }

    // One unit is one pixel; z from -depth to depth is visible (larger z nearer).
    static void SetPixelMatrices(double depth = 1000.0)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, kSize, 0, kSize, -depth, depth);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    static void Clear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

    // A quad over the whole buffer with texture coordinates 0..1.
    static void DrawTexturedFrame()
    {
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(0, 0);
        glTexCoord2f(1, 0);
        glVertex2f(kSize, 0);
        glTexCoord2f(1, 1);
        glVertex2f(kSize, kSize);
        glTexCoord2f(0, 1);
        glVertex2f(0, kSize);
        glEnd();
    }

    static std::vector<Rgba8> ReadPixels()
    {
        std::vector<Rgba8> pixels(kSize * kSize);
        glFinish();
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The pixel at column x, row y (row 0 at the bottom).
    static Rgba8 PixelAt(const std::vector<Rgba8>& pixels, int x, int y)
    {
        return pixels[static_cast<size_t>(y * kSize + x)];
    }

    static bool IsCovered(const std::vector<Rgba8>& pixels, int x, int y)
    {
        return !PixelAt(pixels, x, y).IsBlack();
    }

    // Drawn pixels with x0 <= x < x1 and y0 <= y < y1 (clipped to the buffer).
    static int CountCovered(const std::vector<Rgba8>& pixels, int x0, int y0, int x1, int y1)
    {
        int count = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, kSize); ++y) {
            for (int x = std::max(x0, 0); x < std::min(x1, kSize); ++x)
                count += IsCovered(pixels, x, y) ? 1 : 0;
        }
        return count;
    }

    static int CountCovered(const std::vector<Rgba8>& pixels)
    {
        return CountCovered(pixels, 0, 0, kSize, kSize);
    }

    // The smallest box holding every drawn pixel: x0 <= x < x1, y0 <= y < y1; all zero
    // when nothing is drawn.
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int Width() const { return x1 - x0; }
        int Height() const { return y1 - y0; }
    };

    static PixelBox CoveredBox(const std::vector<Rgba8>& pixels)
    {
        PixelBox box{kSize, kSize, 0, 0};
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (!IsCovered(pixels, x, y))
                    continue;
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
        }
        return box.x1 == 0 ? PixelBox() : box;
    }

    // The primitives that draw() sends, captured in feedback mode (nothing is drawn).
    static std::vector<FeedbackPrimitive> CaptureFeedback(const std::function<void()>& draw)
    {
        std::vector<GLfloat> buffer(1 << 16);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint count = glRenderMode(GL_RENDER);
        EXPECT_GE(count, 0) << "feedback buffer overflow";
        return ParseFeedback(buffer, count);
    }

  private:
    bool CreateFramebuffer()
    {
        QOpenGLFunctions* f = m_Context.functions();
        f->glGenFramebuffers(1, &m_Framebuffer);
        f->glGenRenderbuffers(2, m_Renderbuffers);
        f->glBindRenderbuffer(GL_RENDERBUFFER, m_Renderbuffers[0]);
        f->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSize, kSize);
        f->glBindRenderbuffer(GL_RENDERBUFFER, m_Renderbuffers[1]);
        f->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
        f->glBindRenderbuffer(GL_RENDERBUFFER, 0);
        f->glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                     m_Renderbuffers[0]);
        f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                     m_Renderbuffers[1]);
        return f->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    static std::vector<FeedbackPrimitive> ParseFeedback(const std::vector<GLfloat>& buffer,
                                                        GLint count)
    {
        std::vector<FeedbackPrimitive> primitives;
        GLint i = 0;
        const auto vertex = [&buffer, &i]() {
            std::array<float, 3> v{buffer[i], buffer[i + 1], buffer[i + 2]};
            i += 3;
            return v;
        };
        while (i < count) {
            const GLenum token = static_cast<GLenum>(buffer[i++]);
            FeedbackPrimitive primitive;
            primitive.token = token == GL_LINE_RESET_TOKEN ? GL_LINE_TOKEN : token;
            int vertices = 0;
            switch (token) {
            case GL_POINT_TOKEN:
            case GL_BITMAP_TOKEN:
            case GL_DRAW_PIXEL_TOKEN:
            case GL_COPY_PIXEL_TOKEN:
                vertices = 1;
                break;
            case GL_LINE_TOKEN:
            case GL_LINE_RESET_TOKEN:
                vertices = 2;
                break;
            case GL_POLYGON_TOKEN:
                vertices = static_cast<int>(buffer[i++]);
                break;
            case GL_PASS_THROUGH_TOKEN:
                ++i;
                continue;
            default:
                ADD_FAILURE() << "unknown feedback token " << token;
                return primitives;
            }
            for (int v = 0; v < vertices; ++v)
                primitive.vertices.push_back(vertex());
            primitives.push_back(primitive);
        }
        return primitives;
    }

    QOpenGLContext m_Context;
    QOffscreenSurface m_Surface;
    GLuint m_Framebuffer = 0;
    GLuint m_Renderbuffers[2] = {0, 0};
};

} // namespace QorTestSupport

// The multisampled frame buffer object on a real OpenGL context (Xvfb): it resolves into
// textures that read back.

#include "support/GLFramebufferFixture.h"

#include "CurrentContextView.h"

#include "core/gl/DefineExternVariables.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "render/Framebuffer.h"
#include "render/TSFrmaeBufferObject.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QOpenGLExtraFunctions>

#include <memory>
#include <vector>

namespace {

using QorTestSupport::CurrentContextView;
using QorTestSupport::Rgba8;
using Tessaline::Texture;
using Tessaline::TSFrmaeBufferObject;

constexpr int kSide = 32;

class TSFrmaeBufferObjectGLTest : public QorTestSupport::ContextViewTest {
  protected:
    std::unique_ptr<TSFrmaeBufferObject> make(unsigned samples, unsigned colours = 1,
                                              bool depth = true, bool floatColour = false,
                                              unsigned side = kSide)
    {
        return std::unique_ptr<TSFrmaeBufferObject>(m_View->CreateSampledFramebuffer(
            side, side, samples, colours, depth, floatColour, false));
    }

    // The resolved texture's pixels, row 0 at the bottom.
    static std::vector<Rgba8> readTexture(TSFrmaeBufferObject& fbo, unsigned index)
    {
        Texture* texture = nullptr;
        fbo.GetColorAttachment(index, texture);
        std::vector<Rgba8> pixels(kSide * kSide);
        if (!texture || !texture->GetImage()) {
            ADD_FAILURE() << "no resolved texture " << index;
            return pixels;
        }
        glBindTexture(GL_TEXTURE_2D, texture->GetImage()->GetGLTextureID());
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        return pixels;
    }
};

TEST_F(TSFrmaeBufferObjectGLTest, ADrawingResolvesIntoAReadableTexture)
{
    auto fbo = make(4);
    ASSERT_NE(fbo, nullptr);
    EXPECT_EQ(fbo->GetNumSamples(), 4u);
    fbo->Bind();
    glViewport(0, 0, kSide, kSide);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // A red triangle over the lower-left half, its edge the diagonal.
    glColor3f(1, 0, 0);
    glBegin(GL_TRIANGLES);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(-1, 1);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    fbo->Blit();
    Tessaline::Framebuffer::UnBind();
    const std::vector<Rgba8> pixels = readTexture(*fbo, 0);
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * kSide + x)]; };
    EXPECT_EQ(at(2, 2), (Rgba8{255, 0, 0, 255})) << "inside the triangle";
    EXPECT_EQ(at(kSide - 3, kSide - 3), (Rgba8{0, 0, 255, 255})) << "outside";
    // Pixels the diagonal crosses mix both colours: the samples were resolved.
    int mixed = 0;
    for (int i = 0; i < kSide; ++i) {
        const Rgba8 p = at(i, kSide - 1 - i);
        mixed += (p.r > 0 && p.r < 255 && p.b > 0 && p.b < 255) ? 1 : 0;
    }
    EXPECT_GT(mixed, kSide / 2);
}

TEST_F(TSFrmaeBufferObjectGLTest, EachColourAttachmentResolvesIntoItsOwnTexture)
{
    auto fbo = make(4, 2, false);
    ASSERT_NE(fbo, nullptr);
    EXPECT_EQ(fbo->GetDepthRenderbufferID(), 0u);
    fbo->Bind();
    QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
    const GLfloat green[4] = {0, 1, 0, 1};
    const GLfloat white[4] = {1, 1, 1, 1};
    gl->glClearBufferfv(GL_COLOR, 0, green);
    gl->glClearBufferfv(GL_COLOR, 1, white);
    fbo->Blit();
    Tessaline::Framebuffer::UnBind();
    EXPECT_EQ(readTexture(*fbo, 0)[100], (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(readTexture(*fbo, 1)[100], (Rgba8{255, 255, 255, 255}));
    Texture* texture = reinterpret_cast<Texture*>(fbo.get());
    fbo->GetColorAttachment(2, texture);
    EXPECT_EQ(texture, nullptr) << "an index equal to the count";
    texture = reinterpret_cast<Texture*>(fbo.get());
    fbo->GetDepthAttachment(texture);
    EXPECT_EQ(texture, nullptr) << "depth is never resolved";
}

TEST_F(TSFrmaeBufferObjectGLTest, TheResolvedTextureIsSavedToAnImageFile)
{
    auto fbo = make(4, 1, false);
    ASSERT_NE(fbo, nullptr);
    fbo->Bind();
    glClearColor(1, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    fbo->Blit();
    Tessaline::Framebuffer::UnBind();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("resolved.png");
    EXPECT_FALSE(fbo->SaveFBOTextureAndReturnResult(dir.filePath("none.png"), 1))
        << "an index beyond the attachments";
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.png")));
    ASSERT_TRUE(fbo->SaveFBOTextureAndReturnResult(path, 0));
    const QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(kSide, kSide));
    EXPECT_EQ(saved.pixelColor(5, 5), QColor(255, 128, 0));
    EXPECT_FALSE(fbo->SaveFBOTextureAndReturnResult(dir.filePath("missing/folder/x.png"), 0))
        << "a file that cannot be written is not a success";
}

TEST_F(TSFrmaeBufferObjectGLTest, TheSampleCountIsClampedAndFloatColourIsSingleSampled)
{
    const unsigned maxSamples =
        static_cast<unsigned>(Tessaline::DefineExternVariables::GetInstance()->m_MaxSamples);
    ASSERT_GT(maxSamples, 0u);
    auto clamped = make(maxSamples + 4);
    ASSERT_NE(clamped, nullptr);
    EXPECT_EQ(clamped->GetNumSamples(), maxSamples);
    auto floatColour = make(4, 1, true, true);
    ASSERT_NE(floatColour, nullptr);
    EXPECT_EQ(floatColour->GetNumSamples(), 1u);
}

TEST_F(TSFrmaeBufferObjectGLTest, ATargetThatCannotBeMadeIsNull)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    EXPECT_EQ(make(4, 1, true, false, static_cast<unsigned>(maxSize) + 1), nullptr)
        << "one pixel wider than the largest render buffer";
    CurrentContextView noContext(false);
    EXPECT_EQ(noContext.CreateSampledFramebuffer(8, 8, 4, 1, true, false, false), nullptr);
}

} // namespace

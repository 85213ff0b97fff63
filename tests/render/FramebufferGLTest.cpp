// Frame buffers of textures and render buffers on a real OpenGL context (Xvfb).

#include "support/GLFramebufferFixture.h"

#include "CurrentContextView.h"

#include "core/gl/DefineExternVariables.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "render/Framebuffer.h"
#include "render/Renderbuffer.h"
#include "render/Texture2DDescription.h"

#include <gtest/gtest.h>

#include <QtGui/QOpenGLExtraFunctions>

#include <memory>

namespace {

using QorTestSupport::CurrentContextView;
using Tessaline::Framebuffer;
using Tessaline::Texture;
using Tessaline::Texture2DDescription;

class FramebufferGLTest : public QorTestSupport::ContextViewTest {
  protected:
    void SetUp() override
    {
        ContextViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_GL = QOpenGLContext::currentContext()->extraFunctions();
    }

    static Texture* colourTexture(unsigned size = 16)
    {
        return new Texture(Texture2DDescription(size, size, Tessaline::TEXTURE_FORMAT_RGBA8), 0, 0);
    }

    GLint attachedName(GLenum point)
    {
        GLint name = -1;
        m_GL->glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, point,
                                                    GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
        return name;
    }

    QOpenGLExtraFunctions* m_GL = nullptr;
};

TEST_F(FramebufferGLTest, ADepthOnlyFramebufferDrawsAndReadsNoColour)
{
    std::unique_ptr<Framebuffer> fb(m_View->CreateFramebuffer());
    ASSERT_NE(fb, nullptr);
    fb->SetDepthAttachment(new Texture(
        Texture2DDescription(64, 64, Tessaline::TEXTURE_FORMAT_DEPTH_COMPONENT16), 0, 0));
    fb->Bind();
    fb->Clean();
    GLint drawBuffer = -1, readBuffer = -1;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    EXPECT_EQ(drawBuffer, GL_NONE);
    EXPECT_EQ(readBuffer, GL_NONE);
    EXPECT_EQ(m_GL->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    Texture* depth = nullptr;
    fb->GetDepthAttachment(depth);
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(attachedName(GL_DEPTH_ATTACHMENT), GLint(depth->GetImage()->GetGLTextureID()));
    Framebuffer::UnBind();
}

TEST_F(FramebufferGLTest, AColourAddedAfterACleanIsAttachedAtTheNextClean)
{
    std::unique_ptr<Framebuffer> fb(m_View->CreateFramebuffer());
    ASSERT_NE(fb, nullptr);
    fb->AddColorAttachment(colourTexture());
    fb->Bind();
    fb->Clean();
    fb->AddColorAttachment(colourTexture());
    EXPECT_EQ(attachedName(GL_COLOR_ATTACHMENT1), 0) << "recorded, not yet applied";
    fb->Clean();
    for (unsigned i = 0; i < 2; ++i) {
        Texture* t = nullptr;
        fb->GetColorAttachment(i, t);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(attachedName(GL_COLOR_ATTACHMENT0 + i), GLint(t->GetImage()->GetGLTextureID()));
        GLint drawBuffer = 0;
        glGetIntegerv(GL_DRAW_BUFFER0 + i, &drawBuffer);
        EXPECT_EQ(drawBuffer, GLint(GL_COLOR_ATTACHMENT0 + i));
    }
    Texture* past = colourTexture();
    fb->GetColorAttachment(2, past);
    EXPECT_EQ(past, nullptr) << "an index equal to the count";
    Framebuffer::UnBind();
}

TEST_F(FramebufferGLTest, ATextureWithoutImageIsDetached)
{
    std::unique_ptr<Framebuffer> fb(m_View->CreateFramebuffer());
    ASSERT_NE(fb, nullptr);
    // A target other than 2D or rectangle makes no image.
    auto* imageless =
        new Texture(Texture2DDescription(16, 16, Tessaline::TEXTURE_FORMAT_RGBA8), 5, 0);
    ASSERT_EQ(imageless->GetImage(), nullptr);
    fb->AddColorAttachment(imageless);
    fb->Bind();
    fb->Clean();
    EXPECT_EQ(attachedName(GL_COLOR_ATTACHMENT0), 0);
    Framebuffer::UnBind();
}

TEST_F(FramebufferGLTest, AViewWithoutContextMakesNoFramebuffer)
{
    CurrentContextView noContext(false);
    EXPECT_EQ(noContext.CreateFramebuffer(), nullptr);
}

TEST_F(FramebufferGLTest, ARenderbufferTooLargeAllocatesNothingAndBindingsAreKept)
{
    Renderbuffer other;
    Renderbuffer target;
    other.Bind();
    const int maxSize = Renderbuffer::GetMaxSize();
    ASSERT_GT(maxSize, 0);
    target.Set(GL_RGBA8, maxSize + 1, 4);
    GLint bound = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, GLint(other.GetId()));
    target.Bind();
    GLint width = -1;
    m_GL->glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    EXPECT_EQ(width, 0) << "no storage";
    other.Bind();
    target.Set(GL_RGBA8, 8, 4);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, GLint(other.GetId())) << "the caller's binding is restored";
    target.Bind();
    m_GL->glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    EXPECT_EQ(width, 8);
    target.Unbind();
}

} // namespace

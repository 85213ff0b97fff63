#include "render/TSFrmaeBufferObject.h"

#include "core/gl/DefineExternVariables.h"
#include "core/system/Assertion.h"
#include "gui/ViewBase.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "render/Framebuffer.h"
#include "render/Texture2DDescription.h"

#include <GL/glew.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace Tessaline {

namespace {

[[noreturn]] void failConstruction()
{
    throw std::runtime_error("the multisampled frame buffer cannot be made");
}

} // namespace

TSFrmaeBufferObject::TSFrmaeBufferObject()
{
    tsAssert(false, __FILE__, __LINE__);
}

TSFrmaeBufferObject::TSFrmaeBufferObject(unsigned width, unsigned height, unsigned samples,
                                         unsigned colorAttachmentCount, bool withDepth,
                                         bool floatColor, bool seamPuckeringOutput, ViewBase* view)
    : m_ColorAttachmentCount(colorAttachmentCount), m_Samples(samples), m_Width(width),
      m_Height(height), m_bSeamPuckeringOutput(seamPuckeringOutput), m_View(view)
{
    if (!m_View || !m_View->MakeCurrent()) {
        std::fputs("Failed to create blit framebuffer.\n", stderr);
        failConstruction();
    }
    try {
        build(withDepth, floatColor);
    } catch (...) {
        // The names made before the failing step are released at once.
        releaseGLObjects();
        throw;
    }
}

void TSFrmaeBufferObject::build(bool withDepth, bool floatColor)
{
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (static_cast<unsigned>(maxSize) < m_Width || static_cast<unsigned>(maxSize) < m_Height)
        failConstruction();
    m_ColorRenderbuffers = std::make_unique<unsigned[]>(m_ColorAttachmentCount);
    const unsigned maxSamples =
        static_cast<unsigned>(DefineExternVariables::GetInstance()->m_MaxSamples);
    if (m_Samples > maxSamples)
        m_Samples = maxSamples;
    if (floatColor)
        m_Samples = 1;
    const GLsizei samples = static_cast<GLsizei>(m_Samples);
    const GLsizei w = static_cast<GLsizei>(m_Width);
    const GLsizei h = static_cast<GLsizei>(m_Height);
    glGenRenderbuffers(static_cast<GLsizei>(m_ColorAttachmentCount), m_ColorRenderbuffers.get());
    for (unsigned i = 0; i < m_ColorAttachmentCount; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_ColorRenderbuffers[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples,
                                         floatColor ? GL_RGBA32F : GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    if (withDepth) {
        glGenRenderbuffers(1, &m_DepthRenderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthRenderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    glGenFramebuffers(1, &m_FramebufferID);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FramebufferID);
    for (unsigned i = 0; i < m_ColorAttachmentCount; ++i)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_RENDERBUFFER,
                                  m_ColorRenderbuffers[i]);
    if (withDepth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_DepthRenderbuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        failConstruction();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    buildResolveFramebuffer(floatColor);
}

void TSFrmaeBufferObject::buildResolveFramebuffer(bool floatColor)
{
    m_ResolveFramebuffer.reset(m_View->CreateFramebuffer());
    if (!m_ResolveFramebuffer)
        failConstruction();
    const Texture2DDescription description(
        m_Width, m_Height, floatColor ? TEXTURE_FORMAT_RGBA32F : TEXTURE_FORMAT_RGBA8);
    for (unsigned i = 0; i < m_ColorAttachmentCount; ++i) {
        Texture* texture = new Texture(description, 0, 0);
        ConvertValidTexture(texture);
        if (texture)
            m_ResolveFramebuffer->AddColorAttachment(texture);
    }
    m_ResolveFramebuffer->Bind();
    m_ResolveFramebuffer->Clean();
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    Framebuffer::UnBind();
    if (!complete)
        failConstruction();
}

TSFrmaeBufferObject::~TSFrmaeBufferObject()
{
    if (m_View && m_View->MakeCurrent())
        releaseGLObjects();
    m_ResolveFramebuffer.reset();
    m_ColorRenderbuffers.reset();
}

void TSFrmaeBufferObject::releaseGLObjects()
{
    if (m_ColorRenderbuffers)
        glDeleteRenderbuffers(static_cast<GLsizei>(m_ColorAttachmentCount),
                              m_ColorRenderbuffers.get());
    if (m_DepthRenderbuffer != 0)
        glDeleteRenderbuffers(1, &m_DepthRenderbuffer);
    Framebuffer::UnBind();
    if (m_FramebufferID != 0)
        glDeleteFramebuffers(1, &m_FramebufferID);
    m_FramebufferID = 0;
    m_DepthRenderbuffer = 0;
}

void TSFrmaeBufferObject::Bind() const
{
    if (!m_View || !m_View->MakeCurrent())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_FramebufferID);
    std::vector<GLenum> points;
    for (unsigned i = 0; i < m_ColorAttachmentCount; ++i)
        points.push_back(GL_COLOR_ATTACHMENT0 + i);
    glDrawBuffers(static_cast<GLsizei>(points.size()), points.data());
}

void TSFrmaeBufferObject::Blit() const
{
    if (!m_View || !m_View->MakeCurrent())
        return;
    const GLint w = static_cast<GLint>(m_Width);
    const GLint h = static_cast<GLint>(m_Height);
    for (unsigned i = 0; i < m_ColorAttachmentCount; ++i) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_FramebufferID);
        glReadBuffer(GL_COLOR_ATTACHMENT0 + i);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_ResolveFramebuffer->GetFramebufferID());
        glDrawBuffer(GL_COLOR_ATTACHMENT0 + i);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
}

void TSFrmaeBufferObject::GetColorAttachment(unsigned index, Texture*& texture) const
{
    m_ResolveFramebuffer->GetColorAttachment(index, texture);
}

void TSFrmaeBufferObject::GetDepthAttachment(Texture*& texture) const
{
    m_ResolveFramebuffer->GetDepthAttachment(texture);
}

bool TSFrmaeBufferObject::SaveFBOTextureAndReturnResult(const QString& path, unsigned index)
{
    Texture* texture = nullptr;
    GetColorAttachment(index, texture);
    const Image* image = texture ? texture->GetImage() : nullptr;
    if (!image)
        return false;
    return m_bSeamPuckeringOutput ? image->SaveForSeamPuckering(path) : image->Save(path);
}

} // namespace Tessaline

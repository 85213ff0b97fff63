#include "render/Framebuffer.h"

#include "core/gl/DefineExternVariables.h"
#include "core/system/Assertion.h"
#include "gui/ViewBase.h"
#include "material/Image.h"
#include "material/Texture.h"

#include <GL/glew.h>

#include <cstdio>
#include <stdexcept>

namespace Tessaline {

Framebuffer::Framebuffer()
{
    tsAssert(false, __FILE__, __LINE__);
}

Framebuffer::Framebuffer(ViewBase* view) : m_View(view)
{
    m_ColorAttachments.reserve(static_cast<size_t>(
        std::max(DefineExternVariables::GetInstance()->m_MaxColorAttachments, 0)));
    if (!m_View || !m_View->MakeCurrent()) {
        std::fputs("Faild to create framebuffer.\n", stderr);
        throw std::runtime_error("Faild to create framebuffer.");
    }
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    m_FramebufferID = id;
}

Framebuffer::~Framebuffer()
{
    if (m_View && m_View->MakeCurrent()) {
        UnBind();
        GLuint id = m_FramebufferID;
        glDeleteFramebuffers(1, &id);
    }
    for (ColorAttachments& attachment : m_ColorAttachments)
        delete attachment.texture;
    delete m_DepthTexture;
    delete m_DepthStencilTexture;
}

void Framebuffer::Bind()
{
    if (m_View && m_View->MakeCurrent())
        glBindFramebuffer(GL_FRAMEBUFFER, m_FramebufferID);
}

void Framebuffer::UnBind()
{
    if (DefineExternVariables::GetInstance()->m_GLMajorVersion < 3)
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Framebuffer::Clean()
{
    if (!m_View || !m_View->MakeCurrent())
        return;
    if (m_bColorAttachmentsChanged)
        cleanColorAttachments();
    if (m_PendingDepthChanges != 0) {
        if (m_PendingDepthChanges & kDepthChanged)
            Attach_(GL_DEPTH_ATTACHMENT, m_DepthTexture);
        if (m_PendingDepthChanges & kDepthStencilChanged)
            Attach_(GL_DEPTH_STENCIL_ATTACHMENT, m_DepthStencilTexture);
        m_PendingDepthChanges = 0;
    }
}

void Framebuffer::cleanColorAttachments()
{
    std::vector<GLenum> points;
    for (size_t i = 0; i < m_ColorAttachments.size(); ++i) {
        const GLenum point = GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i);
        Attach_(point, m_ColorAttachments[i].texture);
        points.push_back(point);
    }
    if (!points.empty()) {
        glDrawBuffers(static_cast<GLsizei>(points.size()), points.data());
    } else {
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    m_bColorAttachmentsChanged = false;
}

void Framebuffer::AddColorAttachment(Texture* texture)
{
    tsAssert(texture != nullptr, __FILE__, __LINE__);
    if (!texture)
        return;
    m_ColorAttachments.emplace_back(texture);
    m_bColorAttachmentsChanged = true;
}

void Framebuffer::GetColorAttachment(unsigned index, Texture*& texture) const
{
    texture = index < m_ColorAttachments.size() ? m_ColorAttachments[index].texture : nullptr;
}

void Framebuffer::SetDepthAttachment(Texture* texture)
{
    tsAssert(texture != nullptr, __FILE__, __LINE__);
    if (!texture)
        return;
    if (texture != m_DepthTexture)
        delete m_DepthTexture;
    m_DepthTexture = texture;
    m_PendingDepthChanges |= kDepthChanged;
}

void Framebuffer::SetDepthStencilAttachment(Texture* texture)
{
    tsAssert(texture != nullptr, __FILE__, __LINE__);
    if (!texture)
        return;
    if (texture != m_DepthStencilTexture)
        delete m_DepthStencilTexture;
    m_DepthStencilTexture = texture;
    m_PendingDepthChanges |= kDepthStencilChanged;
}

void Framebuffer::Attach_(unsigned attachmentPoint, Texture* texture)
{
    Image* image = texture ? texture->GetImage() : nullptr;
    if (image) {
        image->CreateGLTextureIfNotCreated();
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachmentPoint, GL_TEXTURE_2D,
                               image->GetGLTextureID(), 0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachmentPoint, GL_TEXTURE_2D, 0, 0);
    }
}

} // namespace Tessaline

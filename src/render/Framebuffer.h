#pragma once
// One OpenGL frame buffer object of a view, with the textures attached to it, which it
// owns. Attachment changes are recorded and applied by Clean(), called right after Bind().
// Made by the view (ViewBase::CreateFramebuffer), which turns a failed construction into
// null.

#include "render/ColorAttachments.h"

#include <cstdint>
#include <vector>

namespace Tessaline {

class Texture;
class ViewBase;

class Framebuffer {
  public:
    // Not to be used: fails the internal assertion.
    Framebuffer();
    // Generates the frame buffer in the view's context; throws std::exception when that
    // context cannot be made current.
    explicit Framebuffer(ViewBase* view);
    virtual ~Framebuffer();

    unsigned GetFramebufferID() const { return m_FramebufferID; }
    void Bind();
    // Binds the window's frame buffer.
    static void UnBind();
    // Applies the recorded attachment changes; the frame buffer must be bound.
    void Clean();

    // Takes ownership; the texture must not be null.
    void AddColorAttachment(Texture* texture);
    // Null when index is not below the number of colour attachments.
    void GetColorAttachment(unsigned index, Texture*& texture) const;
    // Deletes the current depth texture and takes ownership of the new one.
    void SetDepthAttachment(Texture* texture);
    void GetDepthAttachment(Texture*& texture) const { texture = m_DepthTexture; }
    void SetDepthStencilAttachment(Texture* texture);
    void GetDepthStencilAttachment(Texture*& texture) const { texture = m_DepthStencilTexture; }

  private:
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    void Attach_(unsigned attachmentPoint, Texture* texture);
    void cleanColorAttachments();

    static constexpr uint32_t kDepthChanged = 1;
    static constexpr uint32_t kDepthStencilChanged = 2;

    unsigned m_FramebufferID = 0;
    std::vector<ColorAttachments> m_ColorAttachments;
    Texture* m_DepthTexture = nullptr;
    Texture* m_DepthStencilTexture = nullptr;
    uint32_t m_PendingDepthChanges = 0;
    bool m_bColorAttachmentsChanged = true;
    ViewBase* m_View = nullptr;
};

} // namespace Tessaline

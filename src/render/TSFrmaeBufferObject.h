#pragma once
// An off-screen render target of multisampled render buffers with a single-sample frame
// buffer of textures into which it resolves: Bind, draw, Blit, then use the textures.
// Made by the view (ViewBase::CreateSampledFramebuffer), which turns a failed
// construction into null.

#include <QtCore/QString>

#include <memory>

namespace Tessaline {

class Framebuffer;
class Texture;
class ViewBase;

class TSFrmaeBufferObject {
  public:
    // Not to be used: fails the internal assertion.
    TSFrmaeBufferObject();
    // Builds the render buffers and the resolve frame buffer; throws std::exception when
    // the target cannot be made complete.
    TSFrmaeBufferObject(unsigned width, unsigned height, unsigned samples,
                        unsigned colorAttachmentCount, bool withDepth, bool floatColor,
                        bool seamPuckeringOutput, ViewBase* view);
    virtual ~TSFrmaeBufferObject();

    // Binds the multisampled frame buffer with every colour attachment drawn.
    void Bind() const;
    // Resolves every colour attachment into its texture.
    void Blit() const;
    void GetColorAttachment(unsigned index, Texture*& texture) const;
    // Depth is never resolved: always null.
    void GetDepthAttachment(Texture*& texture) const;
    unsigned GetWidth() const { return m_Width; }
    unsigned GetHeight() const { return m_Height; }
    Framebuffer* GetFramebuffer() { return m_ResolveFramebuffer.get(); }
    unsigned GetNumSamples() const { return m_Samples; }
    unsigned GetDepthRenderbufferID() const { return m_DepthRenderbuffer; }
    // Writes the resolved colour texture to an image file (run Blit first); false when
    // there is no such texture or image, else the image writer's result.
    bool SaveFBOTextureAndReturnResult(const QString& path, unsigned index);

  private:
    TSFrmaeBufferObject(const TSFrmaeBufferObject&) = delete;
    TSFrmaeBufferObject& operator=(const TSFrmaeBufferObject&) = delete;

    void build(bool withDepth, bool floatColor);
    void buildResolveFramebuffer(bool floatColor);
    void releaseGLObjects();

    unsigned m_FramebufferID = 0;
    std::unique_ptr<unsigned[]> m_ColorRenderbuffers;
    unsigned m_DepthRenderbuffer = 0;
    std::unique_ptr<Framebuffer> m_ResolveFramebuffer;
    unsigned m_ColorAttachmentCount = 0;
    unsigned m_Samples = 0;
    unsigned m_Width = 0;
    unsigned m_Height = 0;
    bool m_bSeamPuckeringOutput = false;
    ViewBase* m_View = nullptr;
};

} // namespace Tessaline

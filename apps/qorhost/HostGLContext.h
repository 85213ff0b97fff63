#pragma once
// The host's hidden OpenGL context: an off-screen surface, a context on it and a frame
// buffer of the road's size to draw into. Under X (Xvfb included) it runs on GLX.

#include <QtCore/QSize>
#include <QtCore/QString>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

class HostGLContext {
  public:
    HostGLContext();
    ~HostGLContext();

    HostGLContext(const HostGLContext&) = delete;
    HostGLContext& operator=(const HostGLContext&) = delete;

    // Makes the surface, the context and the frame buffer, and leaves the context current
    // with GLEW initialised; false with the reason in Error().
    bool Create(const QSize& size);
    bool MakeCurrent();
    void DoneCurrent();
    bool IsValid() const { return m_pFramebuffer != nullptr; }
    QString Error() const { return m_Error; }
    QOpenGLFramebufferObject* GetFramebuffer() const { return m_pFramebuffer.get(); }
    // Frees the frame buffer (with the context current), then the context and the surface.
    void Destroy();

  private:
    std::unique_ptr<QOffscreenSurface> m_pSurface;
    std::unique_ptr<QOpenGLContext> m_pContext;
    std::unique_ptr<QOpenGLFramebufferObject> m_pFramebuffer;
    QString m_Error;
};

#include "HostGLContext.h"

#include "core/gl/OpenGLCheck.h"

#include <QtGui/QOffscreenSurface>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFramebufferObject>
#include <QtGui/QSurfaceFormat>

namespace {

QSurfaceFormat HostSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    return format;
}

} // namespace

HostGLContext::HostGLContext() = default;

HostGLContext::~HostGLContext()
{
    Destroy();
}

bool HostGLContext::Create(const QSize& size)
{
    const QSurfaceFormat format = HostSurfaceFormat();
    m_pSurface = std::make_unique<QOffscreenSurface>();
    m_pSurface->setFormat(format);
    m_pSurface->create();
    m_pContext = std::make_unique<QOpenGLContext>();
    m_pContext->setFormat(format);
    if (!m_pContext->create()) {
        m_Error = QStringLiteral("no OpenGL context (is a display, for example Xvfb, there?)");
        return false;
    }
    if (!MakeCurrent()) {
        m_Error = QStringLiteral("the OpenGL context cannot be made current");
        return false;
    }
    if (!Tessaline::IsSupportedOpenGL()) {
        m_Error = QStringLiteral("GLEW cannot be initialised on the context");
        return false;
    }
    QOpenGLFramebufferObjectFormat framebufferFormat;
    framebufferFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    m_pFramebuffer = std::make_unique<QOpenGLFramebufferObject>(size, framebufferFormat);
    if (!m_pFramebuffer->isValid()) {
        m_pFramebuffer.reset();
        m_Error = QStringLiteral("no frame buffer of %1 x %2").arg(size.width()).arg(size.height());
        return false;
    }
    return true;
}

bool HostGLContext::MakeCurrent()
{
    return m_pContext && m_pSurface && m_pContext->makeCurrent(m_pSurface.get());
}

void HostGLContext::DoneCurrent()
{
    if (m_pContext)
        m_pContext->doneCurrent();
}

void HostGLContext::Destroy()
{
    if (m_pFramebuffer && MakeCurrent())
        m_pFramebuffer.reset();
    m_pFramebuffer.reset();
    DoneCurrent();
    m_pContext.reset();
    m_pSurface.reset();
}

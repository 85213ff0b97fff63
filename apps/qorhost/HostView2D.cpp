#include "HostView2D.h"

#include "HostGLContext.h"

HostView2D::HostView2D(HostGLContext& context) : m_Context(context) {}

HostView2D::~HostView2D() = default;

bool HostView2D::MakeCurrent() const
{
    return m_Context.MakeCurrent();
}

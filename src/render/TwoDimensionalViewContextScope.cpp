#include "render/TwoDimensionalViewContextScope.h"

#include "gui/View2DBase.h"
#include "registry/Library.h"

// Qt's GL headers cannot share a unity source with GLEW: this file is built on its own.
#include <QtGui/QOpenGLContext>

namespace Tessaline {

TwoDimensionalViewContextScope::TwoDimensionalViewContextScope()
    : m_Previous(QOpenGLContext::currentContext()),
      m_PreviousSurface(m_Previous ? m_Previous->surface() : nullptr)
{
    if (View2DBase* view = Library::GetInstance()->GetView2DBase())
        m_Switched = view->MakeCurrent();
}

TwoDimensionalViewContextScope::~TwoDimensionalViewContextScope()
{
    if (m_Switched && m_Previous && QOpenGLContext::currentContext() != m_Previous)
        m_Previous->makeCurrent(m_PreviousSurface);
}

} // namespace Tessaline

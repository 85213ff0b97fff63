#pragma once
// A view whose context is the one current when it was made (the drawing fixture's), or
// none at all, for the frame buffer tests.

#include "support/GLFramebufferFixture.h"

#include "core/gl/DefineExternVariables.h"
#include "gui/ViewBase.h"

#include <QtGui/QOpenGLContext>

#include <memory>

namespace QorTestSupport {

class CurrentContextView : public Tessaline::ViewBase {
  public:
    explicit CurrentContextView(bool hasContext = true)
        : m_Context(hasContext ? QOpenGLContext::currentContext() : nullptr),
          m_Surface(m_Context ? m_Context->surface() : nullptr)
    {
    }
    bool MakeCurrent() const override { return m_Context && m_Context->makeCurrent(m_Surface); }

  private:
    QOpenGLContext* m_Context;
    QSurface* m_Surface;
};

// The drawing fixture with the OpenGL limits queried and a view of its context.
class ContextViewTest : public GLFramebufferTest {
  protected:
    void SetUp() override
    {
        GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Tessaline::DefineExternVariables::GetInstance()->QueryOpenGLCapabilities();
        m_View = std::make_unique<CurrentContextView>();
    }

    std::unique_ptr<CurrentContextView> m_View;
};

} // namespace QorTestSupport

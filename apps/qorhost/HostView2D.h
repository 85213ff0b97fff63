#pragma once
// The host's 2D pattern window as the library sees it: a view without a widget that draws
// on the host's hidden GL context. It carries the pattern editor the host made for it and
// paints by having the editor render one frame.

#include "gui/View2DBase.h"

class HostGLContext;

class HostView2D : public Tessaline::View2DBase {
  public:
    explicit HostView2D(HostGLContext& context);
    ~HostView2D() override;

    bool MakeCurrent() const override;
    // One frame of the pattern window into the frame buffer bound on the host's context:
    // the window's GL state (background colour of the theme, blending, smooth lines, a light
    // from the viewer), then the editor's frame; the GL state is restored afterwards. Nothing
    // without an editor.
    void Render(int width, int height) override;

  private:
    HostGLContext& m_Context;
};

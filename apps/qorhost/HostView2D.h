#pragma once
// The host's 2D pattern window as the library sees it: a view without a widget that draws
// on the host's hidden GL context. It carries the pattern editor the host made for it.

#include "gui/View2DBase.h"

class HostGLContext;

class HostView2D : public Tessaline::View2DBase {
  public:
    explicit HostView2D(HostGLContext& context);
    ~HostView2D() override;

    bool MakeCurrent() const override;

  private:
    HostGLContext& m_Context;
};

#pragma once
// The host's 2D view as the library sees it. The host derives its pattern-window view from
// this class and hands it out through MainFrameBase::GetView2DBase; every default does
// nothing.
//
// This holds the operations the registry calls; the rest comes with the host interface.

namespace Tessaline {

class View2DBase {
  public:
    View2DBase() = default;
    virtual ~View2DBase();

    // Repaints the view.
    virtual void RefreshView();

  private:
    View2DBase(const View2DBase&) = delete;
    View2DBase& operator=(const View2DBase&) = delete;
};

} // namespace Tessaline

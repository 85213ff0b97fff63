#pragma once
// The reference host's main window as the library sees it. It has no widgets of its own
// yet: it counts what the library asks of it, so that the road can report it, and keeps
// the hidden widget on which the progress manager shows its bars.

#include "gui/MainFrameBase.h"

#include <QtWidgets/QWidget>

class HostMainFrame : public Tessaline::MainFrameBase {
  public:
    HostMainFrame();
    ~HostMainFrame() override;

    QWidget* GetWindow() { return &m_Window; }
    int GetMenuSwitchCount() const { return m_MenuSwitches; }
    bool IsMenuEnabled() const { return m_bMenuEnabled; }

    void SetEnabledMenu(bool enabled) override;

    // The pattern window's view (not owned); null while the window is closed.
    Tessaline::View2DBase* GetView2DBase() override { return m_pView2D; }
    void SetView2D(Tessaline::View2DBase* view) { m_pView2D = view; }

  private:
    QWidget m_Window;
    int m_MenuSwitches = 0;
    bool m_bMenuEnabled = true;
    Tessaline::View2DBase* m_pView2D = nullptr;
};

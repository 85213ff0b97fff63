#pragma once
// The host's 2D view as the library sees it. The host derives its pattern-window view from
// this class and hands it out through MainFrameBase::GetView2DBase; every default does
// nothing.
//
// This holds the operations the registry calls; the rest comes with the host interface.

#include "core/ui/ModeNames.h"
#include "gui/ViewBase.h"

namespace Tessaline {

class PatternEditor;

class View2DBase : public ViewBase {
  public:
    View2DBase() = default;
    ~View2DBase() override;

    // Repaints the view.
    virtual void RefreshView();
    // Switches the view's tool to the pattern-edit mode (nothing when it already serves it).
    virtual void SetMode(PATTERN_EDIT_MODE mode, bool linkAvatarWindow, bool quiet);

    // The pattern editor that does the work of the window (not owned); set by the host,
    // null until then.
    PatternEditor* GetPatternEditor() const { return m_pPatternEditor; }
    void SetPatternEditor(PatternEditor* editor) { m_pPatternEditor = editor; }

  private:
    View2DBase(const View2DBase&) = delete;
    View2DBase& operator=(const View2DBase&) = delete;

    PatternEditor* m_pPatternEditor = nullptr;
};

} // namespace Tessaline

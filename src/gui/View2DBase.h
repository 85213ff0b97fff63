#pragma once
// The host's 2D view as the library sees it. The host derives its pattern-window view from
// this class, sets its main frame and pattern editor, and hands it out through
// MainFrameBase::GetView2DBase. The view holds the window's two cameras (the pattern
// camera, and the sketch camera used in play mode 2), the current pattern-window tool that
// receives the window's mouse events, and the screen-capture flag. The host hooks have
// empty defaults.

#include "core/ui/ModeNames.h"
#include "gui/ViewBase.h"
#include "mathsim/vec2.h"
#include "scene/ElementType.h"
#include "scenegraph/Camera.h"

#include <QtCore/QString>

#include <memory>

namespace Tessaline {

class MainFrameBase;
class PatternEditor;
class PatternWindowAction;

class View2DBase : public ViewBase {
  public:
    // Both cameras orthographic, 1500 mm across, placed at (0, 1000, 1000); no tool yet.
    View2DBase();
    ~View2DBase() override;

    // Renders the pattern window through the pattern editor, which is required.
    void Render(int width, int height) override;

    // Repaints the view (the registry's form).
    virtual void RefreshView();
    // Switches the view's tool: unless the current tool already serves the mode, it is
    // replaced by the window's placeholder tool for that mode. The flags are not used.
    virtual void SetMode(PATTERN_EDIT_MODE mode, bool linkAvatarWindow, bool quiet);
    // The tool that receives the window's events (owned); null until the first SetMode.
    virtual PatternWindowAction* GetCurrentAction() const { return m_pCurrentAction.get(); }

    // The sketch camera in the registry's play mode 2, else the pattern camera.
    Camera* GetCamera();
    Camera& GetPatternCamera() { return m_PatternCamera; }
    Camera& GetSketchCamera() { return m_SketchCamera; }

    // The host's main window (not owned); null until the host sets it.
    MainFrameBase* GetMainFrame() const { return m_pMainFrame; }
    void SetMainFrame(MainFrameBase* mainFrame) { m_pMainFrame = mainFrame; }
    // The pattern editor that does the work of the window (not owned); set by the host,
    // null until then.
    PatternEditor* GetPatternEditor() const { return m_pPatternEditor; }
    void SetPatternEditor(PatternEditor* editor) { m_pPatternEditor = editor; }

    // Read by the pattern window's rendering and by some tools.
    bool IsScreenCaptureMode() const { return m_bScreenCaptureMode; }
    void SetScreenCaptureMode(bool on) { m_bScreenCaptureMode = on; }

    // ---- host hooks ----
    virtual void OnDelete() {}
    // Repaints the 2D window; called after every change that shows in it.
    virtual void RefreshRenderer() {}
    virtual void SetOperationSmartPanning(bool) {}
    virtual void SetCursorMsg(QString) {}
    virtual void SetVisibleCursorMsg(bool) {}
    virtual void SetInvisibleLeaveApp() {}
    virtual void SaveUVMap(int, const QString&) {}
    virtual void PrintAutoSaved() {}
    virtual bool IsAutoSaved() { return false; }
    virtual void SetAutoSaved(bool) {}
    virtual void UpdateGraphicItems(bool) {}
    virtual void CreateDialogCreatePolygon(const vec2&) {}
    virtual void CreatePopupContext(const vec2&, const vec2&, ElementType) {}

    using ViewBase::MouseMove;
    using ViewBase::MouseWheel;

  private:
    View2DBase(const View2DBase&) = delete;
    View2DBase& operator=(const View2DBase&) = delete;

    MainFrameBase* m_pMainFrame = nullptr;
    PatternEditor* m_pPatternEditor = nullptr;
    bool m_bScreenCaptureMode = false;
    Camera m_PatternCamera;
    Camera m_SketchCamera;
    std::unique_ptr<PatternWindowAction> m_pCurrentAction;
};

} // namespace Tessaline

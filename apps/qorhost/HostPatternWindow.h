#pragma once
// The host's pattern window: its 2D view on the hidden GL context, the pattern editor under
// the registry's root that does the window's work, and the garment shown in it (the sample
// tee). Closing takes the garment out of the editor, the editor out of the registry and the
// view out of the main frame before anything is deleted.

#include <QtCore/QString>

#include <memory>

class HostGLContext;
class HostMainFrame;
class HostView2D;
class SampleGarment;

namespace Tessaline {
class PatternEditor;
} // namespace Tessaline

class HostPatternWindow {
  public:
    HostPatternWindow(HostMainFrame& mainFrame, HostGLContext& context);
    ~HostPatternWindow();

    HostPatternWindow(const HostPatternWindow&) = delete;
    HostPatternWindow& operator=(const HostPatternWindow&) = delete;

    // Makes the view and the editor and adds the sample garment; false with the reason in
    // Error() (what was made is closed again).
    bool Open();
    // Undoes Open; nothing when it is not open.
    void Close();

    HostView2D* GetView() const { return m_pView.get(); }
    Tessaline::PatternEditor* GetEditor() const { return m_pEditor.get(); }
    SampleGarment* GetGarment() const { return m_pGarment.get(); }
    QString Error() const { return m_Error; }

  private:
    HostMainFrame& m_MainFrame;
    HostGLContext& m_Context;
    std::unique_ptr<HostView2D> m_pView;
    std::unique_ptr<Tessaline::PatternEditor> m_pEditor;
    std::unique_ptr<SampleGarment> m_pGarment;
    QString m_Error;
};

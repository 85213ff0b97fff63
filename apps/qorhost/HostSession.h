#pragma once
// One run of the reference host: the library started in the host's order on a hidden GL
// context, and shut down in the reverse order.
//
// Start-up: the product identity; the headless switches (no message boxes, failed internal
// checks throw); the registry made and created; the main frame registered before any view;
// the progress manager on the main frame's hidden window; the GL context with its
// capabilities and the registry's system supports. Shut-down: the views' GL resources freed
// with the context current, every singleton of the library destroyed, the context last.

#include "HostGLContext.h"
#include "HostMainFrame.h"
#include "HostPatternWindow.h"

#include <QtCore/QSize>
#include <QtCore/QString>

#include <memory>

class HostSession {
  public:
    HostSession();
    ~HostSession();

    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // False with the reason in Error(); what was started is shut down by ShutDown or the
    // destructor.
    bool StartUp(const QSize& viewSize);
    // False when the library's shut-down failed (the reason is in Error()).
    bool ShutDown();
    bool IsStarted() const { return m_bStarted; }

    HostMainFrame* GetMainFrame() { return m_pMainFrame.get(); }
    HostGLContext& GetGLContext() { return m_GLContext; }
    QSize GetViewSize() const { return m_ViewSize; }
    QString Error() const { return m_Error; }

    // The pattern window with the sample garment, opened on first use; null with the reason
    // in Error() when it cannot be opened. It is closed by ShutDown, before the library.
    HostPatternWindow* OpenPatternWindow();

  private:
    bool StartGL();

    std::unique_ptr<HostMainFrame> m_pMainFrame;
    HostGLContext m_GLContext;
    std::unique_ptr<HostPatternWindow> m_pPatternWindow;
    QSize m_ViewSize;
    QString m_Error;
    bool m_bStarted = false;
};

#pragma once
// The one progress manager of the running program, reached through the registry's
// progress functions. It shows the progress window centred over its widget, pauses the
// host's simulation timer and the registry's painting while a modal bar is up (bars nest:
// each level restores what the level before it had), maps values of 0 to 100 into a
// sub-range, and gives the keyboard focus back afterwards. In play mode 5 it shows nothing.

#include "gui/ProgressBarStatus.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <stack>

class QWidget;

#include "gui/TSProgressBar.h"

namespace Tessaline {

// The kind of progress bar; the library only uses kind 1.
enum TSProgress_Type : int {
    TS_PROGRESS_NORMAL = 1,
};

class TSProgressManager : public QObject {
  public:
    explicit TSProgressManager(QWidget* widget);
    // The bar belongs to the widget; one made without a widget is deleted here.
    ~TSProgressManager() override;

    // Opens one bar level; modal levels stop the simulation timer and painting. The bar is
    // made at the first level opened while the registry has a main frame, and reused.
    void CreateProgressBar(const bool& modal, const bool& cancel);
    // Resets the sub-range, then opens a level without cancel button.
    void CreateProgressBar(const bool& modal);
    // Closes one level (all with all true), restoring what it had paused.
    void DeleteProgressBar(bool all);
    // Shows the value mapped into the sub-range; nothing when it did not change.
    void SetProgress(int value);
    void SetProgress(const QString& text, int value);
    // Below 0 the minimum, above 100 the maximum, else linear into the sub-range.
    int InterpolateProgress(const int& value) const;
    int GetCurrentProgress() const { return m_CurrentValue; }
    void ClearMinMaxProgress();
    void SetMinimumProgress(const int& minimum) { m_Minimum = minimum; }
    void SetMaximumProgress(const int& maximum) { m_Maximum = maximum; }
    void SetProgressBarType(const TSProgress_Type& type) { m_Type = type; }
    TSProgressBar* GetProgressBar() const { return m_pProgressBar; }
    bool IsNormalProgressBar() const { return m_pProgressBar != nullptr; }
    bool IsShow() const;
    // True when exactly one of "levels are open" and "a bar exists" holds.
    bool CheckProgressBarManager() const;
    // Back to the constructed state without touching the host; deletes the bar.
    void ForceBackProgressBarStatus();
    void setFileOpenTestMode(bool on) { m_bFileOpenTestMode = on; }

    // The first descendant of widget, depth first, that has the keyboard focus.
    static QWidget* GetHasFocusWidget(QWidget* widget);
    // Whether target is a descendant of root.
    static bool IsValidWidget(QWidget* root, QWidget* target);

  private:
    void RestoreFocus();

    bool m_bTimerActive = true;
    bool m_bModal = false;
    bool m_bPaintFlag = true;
    TSProgress_Type m_Type = TS_PROGRESS_NORMAL;
    std::stack<ProgressBarStatus> m_StatusStack;
    // Set by the first report; -1 before, the registry's answer without a manager.
    int m_CurrentValue = -1;
    int m_Minimum = 0;
    int m_Maximum = 100;
    QWidget* m_pWidget = nullptr;
    QWidget* m_pFocusWidget = nullptr;
    // A child of the widget, which may delete it first.
    QPointer<TSProgressBar> m_pProgressBar;
    bool m_bFileOpenTestMode = false;
};

} // namespace Tessaline

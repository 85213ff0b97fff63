#pragma once
// What the progress manager had set before it opened one bar level: whether the host's
// simulation timer ran, whether the level was modal, and the registry's paint switch.

namespace Tessaline {

class ProgressBarStatus {
  public:
    ProgressBarStatus(bool timerActive, bool modal, bool paintFlag)
        : m_bTimerActive(timerActive), m_bModal(modal), m_bPaintFlag(paintFlag)
    {
    }
    ProgressBarStatus(const ProgressBarStatus&) = default;
    ProgressBarStatus& operator=(const ProgressBarStatus&) = default;
    virtual ~ProgressBarStatus() = default;

    bool IsTimerActive() const { return m_bTimerActive; }
    bool IsModal() const { return m_bModal; }
    bool GetPaintFlag() const { return m_bPaintFlag; }

  private:
    bool m_bTimerActive;
    bool m_bModal;
    bool m_bPaintFlag;
};

} // namespace Tessaline

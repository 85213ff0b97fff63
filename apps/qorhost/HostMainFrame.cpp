#include "HostMainFrame.h"

HostMainFrame::HostMainFrame()
{
    m_Window.setObjectName(QStringLiteral("qorhostMainWindow"));
}

HostMainFrame::~HostMainFrame() = default;

void HostMainFrame::SetEnabledMenu(bool enabled)
{
    m_bMenuEnabled = enabled;
    ++m_MenuSwitches;
}

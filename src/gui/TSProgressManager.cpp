#include "gui/TSProgressManager.h"

#include "gui/MainFrameBase.h"
#include "gui/TSProgressBar.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace Tessaline {

namespace {

constexpr int kPlayModeWithoutProgress = 5;

} // namespace

TSProgressManager::TSProgressManager(QWidget* widget) : m_pWidget(widget)
{
    ClearMinMaxProgress();
}

TSProgressManager::~TSProgressManager()
{
    if (m_pProgressBar && !m_pProgressBar->parent())
        delete m_pProgressBar;
}

void TSProgressManager::CreateProgressBar(const bool& modal, const bool& cancel)
{
    Library* library = Library::GetInstance();
    if (library->GetPlayMode() == kPlayModeWithoutProgress)
        return;
    m_pFocusWidget = GetHasFocusWidget(m_pWidget);
    m_StatusStack.emplace(m_bTimerActive, m_bModal, m_bPaintFlag);
    if (MainFrameBase* mainFrame = library->GetMainFrameBase()) {
        m_bModal = modal;
        m_bPaintFlag = library->IsCallPaintEvent();
        m_bTimerActive = mainFrame->IsSimulationTimerActive();
        if (modal) {
            mainFrame->SetSimulationTimerActive(false);
            library->SetPaintEventFlag(false);
        }
        if (!m_pProgressBar) {
            m_pProgressBar = new TSProgressBar(m_pWidget);
            m_pProgressBar->SetCancelAvailable(cancel);
            m_pProgressBar->UpdateProgressbarLocation();
        }
    }
    if (m_pWidget && m_pProgressBar)
        m_pProgressBar->move(m_pWidget->x() + (m_pWidget->width() - m_pProgressBar->width()) / 2,
                             m_pWidget->y() + (m_pWidget->height() - m_pProgressBar->height()) / 2);
    if (m_pProgressBar) {
        m_pProgressBar->setModal(modal);
        m_pProgressBar->show();
    }
    if (modal)
        QCoreApplication::processEvents();
}

void TSProgressManager::CreateProgressBar(const bool& modal)
{
    ClearMinMaxProgress();
    CreateProgressBar(modal, false);
}

void TSProgressManager::DeleteProgressBar(bool all)
{
    Library* library = Library::GetInstance();
    if (m_Type == TS_PROGRESS_NORMAL) {
        while (!m_StatusStack.empty()) {
            if (MainFrameBase* mainFrame = library->GetMainFrameBase())
                mainFrame->SetSimulationTimerActive(m_bTimerActive);
            library->SetPaintEventFlag(m_bPaintFlag);
            const ProgressBarStatus& status = m_StatusStack.top();
            m_bTimerActive = status.IsTimerActive();
            m_bModal = status.IsModal();
            m_bPaintFlag = status.GetPaintFlag();
            m_StatusStack.pop();
            if (!all)
                break;
        }
        if (m_pProgressBar && m_StatusStack.empty())
            m_pProgressBar->setVisible(false);
    }
    RestoreFocus();
}

void TSProgressManager::RestoreFocus()
{
    if (!m_pFocusWidget || !IsValidWidget(m_pWidget, m_pFocusWidget))
        return;
    if (QWidget* parent = m_pFocusWidget->parentWidget()) {
        parent->activateWindow();
        m_pFocusWidget->setFocus();
        m_pFocusWidget = nullptr;
    }
}

void TSProgressManager::SetProgress(int value)
{
    SetProgress(QString(), value);
}

void TSProgressManager::SetProgress(const QString& text, int value)
{
    const int mapped = InterpolateProgress(value);
    if (mapped == m_CurrentValue)
        return;
    m_CurrentValue = mapped;
    if (!m_pProgressBar)
        return;
    m_pProgressBar->SetProgress(text, mapped);
    if (m_bModal && Library::GetInstance()->GetMainFrameBase())
        QCoreApplication::processEvents();
}

int TSProgressManager::InterpolateProgress(const int& value) const
{
    if (value < 0)
        return m_Minimum;
    if (value > 100)
        return m_Maximum;
    return int(float(value) * (float(m_Maximum - m_Minimum) * 0.01f) + float(m_Minimum));
}

void TSProgressManager::ClearMinMaxProgress()
{
    m_Minimum = 0;
    m_Maximum = 100;
}

bool TSProgressManager::IsShow() const
{
    return m_pProgressBar && m_pProgressBar->isVisible();
}

bool TSProgressManager::CheckProgressBarManager() const
{
    return !m_StatusStack.empty() != (m_pProgressBar != nullptr);
}

void TSProgressManager::ForceBackProgressBarStatus()
{
    m_bTimerActive = true;
    m_bModal = false;
    m_bPaintFlag = true;
    m_Type = TS_PROGRESS_NORMAL;
    m_pFocusWidget = nullptr;
    m_bFileOpenTestMode = false;
    m_StatusStack = std::stack<ProgressBarStatus>();
    delete m_pProgressBar;
    m_pProgressBar = nullptr;
}

QWidget* TSProgressManager::GetHasFocusWidget(QWidget* widget)
{
    if (!widget)
        return nullptr;
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (!childWidget)
            continue;
        if (childWidget->hasFocus())
            return childWidget;
        if (QWidget* found = GetHasFocusWidget(childWidget))
            return found;
    }
    return nullptr;
}

bool TSProgressManager::IsValidWidget(QWidget* root, QWidget* target)
{
    if (!root || !target)
        return false;
    for (QObject* child : root->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget && (childWidget == target || IsValidWidget(childWidget, target)))
            return true;
    }
    return false;
}

} // namespace Tessaline

#include "gui/TSParentTitleBar.h"

#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetLogic.h"
#include "registry/Library.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

TSParentTitleBar::TSParentTitleBar(QWidget* window)
    : QWidget(window), TSResizingWidgetInterface(this), m_pWindow(window)
{
}

TSParentTitleBar::~TSParentTitleBar() = default;

void TSParentTitleBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Dialogs call ShowEventAfterParentShowEvent themselves once they are shown.
    if (m_bUseResizeFeature && !qobject_cast<QDialog*>(m_pWindow))
        ShowEventAfterParentShowEvent();
}

void TSParentTitleBar::ShowEventAfterParentShowEvent()
{
    const int remembered = Tessaline::Library::GetInstance()->GetBeforeMinimumWindowScreenNumber();
    ShowEventAfterParentShowEvent(
        remembered >= 0 ? remembered : TSResizingWidgetLogic::GetScreenNumber(m_pWindow));
}

void TSParentTitleBar::ShowEventAfterParentShowEvent(int screen)
{
    TSResizingWidget* object = TSResizingWidgetLogic::GetResizingWidget(this);
    if (!object || !object->IsChangedScreen(screen))
        return;
    if (!TSResizingWidgetLogic::StartReSizingWidget(m_pWindow, this))
        return;
    CustomShowEvent();
    UpdateFontSize();
}

void TSParentTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bUseResizeFeature)
        return;
    if (event->button() == Qt::LeftButton)
        ResizeWidgetOnMouseLeftClick();
    else
        QWidget::mouseReleaseEvent(event);
}

void TSParentTitleBar::ResizeWidgetOnMouseLeftClick()
{
    Tessaline::Library::GetInstance()->SetBeforeMinimumWindowScreenNumber(-1);
    if (!TSResizingWidgetLogic::StartReSizingWidget(m_pWindow, this))
        return;
    CustomMouseReleaseEvent();
    UpdateFontSize();
}

void TSParentTitleBar::UpdateFontSize()
{
    TSResizingWidget* object = TSResizingWidgetLogic::GetResizingWidget(this);
    if (!object || !m_pWindow)
        return;
    const QString name = m_pWindow->objectName();
    if (name == QLatin1String("3D Garment Window"))
        TSResizingWidgetLogic::UpdateGLFontSizeIn3D(object->GetScreenRatio());
    else if (name == QLatin1String("2D Pattern Window"))
        TSResizingWidgetLogic::UpdateGLFontSizeIn2D(object->GetScreenRatio());
}

void TSParentTitleBar::SetEmptyLabelWidth(QLabel* label, int width)
{
    if (label)
        label->setFixedWidth(width);
}

void TSParentTitleBar::SetQSize(QSize& size, float width, float /*height*/)
{
    size.setWidth(int(width));
}

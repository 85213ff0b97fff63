// TSResizingWidget: re-applying the recorded values and rescaling single widgets.
#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetInterface.h"
#include "gui/TSResizingWidgetLogic.h"

#include <QtCore/QVariant>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidget>

namespace {

int Times(int value, float ratio)
{
    return int(float(value) * ratio);
}

QRect ScaledCoords(const QRect& rect, float ratio)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    rect.getCoords(&left, &top, &right, &bottom);
    QRect scaled;
    scaled.setCoords(Times(left, ratio), Times(top, ratio), Times(right, ratio),
                     Times(bottom, ratio));
    return scaled;
}

} // namespace

void TSResizingWidget::UpdateStyleSheet()
{
    UpdateStyleSheet(GetScreenRatio(), false);
}

void TSResizingWidget::UpdateStyleSheet(int key)
{
    const float ratio = GetScreenRatio();
    for (const auto& entry : m_KeyedStyleSheets) {
        if (entry.first.second == key && IsAlive(entry.first.first))
            entry.first.first->setStyleSheet(
                TSResizingWidgetLogic::ParsingStyleSheet(ratio, entry.second));
    }
    UpdateStyleSheet(ratio, false);
}

void TSResizingWidget::UpdateStyleSheet(float ratio, bool skipSheets)
{
    for (const auto& entry : m_Geometries) {
        if (!IsAlive(entry.first))
            continue;
        const QRect& g = entry.second;
        entry.first->setGeometry(Times(g.x(), ratio), Times(g.y(), ratio), Times(g.width(), ratio),
                                 Times(g.height(), ratio));
    }
    for (int type = TS_MINIMUM_WIDTH; type <= TS_MAXIMUM_HEIGHT; ++type) {
        for (const auto& entry : SizeMapOf(Data_Type(type))) {
            if (!IsAlive(entry.first))
                continue;
            const int value = Times(entry.second, ratio);
            switch (Data_Type(type)) {
            case TS_MINIMUM_WIDTH:
                entry.first->setMinimumWidth(value);
                break;
            case TS_MINIMUM_HEIGHT:
                entry.first->setMinimumHeight(value);
                break;
            case TS_MAXIMUM_WIDTH:
                entry.first->setMaximumWidth(value);
                break;
            case TS_MAXIMUM_HEIGHT:
                entry.first->setMaximumHeight(value);
                break;
            }
        }
    }
    const float sheetRatio = GetScreenRatio();
    if (!skipSheets) {
        for (const auto& entry : m_StyleSheets) {
            if (IsAlive(entry.first))
                entry.first->setStyleSheet(
                    TSResizingWidgetLogic::ParsingStyleSheet(sheetRatio, entry.second));
        }
    }
    for (const auto& entry : m_IconSizes) {
        const QSize& s = entry.second.second;
        if (IsAlive(entry.first))
            SetValue(entry.first, entry.second.first,
                     QSize(Times(s.width(), ratio), Times(s.height(), ratio)));
    }
    for (const auto& entry : m_HtmlTexts) {
        if (IsAlive(entry.first))
            SetValue(entry.first, entry.second.first,
                     TSResizingWidgetLogic::ParsingHTML(sheetRatio, entry.second.second));
    }
    for (const auto& entry : m_Margins) {
        if (IsAlive(entry.first))
            SetValue(entry.first, entry.second.first, ScaledCoords(entry.second.second, ratio));
    }
    for (const auto& entry : m_ColumnWidths)
        ResizeTreeviewSections(entry.first.first, TS_TREE_WIDGET_COLUMN, entry.first.second,
                               Times(entry.second.second, ratio));
}

void TSResizingWidget::InitializeQWidget()
{
    m_AppliedThemeKinds.clear();
    for (const auto& entry : m_Geometries) {
        if (IsAlive(entry.first))
            entry.first->setGeometry(entry.second);
    }
    for (const auto& entry : m_StyleSheets) {
        if (IsAlive(entry.first))
            entry.first->setStyleSheet(entry.second);
    }
    for (const auto& entry : m_MinimumWidths) {
        if (IsAlive(entry.first))
            entry.first->setMinimumWidth(entry.second);
    }
    for (const auto& entry : m_MinimumHeights) {
        if (IsAlive(entry.first))
            entry.first->setMinimumHeight(entry.second);
    }
    for (const auto& entry : m_MaximumWidths) {
        if (IsAlive(entry.first))
            entry.first->setMaximumWidth(entry.second);
    }
    for (const auto& entry : m_MaximumHeights) {
        if (IsAlive(entry.first))
            entry.first->setMaximumHeight(entry.second);
    }
    for (const auto& entry : m_KeyedStyleSheets) {
        if (entry.first.second == 0 && IsAlive(entry.first.first))
            entry.first.first->setStyleSheet(entry.second);
    }
    for (const auto& entry : m_IconSizes) {
        if (IsAlive(entry.first))
            SetValue(entry.first, entry.second.first, entry.second.second);
    }
    for (const auto& entry : m_HtmlTexts) {
        if (IsAlive(entry.first))
            SetValue(entry.first, entry.second.first, entry.second.second);
    }
    for (const auto& entry : m_Margins) {
        if (IsAlive(entry.first))
            SetValue(entry.first, entry.second.first, entry.second.second);
    }
    for (const auto& entry : m_ColumnWidths)
        ResizeTreeviewSections(entry.first.first, TS_TREE_WIDGET_COLUMN, entry.first.second,
                               entry.second.second);
}

void TSResizingWidget::ResizeWidget(QWidget* widget, bool asChild, bool onlyOne, bool clearSheet)
{
    if (onlyOne) {
        if (widget && !IsCompletedResizing())
            ResizeWidgetOnlyOne(widget, clearSheet);
        return;
    }
    if (!asChild) {
        TSResizingWidgetLogic::ResizeParentWidget(widget);
        return;
    }
    if (!widget)
        return;
    TSResizingWidget* own = TSResizingWidgetLogic::GetResizingWidget(widget);
    if (own) {
        own->InitializeQWidget();
        own->SetScreenRatio(m_Data.m_ScreenRatio);
    }
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child))
            ResizeWidget(childWidget, true, false, false);
    }
    ResizeWidgetOnlyOne(widget, clearSheet);
    if (own)
        own->UpdateStyleSheet();
}

void TSResizingWidget::ResizeWidgetOnlyOne(QWidget* widget, bool clearSheet)
{
    if (!widget)
        return;
    if (!TSResizingWidgetLogic::IsBaseSize(widget)) {
        SetContentsMargins(widget);
        TSResizingWidgetLogic::SetBaseSizeByCurSize(widget);
    }
    if (clearSheet)
        widget->setStyleSheet(QString());
    // Arrows that the sheet rewriting cannot reach get a sized rule of their own.
    if (qobject_cast<QComboBox*>(widget))
        TSResizingWidgetLogic::HandlingExceptionInStyleSheet(
            this, widget, QStringLiteral("QComboBox::down-arrow"), QSize(15, widget->height()));
    else if (qobject_cast<QDoubleSpinBox*>(widget))
        TSResizingWidgetLogic::HandlingExceptionInStyleSheet(
            this, widget, QStringLiteral("QDoubleSpinBox::up-arrow, QDoubleSpinBox::down-arrow"),
            QSize(15, widget->height() / 2));
    else if (qobject_cast<QSpinBox*>(widget))
        TSResizingWidgetLogic::HandlingExceptionInStyleSheet(
            this, widget, QStringLiteral("QSpinBox::up-arrow, QSpinBox::down-arrow"),
            QSize(15, widget->height() / 2));
}

void TSResizingWidget::AddWidget(QWidget* widget)
{
    if (!widget)
        return;
    if (TSResizingWidget* own = TSResizingWidgetLogic::GetResizingWidget(widget)) {
        own->SetScreenRatio(m_Data.m_ScreenRatio);
        own->ResizeWidget(widget, false, true, false);
        return;
    }
    ResizeWidget(widget, true, false, false);
}

void TSResizingWidget::AddWidgetFully(QWidget* widget)
{
    if (!widget)
        return;
    if (TSResizingWidget* own = TSResizingWidgetLogic::GetResizingWidget(widget)) {
        own->SetScreenRatio(m_Data.m_ScreenRatio);
        own->ResizeWidget(widget, false, false, false);
        return;
    }
    ResizeWidget(widget, true, false, false);
}

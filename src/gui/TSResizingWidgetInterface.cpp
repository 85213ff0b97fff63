#include "gui/TSResizingWidgetInterface.h"

#include "core/image/ImageLoading.h"
#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetLogic.h"
#include "registry/Library.h"

#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

TSResizingWidgetInterface::TSResizingWidgetInterface(QWidget* widget)
{
    if (Tessaline::Library::GetInstance()->GetResizingUIEnableFromRegistry())
        m_pResizingWidget = std::make_unique<TSResizingWidget>(widget);
}

TSResizingWidgetInterface::~TSResizingWidgetInterface() = default;

float TSResizingWidgetInterface::GetScreenRatio() const
{
    return m_pResizingWidget ? m_pResizingWidget->GetScreenRatio() : 1.0f;
}

int TSResizingWidgetInterface::GetValueMulRatio(int value) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetValueMulRatio(value) : value;
}

float TSResizingWidgetInterface::GetValueMulRatio(float value) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetValueMulRatio(value) : value;
}

int TSResizingWidgetInterface::GetValueDivRatio(int value) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetValueDivRatio(value) : value;
}

float TSResizingWidgetInterface::GetValueDivRatio(float value) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetValueDivRatio(value) : value;
}

QSize TSResizingWidgetInterface::GetSizeMulRatio(QSize size) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetSizeMulRatio(size) : size;
}

QSize TSResizingWidgetInterface::GetSizeDivRatio(QSize size) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetSizeDivRatio(size) : size;
}

QFont TSResizingWidgetInterface::GetFont(const QFont& font) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetFontMulRatio(font) : font;
}

QPixmap TSResizingWidgetInterface::GetScalePixmap(QPixmap& pixmap) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetScalePixmap(pixmap) : pixmap;
}

QPixmap TSResizingWidgetInterface::GetPixmap(QSize size) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetPixmap(size) : QPixmap(size);
}

QPixmap TSResizingWidgetInterface::GetPixmap(QSize size, const QString& file) const
{
    return m_pResizingWidget ? m_pResizingWidget->GetPixmap(size, file)
                             : Tessaline::GetScaledPixmap(size, file);
}

void TSResizingWidgetInterface::UpdateCurrentScreenRatio(int screen)
{
    if (m_pResizingWidget)
        m_pResizingWidget->UpdateCurrentScreenRatio(screen);
}

void TSResizingWidgetInterface::UpdateScreenInformationFromParentWidget(
    TSResizingWidgetInterface* other) const
{
    if (m_pResizingWidget && other)
        m_pResizingWidget->UpdateScreenInformationFromParentWidget(other->GetTSResizingWidget());
}

int TSResizingWidgetInterface::UpdateFileIndexByRatio() const
{
    return m_pResizingWidget ? m_pResizingWidget->UpdateFileIndexByRatio() : 3;
}

void TSResizingWidgetInterface::SetStyleSheet(QWidget* widget, const QString& sheet)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetStyleSheet(widget, sheet);
    else if (widget)
        widget->setStyleSheet(sheet);
}

void TSResizingWidgetInterface::SetStyleSheet(QWidget* widget, int key, const QString& sheet,
                                              bool apply)
{
    if (m_pResizingWidget) {
        m_pResizingWidget->SetStyleSheet(widget, key, sheet, apply);
        return;
    }
    if (!widget)
        return;
    m_KeyedStyleSheets[{widget, key}] = sheet;
    if (apply)
        widget->setStyleSheet(sheet);
}

void TSResizingWidgetInterface::SetGeometry(QWidget* widget, const QRect& geometry)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetGeometry(widget, geometry);
    else if (widget)
        widget->setGeometry(geometry);
}

void TSResizingWidgetInterface::SetMinimumWidth(QWidget* widget, int value, bool scaleNow)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMinimumWidth(widget, value, scaleNow);
    else if (widget)
        widget->setMinimumWidth(value);
}

void TSResizingWidgetInterface::SetMinimumHeight(QWidget* widget, int value, bool scaleNow)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMinimumHeight(widget, value, scaleNow);
    else if (widget)
        widget->setMinimumHeight(value);
}

void TSResizingWidgetInterface::SetMaximumWidth(QWidget* widget, int value, bool scaleNow)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMaximumWidth(widget, value, scaleNow);
    else if (widget)
        widget->setMaximumWidth(value);
}

void TSResizingWidgetInterface::SetMaximumHeight(QWidget* widget, int value, bool scaleNow)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMaximumHeight(widget, value, scaleNow);
    else if (widget)
        widget->setMaximumHeight(value);
}

void TSResizingWidgetInterface::SetMinimumWidthOnlyUse4K(QWidget* widget, int value)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMinimumWidth(widget, value, false);
}

void TSResizingWidgetInterface::SetMinimumHeightOnlyUse4K(QWidget* widget, int value)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMinimumHeight(widget, value, false);
}

void TSResizingWidgetInterface::SetMaximumWidthOnlyUse4K(QWidget* widget, int value)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMaximumWidth(widget, value, false);
}

void TSResizingWidgetInterface::SetMaximumHeightOnlyUse4K(QWidget* widget, int value)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetMaximumHeight(widget, value, false);
}

void TSResizingWidgetInterface::SetIconSize(QWidget* widget, QWidget_Type type, QSize size)
{
    if (m_pResizingWidget) {
        m_pResizingWidget->SetIconSize(widget, type, size);
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setIconSize(size);
    if (auto* toolBar = qobject_cast<QToolBar*>(widget))
        toolBar->setIconSize(size);
    if (auto* list = qobject_cast<QListWidget*>(widget))
        list->setIconSize(size);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->setIconSize(size);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        tabs->setIconSize(size);
}

void TSResizingWidgetInterface::SetIconToolButton(QToolButton* button, const QIcon& icon,
                                                  QSize size, bool fixed)
{
    if (m_pResizingWidget) {
        m_pResizingWidget->SetIconToolButton(button, icon, size, fixed);
        return;
    }
    if (!button)
        return;
    button->setIcon(icon);
    button->setAutoRaise(true);
    if (fixed)
        button->setFixedSize(size);
}

void TSResizingWidgetInterface::SetHtml(QWidget* widget, QWidget_Type type, const QString& html)
{
    if (m_pResizingWidget) {
        m_pResizingWidget->SetHtml(widget, type, html);
        return;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        edit->setHtml(html);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(html);
}

void TSResizingWidgetInterface::SetText(QWidget* widget, QWidget_Type type, const QString& text)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetText(widget, type, text);
    else
        SetHtml(widget, type, text);
}

void TSResizingWidgetInterface::SetColumnWidth(QWidget* widget, QWidget_Type type, int column,
                                               int width)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetColumnWidth(widget, type, column, width);
    else if (auto* tree = qobject_cast<QTreeWidget*>(widget))
        tree->setColumnWidth(column, width);
}

void TSResizingWidgetInterface::ResizeSection(QWidget* widget, QWidget_Type type, int column,
                                              int width)
{
    if (m_pResizingWidget)
        m_pResizingWidget->ResizeSection(widget, type, column, width);
    else if (auto* tree = qobject_cast<QTreeWidget*>(widget))
        tree->header()->resizeSection(column, width);
}

void TSResizingWidgetInterface::SetPixmap(QLabel* label, QSize size, const char* file, bool byFile,
                                          bool fixed, Qt::AspectRatioMode aspect,
                                          Qt::TransformationMode transform)
{
    if (m_pResizingWidget) {
        m_pResizingWidget->SetPixmap(label, size, file, byFile, fixed, aspect, transform);
        return;
    }
    if (!label)
        return;
    label->setPixmap(Tessaline::GetScaledPixmap(size, QString::fromUtf8(file ? file : "")));
    if (fixed)
        label->setFixedSize(size);
}

void TSResizingWidgetInterface::SetPixmap(QLabel* label, QPixmap& pixmap,
                                          Qt::AspectRatioMode aspect,
                                          Qt::TransformationMode transform)
{
    if (label)
        label->setPixmap(pixmap.scaled(label->size(), aspect, transform));
}

void TSResizingWidgetInterface::SetPixmap(QLabel* label, QSize size, QPixmap& pixmap, bool fixed,
                                          Qt::AspectRatioMode aspect,
                                          Qt::TransformationMode transform)
{
    if (!label)
        return;
    label->setPixmap(pixmap.scaled(size, aspect, transform));
    if (fixed)
        label->setFixedSize(size);
}

void TSResizingWidgetInterface::InsertIconToMap(QLabel* label, QIcon& icon)
{
    if (m_pResizingWidget)
        m_pResizingWidget->InsertIconToMap(label, icon);
}

void TSResizingWidgetInterface::SetStylesheetForMenuBar(QMenuBar* menuBar)
{
    if (m_pResizingWidget)
        TSResizingWidgetLogic::SetMenuMaximumHeight(m_pResizingWidget.get(), menuBar);
}

void TSResizingWidgetInterface::SetStylesheetForMenu(QMenu* menu)
{
    if (m_pResizingWidget)
        TSResizingWidgetLogic::SetMenuMaximumHeight(m_pResizingWidget.get(), menu);
}

void TSResizingWidgetInterface::SetStylesheetForMenu(QMenu& menu)
{
    SetStylesheetForMenu(&menu);
}

void TSResizingWidgetInterface::SetParentAdjustSizing(bool on)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetParentAdjustSizing(on);
}

void TSResizingWidgetInterface::SetParentResizeMinMax(bool on)
{
    if (m_pResizingWidget)
        m_pResizingWidget->SetParentResizeMinMax(on);
}

void TSResizingWidgetInterface::UpdateStyleSheet()
{
    if (m_pResizingWidget)
        m_pResizingWidget->UpdateStyleSheet();
}

void TSResizingWidgetInterface::UpdateStyleSheet(int key)
{
    if (m_pResizingWidget) {
        m_pResizingWidget->UpdateStyleSheet(key);
        return;
    }
    for (const auto& entry : m_KeyedStyleSheets) {
        if (entry.first.second == key)
            entry.first.first->setStyleSheet(entry.second);
    }
}

void TSResizingWidgetInterface::UpdateStyleSheet(float ratio, bool skipSheets)
{
    if (m_pResizingWidget)
        m_pResizingWidget->UpdateStyleSheet(ratio, skipSheets);
}

void TSResizingWidgetInterface::ResizeWidget(QWidget* widget, bool asChild, bool onlyOne,
                                             bool clearSheet)
{
    if (m_pResizingWidget)
        m_pResizingWidget->ResizeWidget(widget, asChild, onlyOne, clearSheet);
}

void TSResizingWidgetInterface::RemoveStyleSheet(QWidget* widget, int count, Initialize_type type)
{
    if (m_pResizingWidget)
        m_pResizingWidget->RemoveStyleSheet(widget, count, type);
}

void TSResizingWidgetInterface::RemoveSizeData(QWidget* widget, Data_Type type)
{
    if (m_pResizingWidget)
        m_pResizingWidget->RemoveSizeData(widget, type);
}

void TSResizingWidgetInterface::RemoveAllStyleSheet()
{
    if (m_pResizingWidget)
        m_pResizingWidget->RemoveAllStyleSheet();
    else
        m_KeyedStyleSheets.clear();
}

// TSResizingWidgetInterface: layout operations.
#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetInterface.h"
#include "gui/TSResizingWidgetLogic.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTreeWidget>

bool TSResizingWidgetInterface::PrepareAdd(QWidget* widget)
{
    if (!m_pResizingWidget)
        return true;
    if (!widget)
        return false;
    m_pResizingWidget->AddWidget(widget);
    return true;
}

bool TSResizingWidgetInterface::PrepareAddScalableOnly(QWidget* widget, bool onlyOne)
{
    if (!m_pResizingWidget)
        return true;
    if (!widget)
        return false;
    if (TSResizingWidget* own = TSResizingWidgetLogic::GetResizingWidget(widget)) {
        own->SetScreenRatio(m_pResizingWidget->GetStoredScreenRatio());
        own->ResizeWidget(widget, false, onlyOne, false);
    }
    return true;
}

bool TSResizingWidgetInterface::PrepareAddFully(QWidget* widget)
{
    if (!m_pResizingWidget)
        return true;
    if (!widget)
        return false;
    m_pResizingWidget->AddWidgetFully(widget);
    return true;
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QGridLayout* layout, int row, int column)
{
    if (layout && PrepareAdd(widget))
        layout->addWidget(widget, row, column);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QGridLayout* layout, int row, int column,
                                          int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (layout && PrepareAdd(widget))
        layout->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QLayout* layout)
{
    if (layout && PrepareAdd(widget))
        layout->addWidget(widget);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QBoxLayout* layout, int stretch,
                                          Qt::Alignment alignment)
{
    if (layout && PrepareAdd(widget))
        layout->addWidget(widget, stretch, alignment);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QStackedWidget* stack)
{
    if (stack && PrepareAdd(widget))
        stack->addWidget(widget);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QGridLayout* layout, int row, int column,
                                          bool onlyOne)
{
    if (layout && PrepareAddScalableOnly(widget, onlyOne))
        layout->addWidget(widget, row, column);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QGridLayout* layout, int row, int column,
                                          int rowSpan, int columnSpan, Qt::Alignment alignment,
                                          bool onlyOne)
{
    if (layout && PrepareAddScalableOnly(widget, onlyOne))
        layout->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QLayout* layout, bool onlyOne)
{
    if (layout && PrepareAddScalableOnly(widget, onlyOne))
        layout->addWidget(widget);
}

void TSResizingWidgetInterface::AddWidget(QWidget* widget, QBoxLayout* layout, int stretch,
                                          Qt::Alignment alignment, bool onlyOne)
{
    if (layout && PrepareAddScalableOnly(widget, onlyOne))
        layout->addWidget(widget, stretch, alignment);
}

void TSResizingWidgetInterface::InsertWidget(QWidget* widget, QBoxLayout* layout, int index)
{
    if (layout && PrepareAddFully(widget))
        layout->insertWidget(index, widget);
}

void TSResizingWidgetInterface::SetItemWidget(QTreeWidget* tree, QTreeWidgetItem* item, int column,
                                              QWidget* widget)
{
    if (tree && PrepareAddFully(widget))
        tree->setItemWidget(item, column, widget);
}

void TSResizingWidgetInterface::SetWidget(QWidget* container, QWidget* child, QWidget_Type type)
{
    if (type == TS_SCROLL_AREA) {
        if (auto* area = qobject_cast<QScrollArea*>(container))
            area->setWidget(child);
    } else if (type == TS_DOCK_WIDGET) {
        if (auto* dock = qobject_cast<QDockWidget*>(container))
            dock->setWidget(child);
    }
}

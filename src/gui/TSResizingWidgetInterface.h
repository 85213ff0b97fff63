#pragma once
// The mix-in of every scalable widget class, carried next to its Qt base. Its setters put
// a value on a child widget (a style sheet, a geometry, a size limit, an icon size, an
// HTML text, a column width, a pixmap). When UI scaling was enabled in the registry at
// construction the widget has a scaling object (TSResizingWidget), which records the
// value for ratio 1 so that a rescale can apply it again at the screen's ratio; without
// one the value is only applied and the ratio reads 1.
//
// TSResizingWidgetInterface.cpp holds the ratio and the setters;
// TSResizingWidgetInterfaceLayout.cpp the layout operations.

#include "gui/TSResizingWidgetTypes.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/Qt>

#include <map>
#include <memory>
#include <utility>

class QBoxLayout;
class QFont;
class QGridLayout;
class QIcon;
class QLabel;
class QLayout;
class QMenu;
class QMenuBar;
class QPixmap;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TSResizingWidget;

class TSResizingWidgetInterface {
  public:
    explicit TSResizingWidgetInterface(QWidget* widget);
    // Deletes the scaling object.
    virtual ~TSResizingWidgetInterface();
    TSResizingWidgetInterface(const TSResizingWidgetInterface&) = delete;
    TSResizingWidgetInterface& operator=(const TSResizingWidgetInterface&) = delete;

    // Called on a window after its children were rescaled, and on a scalable widget when
    // its base size has just been recorded; for derived widgets to fill.
    virtual void UpdateAllIconImage() {}
    virtual void SetBaseSize() {}
    virtual void SetFinderIconFrameSize(QSize) {}
    virtual void SetHeaderViewFontWithRatio(float) {}

    // The scaling object; null while UI scaling was off at construction.
    TSResizingWidget* GetTSResizingWidget() const { return m_pResizingWidget.get(); }

    // Ratio arithmetic; without a scaling object the input comes back unchanged.
    float GetScreenRatio() const;
    int GetValueMulRatio(int value) const;
    float GetValueMulRatio(float value) const;
    int GetValueDivRatio(int value) const;
    float GetValueDivRatio(float value) const;
    QSize GetSizeMulRatio(QSize size) const;
    QSize GetSizeDivRatio(QSize size) const;
    QFont GetFont(const QFont& font) const;
    QPixmap GetScalePixmap(QPixmap& pixmap) const;
    QPixmap GetPixmap(QSize size) const;
    QPixmap GetPixmap(QSize size, const QString& file) const;
    void UpdateCurrentScreenRatio(int screen);
    void UpdateScreenInformationFromParentWidget(TSResizingWidgetInterface* other) const;
    int UpdateFileIndexByRatio() const;

    // Setters (see TSResizingWidget for what is recorded).
    void SetStyleSheet(QWidget* widget, const QString& sheet);
    void SetStyleSheet(QWidget* widget, int key, const QString& sheet, bool apply);
    void SetGeometry(QWidget* widget, const QRect& geometry);
    void SetMinimumWidth(QWidget* widget, int value, bool scaleNow = false);
    void SetMinimumHeight(QWidget* widget, int value, bool scaleNow = false);
    void SetMaximumWidth(QWidget* widget, int value, bool scaleNow = false);
    void SetMaximumHeight(QWidget* widget, int value, bool scaleNow = false);
    // Only with a scaling object.
    void SetMinimumWidthOnlyUse4K(QWidget* widget, int value);
    void SetMinimumHeightOnlyUse4K(QWidget* widget, int value);
    void SetMaximumWidthOnlyUse4K(QWidget* widget, int value);
    void SetMaximumHeightOnlyUse4K(QWidget* widget, int value);
    void SetIconSize(QWidget* widget, QWidget_Type type, QSize size);
    void SetIconToolButton(QToolButton* button, const QIcon& icon, QSize size, bool fixed);
    void SetHtml(QWidget* widget, QWidget_Type type, const QString& html);
    void SetText(QWidget* widget, QWidget_Type type, const QString& text);
    void SetColumnWidth(QWidget* widget, QWidget_Type type, int column, int width);
    void ResizeSection(QWidget* widget, QWidget_Type type, int column, int width);
    void SetPixmap(QLabel* label, QSize size, const char* file, bool byFile, bool fixed,
                   Qt::AspectRatioMode aspect = Qt::IgnoreAspectRatio,
                   Qt::TransformationMode transform = Qt::FastTransformation);
    // Scaled to the label's own size, or to the given size; neither uses the ratio.
    void SetPixmap(QLabel* label, QPixmap& pixmap, Qt::AspectRatioMode aspect,
                   Qt::TransformationMode transform);
    void SetPixmap(QLabel* label, QSize size, QPixmap& pixmap, bool fixed,
                   Qt::AspectRatioMode aspect, Qt::TransformationMode transform);
    void InsertIconToMap(QLabel* label, QIcon& icon);

    // Menu heights; nothing without a scaling object.
    void SetStylesheetForMenuBar(QMenuBar* menuBar);
    void SetStylesheetForMenu(QMenu* menu);
    void SetStylesheetForMenu(QMenu& menu);

    void SetParentAdjustSizing(bool on);
    void SetParentResizeMinMax(bool on);
    void UpdateStyleSheet();
    // Without a scaling object the keyed sheets with the key are set again as given.
    void UpdateStyleSheet(int key);
    void UpdateStyleSheet(float ratio, bool skipSheets);
    void ResizeWidget(QWidget* widget, bool asChild, bool onlyOne, bool clearSheet);
    void RemoveStyleSheet(QWidget* widget, int count, Initialize_type type);
    void RemoveSizeData(QWidget* widget, Data_Type type);
    void RemoveAllStyleSheet();

    // Layout operations: the widget is rescaled for this widget's ratio, then added.
    void AddWidget(QWidget* widget, QGridLayout* layout, int row, int column);
    void AddWidget(QWidget* widget, QGridLayout* layout, int row, int column, int rowSpan,
                   int columnSpan, Qt::Alignment alignment = Qt::Alignment());
    void AddWidget(QWidget* widget, QLayout* layout);
    void AddWidget(QWidget* widget, QBoxLayout* layout, int stretch = 0,
                   Qt::Alignment alignment = Qt::Alignment());
    void AddWidget(QWidget* widget, QStackedWidget* stack);
    // These rescale only a scalable widget; onlyOne as in ResizeWidget.
    void AddWidget(QWidget* widget, QGridLayout* layout, int row, int column, bool onlyOne);
    void AddWidget(QWidget* widget, QGridLayout* layout, int row, int column, int rowSpan,
                   int columnSpan, Qt::Alignment alignment, bool onlyOne);
    void AddWidget(QWidget* widget, QLayout* layout, bool onlyOne);
    void AddWidget(QWidget* widget, QBoxLayout* layout, int stretch, Qt::Alignment alignment,
                   bool onlyOne);
    void InsertWidget(QWidget* widget, QBoxLayout* layout, int index);
    void SetItemWidget(QTreeWidget* tree, QTreeWidgetItem* item, int column, QWidget* widget);
    // The child of a scroll area (kind 26) or of a dock widget (kind 25).
    void SetWidget(QWidget* container, QWidget* child, QWidget_Type type);

  private:
    // False when the widget is null while a scaling object exists: nothing is added then.
    bool PrepareAdd(QWidget* widget);
    bool PrepareAddScalableOnly(QWidget* widget, bool onlyOne);
    bool PrepareAddFully(QWidget* widget);

    std::unique_ptr<TSResizingWidget> m_pResizingWidget;
    std::map<std::pair<QWidget*, int>, QString> m_KeyedStyleSheets;
};

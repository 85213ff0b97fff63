#pragma once
// The scaling object of one scalable widget tree: the values its widgets were given for
// ratio 1 (style sheets, geometries, size limits, icon sizes, HTML texts, margins, column
// widths, label images) and the ratio they are shown at. A rescale puts the base values
// back and applies them again multiplied by the ratio.
//
// TSResizingWidget.cpp holds the ratio arithmetic, the recording setters and the state;
// TSResizingWidgetRescale.cpp the re-applying of the recorded values and the rescale of
// single widgets.

#include "gui/TSResizingWidgetTypes.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/Qt>
#include <QtGui/QIcon>

#include <map>
#include <set>
#include <utility>

class QFont;
class QLabel;
class QObject;
class QPixmap;
class QToolButton;
class QVariant;
class QWidget;

class TSResizingWidget {
  public:
    explicit TSResizingWidget(QWidget* owner);
    virtual ~TSResizingWidget();
    TSResizingWidget(const TSResizingWidget&) = delete;
    TSResizingWidget& operator=(const TSResizingWidget&) = delete;

    // Forgets the theme kinds already applied.
    virtual void InitializeResizingSetting();

    QWidget* GetOwner() const { return m_pOwner; }

    // The stored screen ratio with automatic screen resolution on, else the fixed ratio.
    float GetScreenRatio() const;
    int GetValueMulRatio(int value) const;
    float GetValueMulRatio(float value) const;
    int GetValueDivRatio(int value) const;
    float GetValueDivRatio(float value) const;
    // Each side in double precision, rounded.
    QSize GetSizeMulRatio(QSize size) const;
    QSize GetSizeDivRatio(QSize size) const;
    QFont GetFontMulRatio(const QFont& font) const;
    QPixmap GetScalePixmap(QPixmap& pixmap) const;
    QPixmap GetPixmap(QSize size) const;
    QPixmap GetPixmap(QSize size, const QString& file) const;
    void SetScreenRatio(float ratio) { m_Data.m_ScreenRatio = ratio; }
    float GetStoredScreenRatio() const { return m_Data.m_ScreenRatio; }
    void UpdateCurrentScreenRatio(int screen);
    // The other object's stored ratio becomes this one's.
    void UpdateScreenInformationFromParentWidget(TSResizingWidget* other) const;
    int UpdateFileIndexByRatio() const;

    // Whether the window should be rescaled for the screen (the owner's screen without one).
    bool IsChangedScreen(int screen) const;
    bool IsChangedScreen() const;

    // Recording setters: the value is recorded for ratio 1 and applied as given.
    void SetStyleSheet(QWidget* widget, const QString& sheet);
    void SetStyleSheet(QWidget* widget, int key, const QString& sheet, bool apply);
    void SetGeometry(QWidget* widget, const QRect& geometry);
    // scaleNow: applies value x ratio and records nothing.
    void SetMinimumWidth(QWidget* widget, int value, bool scaleNow);
    void SetMinimumHeight(QWidget* widget, int value, bool scaleNow);
    void SetMaximumWidth(QWidget* widget, int value, bool scaleNow);
    void SetMaximumHeight(QWidget* widget, int value, bool scaleNow);
    void SetIconSize(QWidget* widget, QWidget_Type type, QSize size);
    void SetIconToolButton(QToolButton* button, const QIcon& icon, QSize size, bool fixed);
    void SetHtml(QWidget* widget, QWidget_Type type, const QString& html);
    void SetText(QWidget* widget, QWidget_Type type, const QString& text);
    void SetColumnWidth(QWidget* widget, QWidget_Type type, int column, int width);
    void ResizeSection(QWidget* widget, QWidget_Type type, int column, int width);
    void SetPixmap(QLabel* label, QSize size, const char* file, bool byFile, bool fixed,
                   Qt::AspectRatioMode aspect, Qt::TransformationMode transform);
    void InsertIconToMap(QLabel* label, QIcon& icon);
    void InsertLabelImageForResizing(QLabel* label, const QString& file, QSize size, bool byFile);
    // Applies the recorded width of (tree, column) by its recorded method; kind 24 only.
    void ResizeTreeviewSections(QWidget* widget, QWidget_Type type, int column, int width);
    // Applies an icon size, an HTML text or a margins rectangle by the object's class.
    void SetValue(QObject* object, QWidget_Type type, const QVariant& value);

    // Margins of a frame (kind 21) or a layout (kind 23); other objects are ignored.
    void SetContentsMargins(QObject* object);
    bool HasContentsMargins(QObject* object) const;
    // The margins recorded in from for the object, times from's ratio.
    static void SetContentsMarginsOnlyUseTSResizeWidgetLogic(TSResizingWidget* from,
                                                             QObject* object);

    // Re-applying the recorded values.
    void UpdateStyleSheet();
    void UpdateStyleSheet(int key);
    void UpdateStyleSheet(float ratio, bool skipSheets);
    // Every recorded value back as it was given (ratio 1).
    void InitializeQWidget();
    void ResizeWidget(QWidget* widget, bool asChild, bool onlyOne, bool clearSheet);
    void ResizeWidgetOnlyOne(QWidget* widget, bool clearSheet);
    // Rescales a widget that is being added to a layout of the owner.
    void AddWidget(QWidget* widget);
    // The same for InsertWidget and SetItemWidget: a scalable widget gets a full rescale.
    void AddWidgetFully(QWidget* widget);

    // Forgetting records.
    void RemoveStyleSheet(QWidget* widget, int count, Initialize_type type);
    void RemoveSizeData(QWidget* widget, Data_Type type);
    void RemoveAllStyleSheet();

    // State.
    void CompleteResizing();
    bool IsCompletedResizing() const { return m_Data.m_bResizingCompleted; }
    bool IsFinishFirstResize() const { return m_Data.m_bFirstResizeFinished; }
    void FinishFirstResize() { m_Data.m_bFirstResizeFinished = true; }
    void ResetResize() { m_Data.m_bResizingCompleted = false; }
    void SetData(const TSResizingWidgetData& data) { m_Data = data; }
    const TSResizingWidgetData& GetData() const { return m_Data; }
    void SetParentAdjustSizing(bool on) { m_Data.m_bParentAdjustSizing = on; }
    void SetParentResizeMinMax(bool on) { m_Data.m_bParentResizeMinMax = on; }
    void SetParentStyleSheet(const QString& sheet) { m_ParentStyleSheet = sheet; }
    QString GetParentStyleSheet() const { return m_ParentStyleSheet; }
    // True when the kind was not yet applied.
    bool InsertAppStyleSheetSet(QWidget_Type type);
    int GetStyleSheetCount() const { return int(m_StyleSheets.size()); }
    int GetHTMLCount() const { return int(m_HtmlTexts.size()); }
    int GetMarginsCount() const { return int(m_Margins.size()); }
    int GetIconSizeCount() const { return int(m_IconSizes.size()); }
    int GetColumnWidthCount() const { return int(m_ColumnWidths.size()); }
    int GetGeometryCount() const { return int(m_Geometries.size()); }
    int GetLabelImageCount() const
    {
        return int(m_LabelImages.size() + m_LabelImagesWithSize.size());
    }
    // The recorded base value, or -1 when none.
    int GetRecordedSize(QWidget* widget, Data_Type type) const;

    // Appends the widget's theme style sheet for this ratio, once per kind.
    static void SelectStyleSheetByWidget(TSResizingWidget* object, QWidget* widget, QString& out);

  private:
    using SizeMap = std::map<QWidget*, int>;
    SizeMap& SizeMapOf(Data_Type type);
    const SizeMap& SizeMapOf(Data_Type type) const;
    void SetLimit(QWidget* widget, int value, bool scaleNow, Data_Type type);
    // Records are keyed by raw pointers; a widget deleted since is skipped.
    void Watch(QObject* object);
    bool IsAlive(QObject* object) const;

    QWidget* m_pOwner = nullptr;
    TSResizingWidgetData m_Data;
    QString m_ParentStyleSheet;
    std::set<QWidget_Type> m_AppliedThemeKinds;
    std::map<QLabel*, QString> m_LabelImages;
    std::map<QLabel*, std::pair<QString, QSize>> m_LabelImagesWithSize;
    std::map<QLabel*, QIcon> m_LabelIcons;
    SizeMap m_MinimumWidths;
    SizeMap m_MinimumHeights;
    SizeMap m_MaximumWidths;
    SizeMap m_MaximumHeights;
    std::map<QWidget*, QString> m_StyleSheets;
    std::map<QWidget*, std::pair<QWidget_Type, QString>> m_HtmlTexts;
    std::map<QObject*, std::pair<QWidget_Type, QRect>> m_Margins;
    std::map<QWidget*, std::pair<QWidget_Type, QSize>> m_IconSizes;
    std::map<QWidget*, QRect> m_Geometries;
    // (tree, column) -> (0 column width or 1 header section, width)
    std::map<std::pair<QWidget*, int>, std::pair<int, int>> m_ColumnWidths;
    std::map<std::pair<QWidget*, int>, QString> m_KeyedStyleSheets;
    std::map<QObject*, QPointer<QObject>> m_Watched;
};

#include "gui/TSResizingWidget.h"

#include "core/image/ImageLoading.h"
#include "gui/TSResizingWidgetLogic.h"
#include "registry/Library.h"

#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <cmath>

namespace {

constexpr float kWidgetRatioEpsilon = 1e-5f;

bool IsRatio(float ratio, float value)
{
    return std::fabs(ratio - value) <= kWidgetRatioEpsilon;
}

Tessaline::Library* Registry()
{
    return Tessaline::Library::GetInstance();
}

void ApplyIconSize(QObject* object, QSize size)
{
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setIconSize(size);
    if (auto* toolBar = qobject_cast<QToolBar*>(object))
        toolBar->setIconSize(size);
    if (auto* list = qobject_cast<QListWidget*>(object))
        list->setIconSize(size);
    if (auto* combo = qobject_cast<QComboBox*>(object))
        combo->setIconSize(size);
    if (auto* tabs = qobject_cast<QTabWidget*>(object))
        tabs->setIconSize(size);
}

void ApplyText(QObject* object, const QString& text)
{
    if (auto* edit = qobject_cast<QTextEdit*>(object))
        edit->setHtml(text);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(text);
}

void ApplyMargins(QObject* object, const QRect& margins)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    margins.getCoords(&left, &top, &right, &bottom);
    if (auto* frame = qobject_cast<QFrame*>(object))
        frame->setContentsMargins(left, top, right, bottom);
    else if (auto* layout = qobject_cast<QLayout*>(object))
        layout->setContentsMargins(left, top, right, bottom);
}

} // namespace

TSResizingWidget::TSResizingWidget(QWidget* owner) : m_pOwner(owner) {}

TSResizingWidget::~TSResizingWidget() = default;

void TSResizingWidget::InitializeResizingSetting()
{
    m_AppliedThemeKinds.clear();
}

void TSResizingWidget::Watch(QObject* object)
{
    if (object)
        m_Watched[object] = object;
}

bool TSResizingWidget::IsAlive(QObject* object) const
{
    const auto found = m_Watched.find(object);
    return found != m_Watched.end() && !found->second.isNull();
}

float TSResizingWidget::GetScreenRatio() const
{
    if (Registry()->GetAutoScreenResolutionEnableFromRegistry())
        return m_Data.m_ScreenRatio;
    return Registry()->GetScreenRatioFromRegistry();
}

int TSResizingWidget::GetValueMulRatio(int value) const
{
    return int(float(value) * GetScreenRatio());
}

float TSResizingWidget::GetValueMulRatio(float value) const
{
    return value * GetScreenRatio();
}

int TSResizingWidget::GetValueDivRatio(int value) const
{
    return int(float(value) / GetScreenRatio());
}

float TSResizingWidget::GetValueDivRatio(float value) const
{
    return value / GetScreenRatio();
}

QSize TSResizingWidget::GetSizeMulRatio(QSize size) const
{
    const double ratio = GetScreenRatio();
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

QSize TSResizingWidget::GetSizeDivRatio(QSize size) const
{
    const double ratio = GetScreenRatio();
    return QSize(qRound(size.width() / ratio), qRound(size.height() / ratio));
}

QFont TSResizingWidget::GetFontMulRatio(const QFont& font) const
{
    QFont scaled(font);
    // A font given in points has no pixel size to scale.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(GetValueMulRatio(font.pixelSize()));
    return scaled;
}

QPixmap TSResizingWidget::GetScalePixmap(QPixmap& pixmap) const
{
    const float ratio = GetScreenRatio();
    return pixmap.scaled(int(float(pixmap.width()) * ratio), int(float(pixmap.height()) * ratio),
                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPixmap TSResizingWidget::GetPixmap(QSize size) const
{
    const float ratio = GetScreenRatio();
    return QPixmap(int(float(size.width()) * ratio), int(float(size.height()) * ratio));
}

QPixmap TSResizingWidget::GetPixmap(QSize size, const QString& file) const
{
    return Tessaline::GetScaledPixmap(GetSizeMulRatio(size), file);
}

void TSResizingWidget::UpdateCurrentScreenRatio(int screen)
{
    m_Data.m_ScreenRatio = TSResizingWidgetLogic::GetScreenRatioFromScreenResolution(
        TSResizingWidgetLogic::GetResolutionFromScreen(screen));
}

void TSResizingWidget::UpdateScreenInformationFromParentWidget(TSResizingWidget* other) const
{
    if (other)
        other->SetScreenRatio(m_Data.m_ScreenRatio);
}

int TSResizingWidget::UpdateFileIndexByRatio() const
{
    const float ratio = GetScreenRatio();
    if (IsRatio(ratio, 1.3f))
        return 4;
    if (IsRatio(ratio, 2.0f))
        return 5;
    return 3;
}

bool TSResizingWidget::IsChangedScreen(int screen) const
{
    Tessaline::Library* library = Registry();
    if (!library->GetAutoScreenResolutionEnableFromRegistry()) {
        if (m_Data.m_bFirstResizeFinished)
            return false;
        if (library->GetScreenRatioFromRegistry() != 1.0f)
            return true;
    }
    const float ratio = TSResizingWidgetLogic::GetScreenRatioFromScreenResolution(
        TSResizingWidgetLogic::GetResolutionFromScreen(screen));
    return ratio != m_Data.m_ScreenRatio;
}

bool TSResizingWidget::IsChangedScreen() const
{
    return IsChangedScreen(TSResizingWidgetLogic::GetScreenNumber(m_pOwner));
}

void TSResizingWidget::SetStyleSheet(QWidget* widget, const QString& sheet)
{
    if (!widget)
        return;
    Watch(widget);
    m_StyleSheets[widget] = sheet;
    widget->setStyleSheet(sheet);
}

void TSResizingWidget::SetStyleSheet(QWidget* widget, int key, const QString& sheet, bool apply)
{
    if (!widget)
        return;
    Watch(widget);
    m_KeyedStyleSheets[{widget, key}] = sheet;
    if (apply)
        widget->setStyleSheet(sheet);
}

void TSResizingWidget::SetGeometry(QWidget* widget, const QRect& geometry)
{
    if (!widget)
        return;
    Watch(widget);
    m_Geometries[widget] = geometry;
    widget->setGeometry(geometry);
}

TSResizingWidget::SizeMap& TSResizingWidget::SizeMapOf(Data_Type type)
{
    return const_cast<SizeMap&>(static_cast<const TSResizingWidget*>(this)->SizeMapOf(type));
}

const TSResizingWidget::SizeMap& TSResizingWidget::SizeMapOf(Data_Type type) const
{
    switch (type) {
    case TS_MINIMUM_WIDTH:
        return m_MinimumWidths;
    case TS_MINIMUM_HEIGHT:
        return m_MinimumHeights;
    case TS_MAXIMUM_WIDTH:
        return m_MaximumWidths;
    case TS_MAXIMUM_HEIGHT:
        break;
    }
    return m_MaximumHeights;
}

namespace {

void ApplyLimit(QWidget* widget, int value, Data_Type type)
{
    switch (type) {
    case TS_MINIMUM_WIDTH:
        widget->setMinimumWidth(value);
        return;
    case TS_MINIMUM_HEIGHT:
        widget->setMinimumHeight(value);
        return;
    case TS_MAXIMUM_WIDTH:
        widget->setMaximumWidth(value);
        return;
    case TS_MAXIMUM_HEIGHT:
        widget->setMaximumHeight(value);
        return;
    }
}

} // namespace

void TSResizingWidget::SetLimit(QWidget* widget, int value, bool scaleNow, Data_Type type)
{
    if (!widget)
        return;
    if (scaleNow) {
        ApplyLimit(widget, GetValueMulRatio(value), type);
        return;
    }
    Watch(widget);
    SizeMapOf(type)[widget] = value;
    ApplyLimit(widget, value, type);
}

void TSResizingWidget::SetMinimumWidth(QWidget* widget, int value, bool scaleNow)
{
    SetLimit(widget, value, scaleNow, TS_MINIMUM_WIDTH);
}

void TSResizingWidget::SetMinimumHeight(QWidget* widget, int value, bool scaleNow)
{
    SetLimit(widget, value, scaleNow, TS_MINIMUM_HEIGHT);
}

void TSResizingWidget::SetMaximumWidth(QWidget* widget, int value, bool scaleNow)
{
    SetLimit(widget, value, scaleNow, TS_MAXIMUM_WIDTH);
}

void TSResizingWidget::SetMaximumHeight(QWidget* widget, int value, bool scaleNow)
{
    SetLimit(widget, value, scaleNow, TS_MAXIMUM_HEIGHT);
}

int TSResizingWidget::GetRecordedSize(QWidget* widget, Data_Type type) const
{
    const SizeMap& map = SizeMapOf(type);
    const auto found = map.find(widget);
    return found == map.end() ? -1 : found->second;
}

void TSResizingWidget::SetIconSize(QWidget* widget, QWidget_Type type, QSize size)
{
    if (!widget)
        return;
    Watch(widget);
    m_IconSizes[widget] = {type, size};
    SetValue(widget, type, size);
}

void TSResizingWidget::SetIconToolButton(QToolButton* button, const QIcon& icon, QSize size,
                                         bool fixed)
{
    if (!button)
        return;
    button->setIcon(icon);
    button->setAutoRaise(true);
    SetIconSize(button, TS_TOOL_BUTTON, size);
    if (fixed)
        button->setFixedSize(size);
}

void TSResizingWidget::SetHtml(QWidget* widget, QWidget_Type type, const QString& html)
{
    if (!widget)
        return;
    Watch(widget);
    m_HtmlTexts[widget] = {type, html};
    SetValue(widget, type, html);
}

void TSResizingWidget::SetText(QWidget* widget, QWidget_Type type, const QString& text)
{
    SetHtml(widget, type, text);
}

void TSResizingWidget::SetColumnWidth(QWidget* widget, QWidget_Type type, int column, int width)
{
    if (!widget)
        return;
    Watch(widget);
    m_ColumnWidths[{widget, column}] = {0, width};
    ResizeTreeviewSections(widget, type, column, width);
}

void TSResizingWidget::ResizeSection(QWidget* widget, QWidget_Type type, int column, int width)
{
    if (!widget)
        return;
    Watch(widget);
    m_ColumnWidths[{widget, column}] = {1, width};
    ResizeTreeviewSections(widget, type, column, width);
}

void TSResizingWidget::ResizeTreeviewSections(QWidget* widget, QWidget_Type type, int column,
                                              int width)
{
    if (type != TS_TREE_WIDGET_COLUMN || !IsAlive(widget))
        return;
    const auto found = m_ColumnWidths.find({widget, column});
    auto* tree = qobject_cast<QTreeWidget*>(widget);
    if (found == m_ColumnWidths.end() || !tree)
        return;
    if (found->second.first == 0)
        tree->setColumnWidth(column, width);
    else
        tree->header()->resizeSection(column, width);
}

void TSResizingWidget::SetPixmap(QLabel* label, QSize size, const char* file, bool byFile,
                                 bool fixed, Qt::AspectRatioMode /*aspect*/,
                                 Qt::TransformationMode /*transform*/)
{
    if (!label)
        return;
    const QString path = QString::fromUtf8(file ? file : "");
    label->setPixmap(Tessaline::GetScaledPixmap(size, path));
    InsertLabelImageForResizing(label, path, size, byFile);
    if (fixed)
        label->setFixedSize(size);
}

void TSResizingWidget::InsertIconToMap(QLabel* label, QIcon& icon)
{
    if (label)
        m_LabelIcons[label] = icon;
}

void TSResizingWidget::InsertLabelImageForResizing(QLabel* label, const QString& file, QSize size,
                                                   bool byFile)
{
    if (!label || file.isEmpty())
        return;
    if (byFile)
        m_LabelImages[label] = file;
    else
        m_LabelImagesWithSize[label] = {file, size};
}

void TSResizingWidget::SetValue(QObject* object, QWidget_Type /*type*/, const QVariant& value)
{
    if (!object)
        return;
    switch (value.type()) {
    case QVariant::Size:
        ApplyIconSize(object, value.toSize());
        return;
    case QVariant::String:
        ApplyText(object, value.toString());
        return;
    case QVariant::Rect:
        ApplyMargins(object, value.toRect());
        return;
    default:
        return;
    }
}

void TSResizingWidget::SetContentsMargins(QObject* object)
{
    QMargins margins;
    QWidget_Type type;
    if (auto* frame = qobject_cast<QFrame*>(object)) {
        margins = frame->contentsMargins();
        type = TS_FRAME;
    } else if (auto* layout = qobject_cast<QLayout*>(object)) {
        margins = layout->contentsMargins();
        type = TS_LAYOUT;
    } else {
        return;
    }
    QRect rect;
    rect.setCoords(margins.left(), margins.top(), margins.right(), margins.bottom());
    Watch(object);
    m_Margins[object] = {type, rect};
}

bool TSResizingWidget::HasContentsMargins(QObject* object) const
{
    return m_Margins.count(object) != 0;
}

void TSResizingWidget::SetContentsMarginsOnlyUseTSResizeWidgetLogic(TSResizingWidget* from,
                                                                    QObject* object)
{
    if (!from || !object || !from->IsAlive(object))
        return;
    const auto found = from->m_Margins.find(object);
    if (found == from->m_Margins.end())
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    found->second.second.getCoords(&left, &top, &right, &bottom);
    if (right == 0 && bottom == 0)
        return;
    QRect scaled;
    scaled.setCoords(from->GetValueMulRatio(left), from->GetValueMulRatio(top),
                     from->GetValueMulRatio(right), from->GetValueMulRatio(bottom));
    ApplyMargins(object, scaled);
}

void TSResizingWidget::RemoveStyleSheet(QWidget* widget, int count, Initialize_type type)
{
    switch (type) {
    case TS_REMOVE_STYLE_SHEET_AND_KEYED:
        m_StyleSheets.erase(widget);
        [[fallthrough]];
    case TS_REMOVE_KEYED_STYLE_SHEET:
        for (int key = 0; key < count; ++key)
            m_KeyedStyleSheets.erase({widget, key});
        return;
    case TS_REMOVE_COLUMN_WIDTH:
        for (int column = 0; column < count; ++column)
            m_ColumnWidths.erase({widget, column});
        return;
    }
}

void TSResizingWidget::RemoveSizeData(QWidget* widget, Data_Type type)
{
    SizeMapOf(type).erase(widget);
}

void TSResizingWidget::RemoveAllStyleSheet()
{
    m_AppliedThemeKinds.clear();
    m_LabelImages.clear();
    m_LabelImagesWithSize.clear();
    m_LabelIcons.clear();
    m_MinimumWidths.clear();
    m_MinimumHeights.clear();
    m_MaximumWidths.clear();
    m_MaximumHeights.clear();
    m_StyleSheets.clear();
    m_HtmlTexts.clear();
    m_Margins.clear();
    m_IconSizes.clear();
    m_Geometries.clear();
    m_ColumnWidths.clear();
    m_KeyedStyleSheets.clear();
}

void TSResizingWidget::CompleteResizing()
{
    m_Data.m_bFirstResizeFinished = true;
    m_Data.m_bResizingCompleted = true;
}

bool TSResizingWidget::InsertAppStyleSheetSet(QWidget_Type type)
{
    return m_AppliedThemeKinds.insert(type).second;
}

void TSResizingWidget::SelectStyleSheetByWidget(TSResizingWidget* object, QWidget* widget,
                                                QString& out)
{
    TSResizingWidgetLogic::SelectStyleSheetByWidget(object, widget, out);
}

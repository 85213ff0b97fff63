// TSResizingWidgetLogic: style-sheet and HTML rewriting, theme style sheets, size rules.
#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetLogic.h"
#include "theme/ColorAndStyleSheet.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSizeGrip>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeView>

#include <cmath>

namespace {

using Tessaline::ColorAndStyleSheet;

// The rewriting classifies a byte by its low seven bits.
char LowBits(char c)
{
    return char(static_cast<unsigned char>(c) & 0x7F);
}

bool IsBlankByte(char low)
{
    return low == ' ' || low == '\t' || low == '\r' || low == '\n';
}

bool IsDigitByte(char low)
{
    return low >= '0' && low <= '9';
}

// The number as a decimal integer, or false when it does not fit one.
bool ScaledNumber(const QByteArray& number, float ratio, QByteArray& scaled)
{
    const float product = float(number.toDouble()) * ratio;
    if (!std::isfinite(product) || std::fabs(product) >= 9.0e18f)
        return false;
    scaled = QByteArray::number(static_cast<long long>(product));
    return true;
}

// The current number, if any, edited for the property or copied unchanged.
void FlushNumber(float ratio, const QByteArray& selector, const QByteArray& name,
                 QByteArray& number, QByteArray& out)
{
    if (number.isEmpty())
        return;
    if (!TSResizingWidgetLogic::EditPropertyValue(ratio, name, number, selector, out))
        out += number;
    number.clear();
}

QByteArray RewriteDeclarations(float ratio, const QByteArray& selector, const QByteArray& body)
{
    QByteArray out;
    TSResizingWidgetLogic::ExtractPropertyName(ratio, selector, body, out);
    return out;
}

// The text from after the first open up to a second open, if there is one.
QString TextAfterOpen(const QString& piece, int openAt, const QString& open)
{
    const int start = openAt + open.size();
    const int next = piece.indexOf(open, start);
    return next < 0 ? piece.mid(start) : piece.mid(start, next - start);
}

// The double-quoted pieces of a tag rewritten as declaration lists.
QString RewriteTag(float ratio, const QString& tag)
{
    const QChar quote = QLatin1Char('"');
    if (!tag.contains(quote))
        return tag;
    QStringList pieces = tag.split(quote, Qt::KeepEmptyParts);
    for (QString& piece : pieces) {
        if (!piece.isEmpty())
            piece = QString::fromLocal8Bit(
                RewriteDeclarations(ratio, QByteArray(), piece.toLocal8Bit()));
    }
    return pieces.join(quote);
}

using ThemeSheet = QString (*)();

QString MenuStyleAtOne()
{
    return ColorAndStyleSheet::GetMenuStyle(1.0f);
}

QString ToolTipStyle()
{
    return ColorAndStyleSheet::GetInstance()->GetToolTipStyle();
}

struct ThemeKind {
    bool (*isKind)(QWidget*);
    int kind;
    // The theme's sheets of the kind, joined in this order.
    ThemeSheet sheets[5];
};

template <class T> bool IsA(QWidget* widget)
{
    return qobject_cast<T*>(widget) != nullptr;
}

// The order in which a widget is tested; the first class it is an instance of decides.
const ThemeKind kThemeKinds[] = {
    {IsA<QMainWindow>, TS_MAIN_WINDOW, {ColorAndStyleSheet::GetMainWindowStyle}},
    {IsA<QGroupBox>, TS_GROUP_BOX, {ColorAndStyleSheet::GetGroupBoxStyle}},
    {IsA<QTabWidget>, TS_TAB_WIDGET, {ColorAndStyleSheet::GetTabWidgetStyle}},
    {IsA<QTabBar>, TS_TAB_BAR, {ColorAndStyleSheet::GetTabWidgetStyle}},
    {IsA<QDialog>, TS_DIALOG, {ColorAndStyleSheet::GetDialogStyle}},
    {IsA<QMenu>, TS_MENU, {MenuStyleAtOne}},
    {IsA<QMenuBar>, TS_MENU, {MenuStyleAtOne}},
    {IsA<QPushButton>,
     TS_PUSH_BUTTON,
     {ColorAndStyleSheet::GetPushButtonStyle, ColorAndStyleSheet::GetFabricButtonStyle,
      ColorAndStyleSheet::GetObjectButtonStyle, ColorAndStyleSheet::GetFinderStyle, ToolTipStyle}},
    {IsA<QToolButton>, TS_TOOL_BUTTON, {ColorAndStyleSheet::GetToolButtonStyle, ToolTipStyle}},
    {IsA<QLabel>, TS_LABEL, {ColorAndStyleSheet::GetLabelStyle}},
    {IsA<QLineEdit>, TS_LINE_EDIT, {ColorAndStyleSheet::GetLineEditStyle}},
    {IsA<QComboBox>, TS_COMBO_BOX, {ColorAndStyleSheet::GetComboBoxStyle}},
    {IsA<QRadioButton>, TS_RADIO_BUTTON, {ColorAndStyleSheet::GetRadioButtonStyle}},
    {IsA<QSpinBox>, TS_SPIN_BOX, {ColorAndStyleSheet::GetSpinBoxStyle}},
    {IsA<QDoubleSpinBox>, TS_DOUBLE_SPIN_BOX, {ColorAndStyleSheet::GetSpinBoxStyle}},
    {IsA<QSizeGrip>, TS_SIZE_GRIP, {ColorAndStyleSheet::GetSizeGripStyle}},
    {IsA<QScrollBar>, TS_SCROLL_BAR, {ColorAndStyleSheet::GetScrollBarStyle}},
    {IsA<QScrollArea>, TS_SCROLL_BAR, {ColorAndStyleSheet::GetScrollBarStyle}},
    {IsA<QSlider>, TS_SLIDER, {ColorAndStyleSheet::GetSliderStyle}},
    {IsA<QCheckBox>, TS_CHECK_BOX, {ColorAndStyleSheet::GetCheckBoxStyle}},
    {IsA<QTreeView>, TS_TREE_VIEW, {ColorAndStyleSheet::GetTreeViewStyle}},
    {IsA<QListView>, TS_LIST_VIEW, {ColorAndStyleSheet::GetListViewStyle}},
    {IsA<QFrame>,
     TS_FRAME,
     {ColorAndStyleSheet::GetTitleBarStyle, ColorAndStyleSheet::GetScrollBarStyle}},
};

const ThemeKind* FindThemeKind(QWidget* widget)
{
    if (!widget)
        return nullptr;
    for (const ThemeKind& entry : kThemeKinds) {
        if (entry.isKind(widget))
            return &entry;
    }
    return nullptr;
}

float RatioOf(TSResizingWidget* object)
{
    return object ? object->GetScreenRatio() : 1.0f;
}

QString Scaled(float value, float ratio)
{
    return QString::number(value * ratio, 'g', 6);
}

QString SizedRule(TSResizingWidget* object, const QString& selector, QSize size)
{
    const float ratio = RatioOf(object);
    return selector + QStringLiteral("{width:%1px; height:%2px;")
                          .arg(Scaled(float(size.width()), ratio))
                          .arg(Scaled(float(size.height()), ratio));
}

} // namespace

QString TSResizingWidgetLogic::ParsingStyleSheet(float ratio, const QString& sheet)
{
    if (sheet.isEmpty())
        return QString();
    return SeparateHeaderAndBody_StyleSheet(ratio, sheet, QStringLiteral("{"), QStringLiteral("}"));
}

QString TSResizingWidgetLogic::ParsingHTML(float ratio, const QString& html)
{
    if (html.isEmpty())
        return QString();
    return SeparateHeaderAndBody_HTML(ratio, html, QStringLiteral("<"), QStringLiteral(">"));
}

QString TSResizingWidgetLogic::SeparateHeaderAndBody_StyleSheet(float ratio, const QString& sheet,
                                                                const QString& open,
                                                                const QString& close)
{
    // Without any rule the whole text is one declaration list.
    if (!sheet.contains(close))
        return QString::fromLocal8Bit(
            RewriteDeclarations(ratio, QByteArray(), sheet.toLocal8Bit()));
    QStringList pieces = sheet.split(close, Qt::KeepEmptyParts);
    for (QString& piece : pieces) {
        const int openAt = piece.indexOf(open);
        if (openAt < 0)
            continue;
        const QString selector = piece.left(openAt);
        const QByteArray body = TextAfterOpen(piece, openAt, open).toLocal8Bit();
        const QByteArray rewritten = RewriteDeclarations(ratio, selector.toLocal8Bit(), body);
        piece = selector + open + QString::fromLocal8Bit(rewritten);
    }
    return pieces.join(close);
}

QString TSResizingWidgetLogic::SeparateHeaderAndBody_HTML(float ratio, const QString& html,
                                                          const QString& open, const QString& close)
{
    QStringList pieces = html.split(close, Qt::KeepEmptyParts);
    for (QString& piece : pieces) {
        const int openAt = piece.indexOf(open);
        if (openAt < 0)
            continue;
        piece = piece.left(openAt) + open + RewriteTag(ratio, TextAfterOpen(piece, openAt, open));
    }
    return pieces.join(close);
}

void TSResizingWidgetLogic::ExtractPropertyName(float ratio, const QByteArray& body,
                                                QByteArray& out)
{
    ExtractPropertyName(ratio, QByteArray(), body, out);
}

void TSResizingWidgetLogic::ExtractPropertyName(float ratio, const QByteArray& selector,
                                                const QByteArray& body, QByteArray& out)
{
    QByteArray name;
    int i = 0;
    while (i < body.size()) {
        const char c = body.at(i);
        const char low = LowBits(c);
        out += c;
        ++i;
        if (IsBlankByte(low))
            continue;
        if (low == ':') {
            i = ExtractPropertyValue(ratio, selector, body, out, name, i);
            name.clear();
            continue;
        }
        name += c;
    }
}

int TSResizingWidgetLogic::ExtractPropertyValue(float ratio, const QByteArray& selector,
                                                const QByteArray& body, QByteArray& out,
                                                const QByteArray& name, int start)
{
    QByteArray number;
    for (int i = start; i < body.size(); ++i) {
        const char c = body.at(i);
        const char low = LowBits(c);
        if (IsDigitByte(low)) {
            number += low;
        } else if (IsBlankByte(low)) {
            // A blank ends the number without editing it: "12 px" keeps 12.
            out += number;
            number.clear();
            out += c;
        } else if (low == ';') {
            FlushNumber(ratio, selector, name, number, out);
            out += c;
            return i + 1;
        } else if (low == 0) {
            out += c;
        } else {
            FlushNumber(ratio, selector, name, number, out);
            out += c;
        }
    }
    FlushNumber(ratio, selector, name, number, out);
    return body.size();
}

bool TSResizingWidgetLogic::EditPropertyValue(float ratio, const QByteArray& name,
                                              const QByteArray& number, const QByteArray& selector,
                                              QByteArray& out)
{
    QByteArray scaled;
    if (FilterPropertyNameWithoutCondition(name)) {
        if (!ScaledNumber(number, ratio, scaled))
            return false;
        out += scaled;
        return true;
    }
    float value = 0.0f;
    if (!FilterPropertyNameWithHeader(name, selector, &value, ratio))
        return false;
    out += QByteArray::number(int(value));
    return true;
}

bool TSResizingWidgetLogic::FilterPropertyNameWithoutCondition(const QByteArray& name)
{
    static const char* const kScaledProperties[] = {
        "font",       "width",       "height",       "font-size",  "min-width",
        "min-height", "margin-left", "margin-right", "margin-top", "margin-bottom",
    };
    for (const char* property : kScaledProperties) {
        if (name == property)
            return true;
    }
    return false;
}

bool TSResizingWidgetLogic::FilterPropertyNameWithHeader(const QByteArray& name,
                                                         const QByteArray& selector, float* value,
                                                         float ratio)
{
    if ((selector != "QMenu" && selector != "QMenuBar") || name == "padding-left")
        return false;
    if (ratio == 1.3f)
        *value = 23.0f;
    else if (ratio == 2.0f)
        *value = 30.0f;
    else
        *value = 20.0f;
    return true;
}

QString TSResizingWidgetLogic::RestoreStyleSheet(const QString& selector, const QString& body,
                                                 const QString& open, const QString& close)
{
    return selector + open + body + close;
}

int TSResizingWidgetLogic::GetThemeWidgetType(QWidget* widget)
{
    const ThemeKind* entry = FindThemeKind(widget);
    return entry ? entry->kind : -1;
}

void TSResizingWidgetLogic::SelectStyleSheetByWidget(TSResizingWidget* object, QWidget* widget,
                                                     QString& out)
{
    const ThemeKind* entry = FindThemeKind(widget);
    if (!object || !entry || !object->InsertAppStyleSheetSet(QWidget_Type(entry->kind)))
        return;
    QString sheet;
    for (ThemeSheet themeSheet : entry->sheets) {
        if (themeSheet)
            sheet += themeSheet();
    }
    if (!sheet.isEmpty())
        out += ParsingStyleSheet(object->GetScreenRatio(), sheet);
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                                          const QString& selector, QSize size)
{
    if (widget)
        widget->setStyleSheet(widget->styleSheet() + SizedRule(object, selector, size) +
                              QStringLiteral("}"));
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                                          const QString& prefix, int value)
{
    if (widget)
        widget->setStyleSheet(prefix +
                              QStringLiteral("%1;}").arg(Scaled(float(value), RatioOf(object))));
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                                          const QString& selector, QSize size,
                                                          int icons)
{
    if (widget)
        widget->setStyleSheet(
            SizedRule(object, selector, size) +
            QStringLiteral(" dialogbuttonbox-buttons-have-icons: %1;}").arg(icons));
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                                          const QString& prefix, QRect margins)
{
    if (!widget)
        return;
    const float ratio = RatioOf(object);
    widget->setStyleSheet(prefix + QStringLiteral("%1 %2 %3 %4;}")
                                       .arg(Scaled(float(margins.left()), ratio))
                                       .arg(Scaled(float(margins.top()), ratio))
                                       .arg(Scaled(float(margins.right()), ratio))
                                       .arg(Scaled(float(margins.bottom()), ratio)));
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object,
                                                          QList<QWidget*>& widgets,
                                                          const QString& prefix, int value)
{
    for (QWidget* widget : widgets)
        HandlingExceptionInStyleSheet(object, widget, prefix, value);
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object,
                                                          QList<QWidget*>& widgets,
                                                          const QString& selector, QSize size)
{
    for (QWidget* widget : widgets)
        HandlingExceptionInStyleSheet(object, widget, selector, size);
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object,
                                                          QList<QWidget*>& widgets,
                                                          QStringList& prefixes, QList<int>& values)
{
    for (int i = 0; i < widgets.size() && i < prefixes.size() && i < values.size(); ++i)
        HandlingExceptionInStyleSheet(object, widgets[i], prefixes[i], values[i]);
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object,
                                                          QList<QWidget*>& widgets,
                                                          QStringList& selectors,
                                                          QList<QSize>& sizes)
{
    for (int i = 0; i < widgets.size() && i < selectors.size() && i < sizes.size(); ++i)
        HandlingExceptionInStyleSheet(object, widgets[i], selectors[i], sizes[i]);
}

void TSResizingWidgetLogic::HandlingExceptionInStyleSheet(TSResizingWidget* object,
                                                          QList<QWidget*>& widgets,
                                                          QStringList& selectors,
                                                          QList<QSize>& sizes, QList<int>& icons)
{
    for (int i = 0;
         i < widgets.size() && i < selectors.size() && i < sizes.size() && i < icons.size(); ++i)
        HandlingExceptionInStyleSheet(object, widgets[i], selectors[i], sizes[i], icons[i]);
}

void TSResizingWidgetLogic::HandlingExceptionInHTMLTextBrowser(TSResizingWidget* /*object*/,
                                                               QString& html, int value)
{
    html += QString::number(value) + QStringLiteral("px");
}

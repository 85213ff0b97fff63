#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetLogic.h"
#include "registry/Library.h"
#include "theme/ColorAndStyleSheet.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using Tessaline::Library;

namespace {

struct RewriteCase {
    float ratio;
    const char* input;
    const char* expected;
};

TEST(TSResizingWidgetLogicTextTest, StyleSheetsScaleOnlyTheSizeProperties)
{
    const RewriteCase cases[] = {
        {1.3f, "QLabel {font-size: 11px; color: #ffffff;}",
         "QLabel {font-size: 14px; color: #ffffff;}"},
        {2.0f, "QLabel {font-size: 11px; color: #ffffff;}",
         "QLabel {font-size: 22px; color: #ffffff;}"},
        {1.3f, "QLabel {font-size: 10px;}", "QLabel {font-size: 13px;}"},
        // 16.9 is truncated.
        {1.3f, "QLabel {font-size: 13px;}", "QLabel {font-size: 16px;}"},
        // A point ends a number: 1 and 5 are scaled apart.
        {2.0f, "QLabel {min-width: 1.5px;}", "QLabel {min-width: 2.10px;}"},
        // A blank ends the number without editing it.
        {2.0f, "QLabel {font-size: 12 px;}", "QLabel {font-size: 12 px;}"},
        {2.0f, "QLabel {max-width: 100px; padding: 5px; margin: 4px;}",
         "QLabel {max-width: 100px; padding: 5px; margin: 4px;}"},
        {2.0f, "QLabel {margin-left: 3px; margin-bottom: 4px; height: 7px;}",
         "QLabel {margin-left: 6px; margin-bottom: 8px; height: 14px;}"},
        // Menu rules set every number but padding-left, and only with the exact selector.
        {1.3f, "QMenu{padding: 5px; height: 10px;}", "QMenu{padding: 23px; height: 13px;}"},
        {2.0f, "QMenuBar{padding: 5px; padding-left: 5px;}",
         "QMenuBar{padding: 30px; padding-left: 5px;}"},
        {1.5f, "QMenu{padding: 5px;}", "QMenu{padding: 20px;}"},
        {1.3f, "QMenu {padding: 5px; height: 10px;}", "QMenu {padding: 5px; height: 13px;}"},
        // A bare declaration list gets no braces.
        {2.0f, "color: #fff; font-size: 11px;", "color: #fff; font-size: 22px;"},
        {2.0f, "QLabel {width: 10px;}\n", "QLabel {width: 20px;}\n"},
        {2.0f, "A {width: 1px;}B {height: 2px;}", "A {width: 2px;}B {height: 4px;}"},
        // A name without its colon runs into the next one.
        {2.0f, "A {oops; width: 3px;}", "A {oops; width: 3px;}"},
        // Text from a second brace on is dropped.
        {2.0f, "A {width: 1px; {x}", "A {width: 2px; }"},
        {2.0f, "", ""},
    };
    for (const RewriteCase& c : cases)
        EXPECT_EQ(TSResizingWidgetLogic::ParsingStyleSheet(c.ratio, QString::fromUtf8(c.input)),
                  QString::fromUtf8(c.expected))
            << c.input << " at " << c.ratio;
}

TEST(TSResizingWidgetLogicTextTest, HtmlScalesOnlyQuotedStyleValues)
{
    const RewriteCase cases[] = {
        {2.0f, "<p style=\"font-size:12px\">Size 12px</p>",
         "<p style=\"font-size:24px\">Size 12px</p>"},
        {2.0f, "<td align=\"center\" nowrap>x</td>", "<td align=\"center\" nowrap>x</td>"},
        {2.0f, "<font size=3>x</font>", "<font size=3>x</font>"},
        {2.0f, "<a href=\"http://host/a1\">x</a>", "<a href=\"http://host/a1\">x</a>"},
        {1.3f, "plain width: 10px", "plain width: 10px"},
        {2.0f, "", ""},
    };
    for (const RewriteCase& c : cases)
        EXPECT_EQ(TSResizingWidgetLogic::ParsingHTML(c.ratio, QString::fromUtf8(c.input)),
                  QString::fromUtf8(c.expected))
            << c.input;
}

TEST(TSResizingWidgetLogicTextTest, EditingANumberFollowsTheProperty)
{
    QByteArray out;
    EXPECT_TRUE(TSResizingWidgetLogic::EditPropertyValue(1.3f, "width", "350", "", out));
    EXPECT_EQ(out, QByteArray("454")) << "the single-precision product lies just below 455";
    out.clear();
    EXPECT_FALSE(TSResizingWidgetLogic::EditPropertyValue(2.0f, "padding", "5", "QLabel", out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(TSResizingWidgetLogic::RestoreStyleSheet("A", "b", "{", "}"), QStringLiteral("A{b}"));
}

struct TSResizingWidgetSizeRuleTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        Library::GetInstance()->SetScreenRatioFromRegistry(1.3f);
    }
    void TearDown() override { Library::DestroyInstance(); }
    QLabel widget;
    TSResizingWidget object{&widget};
};

TEST_F(TSResizingWidgetSizeRuleTest, SizeRulesAppendOrReplaceTheSheet)
{
    widget.setStyleSheet(QStringLiteral("A{}"));
    TSResizingWidgetLogic::HandlingExceptionInStyleSheet(&object, &widget, QStringLiteral("B"),
                                                         QSize(15, 7));
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("A{}B{width:19.5px; height:9.1px;}"));
    TSResizingWidgetLogic::HandlingExceptionInStyleSheet(&object, &widget,
                                                         QStringLiteral("C{width:"), 10);
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("C{width:13;}"));
    TSResizingWidgetLogic::HandlingExceptionInStyleSheet(&object, &widget, QStringLiteral("D"),
                                                         QSize(10, 20), 1);
    EXPECT_EQ(widget.styleSheet(),
              QStringLiteral("D{width:13px; height:26px; dialogbuttonbox-buttons-have-icons: 1;}"));
    TSResizingWidgetLogic::HandlingExceptionInStyleSheet(
        &object, &widget, QStringLiteral("E{margin:"), QRect(QPoint(10, 20), QPoint(30, 40)));
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("E{margin:13 26 39 52;}"));

    QLabel second;
    QList<QWidget*> widgets{&widget, &second};
    QStringList prefixes{QStringLiteral("QLabel{min-width:"), QStringLiteral("QLabel{min-height:")};
    QList<int> values{10, 20};
    TSResizingWidgetLogic::HandlingExceptionInStyleSheet(&object, widgets, prefixes, values);
    EXPECT_EQ(widget.styleSheet(), QStringLiteral("QLabel{min-width:13;}"));
    EXPECT_EQ(second.styleSheet(), QStringLiteral("QLabel{min-height:26;}"));

    QString html = QStringLiteral("w=");
    TSResizingWidgetLogic::HandlingExceptionInHTMLTextBrowser(&object, html, 12);
    EXPECT_EQ(html, QStringLiteral("w=12px"));
}

TEST_F(TSResizingWidgetSizeRuleTest, ThemeSheetOfAKindIsAddedOncePerObject)
{
    QPushButton first;
    QPushButton second;
    QString out;
    TSResizingWidgetLogic::SelectStyleSheetByWidget(&object, &first, out);
    const QString once = out;
    EXPECT_FALSE(once.isEmpty());
    TSResizingWidgetLogic::SelectStyleSheetByWidget(&object, &second, out);
    EXPECT_EQ(out, once);
    // A label is another kind: its sheet comes rewritten for the ratio (11px -> 14px).
    TSResizingWidgetLogic::SelectStyleSheetByWidget(&object, &widget, out);
    EXPECT_TRUE(out.startsWith(once));
    EXPECT_TRUE(out.contains(QStringLiteral("QLabel {font-size: 14px;"))) << qPrintable(out);
    TSResizingWidgetLogic::SelectStyleSheetByWidget(&object, nullptr, out);
    QWidget plain;
    const QString before = out;
    TSResizingWidgetLogic::SelectStyleSheetByWidget(&object, &plain, out);
    EXPECT_EQ(out, before);
    // Forgetting the applied kinds lets the kind in again.
    object.InitializeResizingSetting();
    EXPECT_TRUE(object.InsertAppStyleSheetSet(TS_PUSH_BUTTON));
}

TEST(TSResizingWidgetLogicTextTest, WidgetKindsFollowTheTestOrder)
{
    QPushButton button;
    QLabel label;
    QWidget plain;
    EXPECT_EQ(TSResizingWidgetLogic::GetThemeWidgetType(&button), TS_PUSH_BUTTON);
    // A label is also a frame; the label comes first.
    EXPECT_EQ(TSResizingWidgetLogic::GetThemeWidgetType(&label), TS_LABEL);
    EXPECT_EQ(TSResizingWidgetLogic::GetThemeWidgetType(&plain), -1);
    EXPECT_EQ(TSResizingWidgetLogic::GetThemeWidgetType(nullptr), -1);
}

} // namespace

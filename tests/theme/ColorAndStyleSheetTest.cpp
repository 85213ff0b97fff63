#include "theme/ColorAndStyleSheet.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>

#include <functional>
#include <vector>

using Tessaline::ColorAndStyleSheet;

namespace {

struct ColorAndStyleSheetTest : ::testing::Test {
    void SetUp() override { ColorAndStyleSheet::DestroyInstance(); }
    void TearDown() override { ColorAndStyleSheet::DestroyInstance(); }
};

TEST_F(ColorAndStyleSheetTest, MenuItemPaddingFollowsTheScale)
{
    const std::pair<float, const char*> cases[] = {{2.0f, "padding-left: 30px;"},
                                                   {1.3f, "padding-left: 23px;"},
                                                   {1.0f, "padding-left: 20px;"},
                                                   {1.5f, "padding-left: 20px;"}};
    for (const auto& c : cases)
        EXPECT_TRUE(ColorAndStyleSheet::GetMenuStyle(c.first).contains(QLatin1String(c.second)))
            << c.first;
}

TEST_F(ColorAndStyleSheetTest, MenuDefaults)
{
    const QString menu = ColorAndStyleSheet::GetMenuStyle(1.0f);
    EXPECT_TRUE(menu.contains("QMenu {background: #252526; font-size: 13px; color: #DFDFE5;}"));
    EXPECT_TRUE(menu.contains("height: 25px;}"));
    EXPECT_TRUE(menu.contains("url(:TessalineDesigner/Resources/Common/ui_line.svg)"));
    EXPECT_TRUE(menu.contains("QMenu::item:selected {background: black; color: #66CCFF;}"));
}

TEST_F(ColorAndStyleSheetTest, SheetsAreFilledAtTheTimeOfTheCall)
{
    ColorAndStyleSheet* theme = ColorAndStyleSheet::GetInstance();
    EXPECT_TRUE(ColorAndStyleSheet::GetLabelStyle().startsWith("QLabel {font-size: 11px;"));
    theme->m_FontSizePx = QStringLiteral("14px");
    theme->m_FontSize = 14;
    EXPECT_TRUE(ColorAndStyleSheet::GetLabelStyle().startsWith("QLabel {font-size: 14px;"));
    EXPECT_EQ(theme->GetToolTipStyle(), QStringLiteral("QToolTip {font-size: 14px;}"));
    EXPECT_EQ(ColorAndStyleSheet::GetTableWidgetStyle(),
              QStringLiteral("QTableWidget {font-size:14px;}QHeaderView {font-size:14px;}"));
    // The push buttons follow the button font size, not the base one.
    EXPECT_TRUE(
        ColorAndStyleSheet::GetPushButtonStyle().contains("font-size: 11px; color: #DFDFE5;"));
}

TEST_F(ColorAndStyleSheetTest, TabMarkersAboveNineAreNotTakenForLowerOnes)
{
    ColorAndStyleSheet* theme = ColorAndStyleSheet::GetInstance();
    theme->TS_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR = QStringLiteral("#000012");
    theme->m_TabPopupLeftNormalBorderColor = QStringLiteral("#000013");
    theme->TS_BORDER_BASE_NORMAL_COLOR = QStringLiteral("#000020");
    const QString tabs = ColorAndStyleSheet::GetTabWidgetStyle();
    EXPECT_TRUE(tabs.contains("border-bottom: 1px solid #000012; border-left: 1px solid #000013;"))
        << qPrintable(tabs);
    EXPECT_TRUE(tabs.contains("border-bottom: 1px solid #000020;}"));
    EXPECT_FALSE(tabs.contains('%'));
}

// Every sheet is one Qt accepts: applied to a widget it gives no parse warning.
TEST_F(ColorAndStyleSheetTest, EverySheetParses)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
    const std::vector<std::function<QString()>> sheets = {
        ColorAndStyleSheet::GetMainWindowStyle,
        ColorAndStyleSheet::GetGroupBoxStyle,
        ColorAndStyleSheet::GetTabWidgetStyle,
        ColorAndStyleSheet::GetDialogStyle,
        [] { return ColorAndStyleSheet::GetMenuStyle(1.3f); },
        ColorAndStyleSheet::GetPushButtonStyle,
        ColorAndStyleSheet::GetToolButtonStyle,
        ColorAndStyleSheet::GetLabelStyle,
        ColorAndStyleSheet::GetLineEditStyle,
        ColorAndStyleSheet::GetComboBoxStyle,
        ColorAndStyleSheet::GetRadioButtonStyle,
        ColorAndStyleSheet::GetSpinBoxStyle,
        ColorAndStyleSheet::GetSizeGripStyle,
        ColorAndStyleSheet::GetScrollBarStyle,
        ColorAndStyleSheet::GetSliderStyle,
        ColorAndStyleSheet::GetCheckBoxStyle,
        ColorAndStyleSheet::GetTreeViewStyle,
        ColorAndStyleSheet::GetTableWidgetStyle,
        ColorAndStyleSheet::GetListViewStyle,
        ColorAndStyleSheet::GetFabricButtonStyle,
        ColorAndStyleSheet::GetObjectButtonStyle,
        ColorAndStyleSheet::GetFinderStyle,
        ColorAndStyleSheet::GetTitleBarStyle,
        [] { return ColorAndStyleSheet::GetInstance()->GetToolTipStyle(); },
    };
    for (const auto& sheet : sheets) {
        const QString text = sheet();
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains('%')) << qPrintable(text);
        QWidget widget;
        widget.setStyleSheet(text);
        widget.ensurePolished();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
}

} // namespace

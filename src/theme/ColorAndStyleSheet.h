#pragma once
// The style-sheet theme of the widgets: one program-wide instance. Colours are kept as the
// text a Qt style sheet takes; members are public and read directly by the widgets that
// build style sheets of their own (the message box, the title bars) and by the menu-height
// estimate of the UI scaling.
//
// This holds the members those widgets and the widget style sheets read, with their
// built-in defaults; the theme file comes with the theme subsystem.
//
// ColorAndStyleSheet.cpp holds the instance; ColorAndStyleSheetWidgets.cpp the widget
// style sheets, each a constant template filled with members at the time of the call.

#include <QtCore/QString>

namespace Tessaline {

class ColorAndStyleSheet {
  public:
    // The three gradients of the defaults.
    static constexpr const char* kGradientA =
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3E3E40, stop: 0.34 #343436, stop: "
        "0.35 #343436, stop: 1 #2D2D2E)";
    static constexpr const char* kGradientB =
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #49494C, stop: 1 #2D2D2F)";
    static constexpr const char* kGradientC =
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #202021, stop: 1 #19191A)";

    // The style-sheet theme, created on first use.
    static ColorAndStyleSheet* GetInstance();
    // Deletes it, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~ColorAndStyleSheet();

    // Widget style sheets, filled from the members at the time of the call.
    static QString GetMainWindowStyle();
    static QString GetGroupBoxStyle();
    static QString GetTabWidgetStyle();
    static QString GetDialogStyle();
    // The menu item's left padding: 30 at scale 2.0, 23 at 1.3, else 20.
    static QString GetMenuStyle(float scale);
    static QString GetPushButtonStyle();
    static QString GetToolButtonStyle();
    static QString GetLabelStyle();
    static QString GetLineEditStyle();
    static QString GetComboBoxStyle();
    static QString GetRadioButtonStyle();
    static QString GetSpinBoxStyle();
    static QString GetSizeGripStyle();
    static QString GetScrollBarStyle();
    static QString GetSliderStyle();
    static QString GetCheckBoxStyle();
    static QString GetTreeViewStyle();
    static QString GetTableWidgetStyle();
    static QString GetListViewStyle();
    static QString GetFabricButtonStyle();
    static QString GetObjectButtonStyle();
    static QString GetFinderStyle();
    static QString GetTitleBarStyle();
    QString GetToolTipStyle() const;

    int m_FontSize = 11;
    QString TS_LINE_BASE_IMG_PATH =
        QStringLiteral(":TessalineDesigner/Resources/Common/ui_line.svg");
    QString m_FontSizePx = QStringLiteral("11px");
    QString m_ButtonFontSizePx = QStringLiteral("11px");
    QString m_MenuFontSizePx = QStringLiteral("13px");
    QString TS_FONT_TITLE_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_TAB_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_LIST_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_LIST_DISABLED_COLOR = QStringLiteral("#4F4F52");
    QString TS_FONT_LIST_SELECTED_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_LIST_READONLY_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_BUTTON_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_SMALLBUTTON_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_MENU_SELECTED_COLOR = QStringLiteral("#66CCFF");
    QString TS_FONT_DOCK_OVER_COLOR = QStringLiteral("#DFDFE5");
    QString TS_BG_BASE_1DEPTH_COLOR = QStringLiteral("#2D2D2E");
    QString TS_BG_BASE_2DEPTH_COLOR = QStringLiteral("#2D2D2E");
    QString TS_BG_POPUP_3DEPTH_COLOR = QStringLiteral("#252526");
    QString TS_BG_INPUTBOX_NORMAL_COLOR = QStringLiteral("#222224");
    QString TS_BG_INPUTBOX_FABRICNAME_COLOR = QStringLiteral("#222224");
    QString TS_BORDER_BASE_NORMAL_COLOR = QStringLiteral("#18181A");
    QString TS_BORDER_TOP_1DEPTH_COLOR = QStringLiteral("#111112");
    QString TS_BORDER_BOTTOM_1DEPTH_COLOR = QStringLiteral("#373738");
    QString TS_BORDER_TOP_POPUP_COLOR = QStringLiteral("#111112");
    QString TS_BORDER_BOTTOM_POPUP_COLOR = QStringLiteral("#373738");
    QString TS_BG_TAB_SELECTED_COLOR = QString::fromLatin1(kGradientA);
    QString TS_BORDER_TAB_TOP_COLOR = QStringLiteral("#49494C");
    QString TS_BORDER_TAB_BOTTOM_COLOR = QStringLiteral("#2D2D2E");
    QString TS_BORDER_TAB_LEFT_COLOR = QString::fromLatin1(kGradientB);
    QString TS_BG_TAB_POPUP_NORMAL_COLOR = QStringLiteral("#202021");
    QString TS_BORDER_TAB_POPUP_TOP_NORMAL_COLOR = QStringLiteral("#202021");
    QString TS_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR = QStringLiteral("#19191A");
    QString m_TabPopupLeftNormalBorderColor = QString::fromLatin1(kGradientC);
    QString TS_BG_TAB_POPUP_SELECTED_COLOR = QString::fromLatin1(kGradientA);
    QString TS_BORDER_TAB_POPUP_TOP_SELECTED_COLOR = QStringLiteral("#49494C");
    QString TS_BORDER_TAB_POPUP_BOTTOM_SELECTED_COLOR = QStringLiteral("#2D2D2E");
    QString TS_BORDER_TAB_POPUP_LEFT_SELECTED_COLOR = QString::fromLatin1(kGradientB);
    QString TS_HIGHLIGHT_TREE_LIST_COLOR = QStringLiteral("#36414C");
    QString TS_HIGHLIGHT_GROUP_2DEPTH_COLOR = QStringLiteral("#80D4FF");
    QString TS_BG_MAIN_TITLEBAR_COLOR = QStringLiteral("#2D2D2E");
    QString TS_BG_TITLEBAR_COLOR = QStringLiteral("#1E1E20");
    // The height of menu items in pixels, a decimal integer as text.
    QString m_MenuItemHeight = QStringLiteral("25");

  private:
    ColorAndStyleSheet() = default;
    ColorAndStyleSheet(const ColorAndStyleSheet&) = delete;
    ColorAndStyleSheet& operator=(const ColorAndStyleSheet&) = delete;

    static ColorAndStyleSheet* ptr_;
};

} // namespace Tessaline

#pragma once
// The style-sheet theme of the widgets: one program-wide instance. Colours are kept as the
// text a Qt style sheet takes; members are public and read directly by the widgets that
// build style sheets of their own (the message box, the title bars) and by the menu-height
// estimate of the UI scaling.
//
// This holds the members those widgets read, with their built-in defaults, and the
// widget style sheets made of whole-sheet templates; the theme file comes with the theme
// subsystem.

#include <QtCore/QString>

namespace Tessaline {

class ColorAndStyleSheet {
  public:
    // The style-sheet theme, created on first use.
    static ColorAndStyleSheet* GetInstance();
    // Deletes it, if any; a later GetInstance builds a fresh one.
    static void DestroyInstance();

    virtual ~ColorAndStyleSheet();

    // Widget style sheets, filled from the members at the time of the call.
    static QString GetGroupBoxStyle();
    static QString GetDialogStyle();
    static QString GetLabelStyle();
    static QString GetSizeGripStyle();
    static QString GetTableWidgetStyle();
    QString GetToolTipStyle() const;

    int m_FontSize = 11;
    QString m_FontSizePx = QStringLiteral("11px");
    QString m_ButtonFontSizePx = QStringLiteral("11px");
    QString m_MenuFontSizePx = QStringLiteral("13px");
    QString TS_FONT_TITLE_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_LIST_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_LIST_DISABLED_COLOR = QStringLiteral("#4F4F52");
    QString TS_FONT_BUTTON_NORMAL_COLOR = QStringLiteral("#DFDFE5");
    QString TS_FONT_DOCK_OVER_COLOR = QStringLiteral("#DFDFE5");
    QString TS_BG_BASE_1DEPTH_COLOR = QStringLiteral("#2D2D2E");
    QString TS_BG_BASE_2DEPTH_COLOR = QStringLiteral("#2D2D2E");
    QString TS_BG_POPUP_3DEPTH_COLOR = QStringLiteral("#252526");
    QString TS_BORDER_BASE_NORMAL_COLOR = QStringLiteral("#18181A");
    QString TS_BORDER_TOP_POPUP_COLOR = QStringLiteral("#111112");
    QString TS_BORDER_BOTTOM_POPUP_COLOR = QStringLiteral("#373738");
    QString TS_HIGHLIGHT_GROUP_2DEPTH_COLOR = QStringLiteral("#80D4FF");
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

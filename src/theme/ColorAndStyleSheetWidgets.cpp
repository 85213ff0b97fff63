// ColorAndStyleSheet: the widget style sheets. Each template's place markers %1, %2, ...
// are filled in order, one QString::arg at a time, so a marker that occurs several times
// takes the same value everywhere. Images are resources under
// ":TessalineDesigner/Resources/" (folder Common unless another one is named).
#include "theme/ColorAndStyleSheet.h"

#include <initializer_list>

namespace Tessaline {

namespace {

QString Fill(const char* pattern, std::initializer_list<QString> values)
{
    QString text = QString::fromLatin1(pattern);
    for (const QString& value : values)
        text = text.arg(value);
    return text;
}

const ColorAndStyleSheet& Theme()
{
    return *ColorAndStyleSheet::GetInstance();
}

// clang-format off
#define QOR_IMAGE(folder, file) "url(:TessalineDesigner/Resources/" folder "/" file ")"
#define QOR_COMMON(file) QOR_IMAGE("Common", file)
#define QOR_PROPERTY(file) QOR_IMAGE("Property", file)
#define QOR_POPUP(file) QOR_IMAGE("Popup", file)
#define QOR_SMALL_TABS(state)                                                                      \
    "QTabWidget#tabWidgetSelection QTabBar::tab" state ", QTabWidget#tabWidget_2 QTabBar::tab" state \
    ", QTabWidget#avatarEditor QTabBar::tab" state

constexpr char kMainWindowStyle[] =
    "QMainWindow {background: %1;}"
    "QMainWindow#dummyWin1, QMainWindow#dummyWin2 {border-left: 1px solid %2; border-top: 1px solid %2; "
    "border-right: 1px solid %2; border-bottom: 0px solid %2;}"
    "QMainWindow::separator {background: transparent; width: 5px; height: 5px;}"
    "QSplitter::handle {background: %1;}";

constexpr char kGroupBoxStyle[] =
    "QFrame#frame_Outter QGroupBox#groupBox {background: %1; border: 1px solid; border-color: %2; "
    "border-bottom-color: %3; border-right-color: %3;}";

constexpr char kTabWidgetStyle[] =
    "QTabBar::tab {font-size: %1; color: %2; height: 20px; background: transparent; padding-top: 1px; "
    "padding-bottom: 1px; padding-left: 10px; padding-right: 10px; border: 1px solid transparent;}"
    "QTabBar::tab:selected, QTabBar::tab:hover {color: %3; background: %6; border-top: 1px solid %7; "
    "border-bottom: 1px solid transparent; border-left: 1px solid %9; border-right: 1px solid %8;}"
    "QTabBar::tear {image: none;}"
    "QTabBar::scroller {width: 17px; height: 20px;}"
    "QTabBar QToolButton::right-arrow {border-image: " QOR_PROPERTY("ui_tab_next.svg") " 1; border-width: 1px;}"
    "QTabBar QToolButton::left-arrow {border-image: " QOR_PROPERTY("ui_tab_prev.svg") " 1; border-width: 1px;}"
    QOR_SMALL_TABS("") " {height: 15px; background: %10; border-top: 1px solid %11; "
    "border-bottom: 1px solid %12; border-left: 1px solid %13; border-right: none;}"
    QOR_SMALL_TABS(":selected") ", " QOR_SMALL_TABS(":hover") " {background: %14; border-top: 1px solid %15; "
    "border-bottom: 1px solid %16; border-left: 1px solid %17; border-right: none;}"
    "QTabWidget#tabWidget {background: %4; border: none;}"
    "QTabWidget#tabWidget_2 {background: %5; border: none;}"
    "QWidget#tab_3, QWidget#tab_4 {background: %4; border-top: none; border-right: none; "
    "border-left: 1px solid %18; border-bottom: 1px solid %19;}"
    "QWidget#tab, QWidget#tab_2 {background: %5; border: none;}"
    "QFrame#ObjectFrame {background: %5; border-top: none; border-left: 1px solid %20; "
    "border-right: 1px solid %20; border-bottom: 1px solid %20;}"
    "QTabWidget#tabWidgetSelection {background: transparent; border: none;}"
    "QWidget#tabScene, QWidget#tabFabric, QWidget#tabButtonHeadStyle, QWidget#tabButtonHoleStyle, "
    "QWidget#tabArrangementPoint, QWidget#tabArrangementBV, QWidget#tabMeasure "
    "{background: transparent; border: none;}"
    "QWidget#avatarStyle, QWidget#avatarSize {background: %5; border: none;}";

constexpr char kDialogStyle[] =
    "QDialog {background-color: %1; border: 1px solid %2;}QDialogButtonBox "
    "{dialogbuttonbox-buttons-have-icons: 0;}QDialogButtonBox QWidget {icon-size: 16px;}";

constexpr char kMenuStyle[] =
    "QMenuBar {background: transparent; spacing: 0px; font-size: %1; color: %2;}"
    "QMenuBar::item {background: transparent; padding-left: 20px; padding-right: 0px; padding-top: 0px;}"
    "QMenuBar::item:selected {background: transparent; color: %3;}"
    "QMenu {background: %4; font-size: %1; color: %2;}"
    "QMenu::item {padding-top: 2px; padding-right: 25px; padding-bottom: 2px; padding-left: %7px; height: %8px;}"
    "QMenu::item:selected {background: black; color: %3;}"
    "QMenu::item:disabled {background: %4; color: %6;}"
    "QMenu::separator {height: 2px; background-image: url(%5); background-repeat: repeat-x; border: none; "
    "margin-left: 20px; margin-right: 10px;}"
    "QMenu::indicator {width: 20px; height: 20px;}";

constexpr char kPushButtonStyle[] =
    "QPushButton {border-image: " QOR_POPUP("pop_txtbtn1_bg_none.png") " 5; border-width: 5px; "
    "font-size: %1; color: %2;}"
    "QPushButton:hover {border-image: " QOR_POPUP("pop_txtbtn1_bg_over.png") " 5;}"
    "QPushButton:pressed {border-image: " QOR_POPUP("pop_txtbtn1_bg_press.png") " 5;}"
    "QPushButton#InitBtn {width: 200px;}"
    "QFrame#frame_Outter QPushButton {border-image: " QOR_PROPERTY("btn_bg_none.svg") " 5; border-width: 5px;}"
    "QFrame#frame_Outter QPushButton:hover, QFrame#frame_Outter QPushButton:pressed {border-image: "
    QOR_PROPERTY("btn_bg_press.svg") " 5;}";

constexpr char kToolButtonStyle[] =
    "QToolButton {border: 0px;}"
    "QToolButton[popupMode=\"0\"]::menu-indicator, QToolButton[popupMode=\"1\"]::menu-indicator, "
    "QToolButton[popupMode=\"2\"]::menu-indicator {image: url(null);}";

constexpr char kLabelStyle[] =
    "QLabel {font-size: %1; color: %2;}QLabel:disabled {color: %4;}QFrame QLabel {background: "
    "transparent; color: %2; border: 0px;}QFrame#frame_Outter QLabel {background: transparent; "
    "color: %3; border: 0px;}";

constexpr char kLineEditStyle[] =
    "QLineEdit {background: %1; font-size: %2; color: %3; border: 1px solid; border-left-color: %5; "
    "border-top-color: %5; border-right-color: %6; border-bottom-color: %6;}"
    "QLineEdit[readOnly=\"true\"] {background: %4; border: none; color: %7;}";

constexpr char kComboBoxStyle[] =
    "QComboBox {background: %1; font-size: %2; color: %3; min-height: 19px; border: 1px solid; "
    "border-left-color: %4; border-top-color: %4; border-right-color: %5; border-bottom-color: %5;}"
    "QComboBox::down-arrow {image: " QOR_COMMON("ui_dropbox_none.svg") "; width: 19px; height: 19px;}"
    "QComboBox::down-arrow:hover {image: " QOR_COMMON("ui_dropbox_over.svg") ";}"
    "QComboBox::drop-down {subcontrol-origin: padding; subcontrol-position: top right; width: 15px; "
    "border-left: 1px solid transparent;}";

constexpr char kRadioButtonStyle[] =
    "QRadioButton {font-size: %1; spacing: 5px;}"
    "QRadioButton::indicator {width: %3px; height: %3px;}"
    "QRadioButton::indicator:unchecked {image: " QOR_COMMON("btn_radio_off.svg") ";}"
    "QRadioButton::indicator:checked {image: " QOR_COMMON("btn_radio_on.svg") ";}"
    "QRadioButton::indicator:unchecked:disabled {image: " QOR_COMMON("btn_radio_deact_off.svg") ";}"
    "QRadioButton::indicator:checked:disabled {image: " QOR_COMMON("btn_radio_deact_on.svg") ";}"
    "QRadioButton:disabled {color: %2;}";

constexpr char kSpinBoxStyle[] =
    "QSpinBox, QDoubleSpinBox {background: %1; font-size: %2; color: %3; border: 1px solid; "
    "border-left-color: %4; border-top-color: %4; border-right-color: %5; border-bottom-color: %5; "
    "min-height: 20px;}"
    "QSpinBox:disabled, QDoubleSpinBox:disabled {background: %1; color: %6;}"
    "QSpinBox::up-button, QDoubleSpinBox::up-button {subcontrol-origin: border; subcontrol-position: "
    "top right; margin: 0px; border-image: " QOR_COMMON("ui_spin_bg_none.svg") " 1; border-width: 1px;}"
    "QSpinBox::down-button, QDoubleSpinBox::down-button {subcontrol-origin: border; subcontrol-position: "
    "bottom right; margin: 0px; border-image: " QOR_COMMON("ui_spin_bg_none.svg") " 1; border-width: 1px;}"
    "QSpinBox::up-button:disabled, QDoubleSpinBox::up-button:disabled, QSpinBox::down-button:disabled, "
    "QDoubleSpinBox::down-button:disabled {border-image: " QOR_COMMON("ui_spin_bg_disable.svg") " 1;}"
    "QSpinBox::up-arrow, QDoubleSpinBox::up-arrow {image: " QOR_COMMON("ui_spin_icon_plus_none.svg") "; "
    "width: 15px; height: 15px;}"
    "QSpinBox::up-arrow:hover, QDoubleSpinBox::up-arrow:hover {image: " QOR_COMMON("ui_spin_icon_plus_over.svg") ";}"
    "QSpinBox::down-arrow, QDoubleSpinBox::down-arrow {image: " QOR_COMMON("ui_spin_icon_minus_none.svg") "; "
    "width: 15px; height: 15px;}"
    "QSpinBox::down-arrow:hover, QDoubleSpinBox::down-arrow:hover {image: " QOR_COMMON("ui_spin_icon_minus_over.svg") ";}";

#define QOR_SCROLL_LINE(part, position)                                                            \
    "QScrollBar::" part " {border-image: " QOR_COMMON("ui_scroll_bg_none.svg") " 2; border: 2px inset " \
    "transparent; width: 14px; height: 14px; subcontrol-position: " position "; subcontrol-origin: margin;}"
#define QOR_SCROLL_ARROW(arrow) \
    "QScrollBar::" arrow "-arrow {image: " QOR_COMMON("ui_scroll_icon_" arrow ".svg") "; width: 18px; height: 18px;}"

constexpr char kScrollBarStyle[] =
    "QScrollBar:horizontal {border-image: " QOR_COMMON("ui_scroll_bg_back2.svg") " 1; border: 1px solid "
    "transparent; height: 18px; margin: 0px 18px 0px 18px;}"
    "QScrollBar:vertical {border-image: " QOR_COMMON("ui_scroll_bg_back.svg") " 1; border: 1px solid "
    "transparent; width: 18px; margin: 18px 0px 18px 0px;}"
    "QScrollBar::handle:horizontal {border-image: " QOR_COMMON("ui_scroll_bg_none.svg") " 5; border: 2px inset "
    "transparent; min-width: 14px; image: " QOR_COMMON("scroll_img_handle_horizontal_none.png") ";}"
    "QScrollBar::handle:vertical {border-image: " QOR_COMMON("ui_scroll_bg_none.svg") " 5; border: 2px inset "
    "transparent; min-height: 14px; image: " QOR_COMMON("scroll_img_handle_none.png") ";}"
    "QScrollBar::handle:hover {border-image: " QOR_COMMON("ui_scroll_bg_over.svg") " 5;}"
    QOR_SCROLL_LINE("add-line:horizontal", "right")
    QOR_SCROLL_LINE("sub-line:horizontal", "left")
    QOR_SCROLL_LINE("add-line:vertical", "bottom")
    QOR_SCROLL_LINE("sub-line:vertical", "top")
    "QScrollBar::add-line:hover, QScrollBar::sub-line:hover {border-image: " QOR_COMMON("ui_scroll_bg_over.svg") " 2;}"
    QOR_SCROLL_ARROW("left") QOR_SCROLL_ARROW("right") QOR_SCROLL_ARROW("up") QOR_SCROLL_ARROW("down")
    "QScrollBar::add-page, QScrollBar::sub-page {background: none;}";

constexpr char kSliderStyle[] =
    "QSlider::groove:horizontal {height: 4px; background: transparent;}"
    "QSlider::handle:horizontal {image: " QOR_COMMON("ui_control_hor_point.svg") "; width: 9px; height: 14px; "
    "margin-top: -5px; margin-bottom: -5px;}"
    "QSlider::add-page:horizontal {border-image: " QOR_COMMON("ui_control_hor_bg.svg") " 1; border-width: 1px;}"
    "QSlider::sub-page:horizontal {border-image: " QOR_COMMON("ui_control_hor_bar_1.svg") " 1; border-width: 1px;}"
    "QSlider::groove:vertical {width: 4px; background: transparent;}"
    "QSlider::handle:vertical {image: " QOR_COMMON("ui_control_ver_point.svg") "; width: 14px; height: 9px; "
    "margin-left: -5px; margin-right: -5px;}"
    "QSlider::add-page:vertical {border-image: " QOR_COMMON("ui_control_ver_bg.svg") " 1; border-width: 1px;}"
    "QSlider::sub-page:vertical {border-image: " QOR_COMMON("ui_control_ver_bar_1.svg") " 1; border-width: 1px;}";

constexpr char kCheckBoxStyle[] =
    "QCheckBox {font-size: %1;}"
    "QCheckBox::indicator {width: %3px; height: %3px;}"
    "QCheckBox::indicator:checked {image: " QOR_COMMON("btn_checkbox_on.svg") ";}"
    "QCheckBox::indicator:unchecked {image: " QOR_COMMON("btn_checkbox_off.svg") ";}"
    "QCheckBox::indicator:checked:disabled {image: " QOR_COMMON("btn_checkbox_on_deactivate.svg") ";}"
    "QCheckBox::indicator:unchecked:disabled {image: " QOR_COMMON("btn_checkbox_off_deactivate.svg") ";}"
    "QCheckBox:disabled {color: %2;}";

constexpr char kTreeViewStyle[] =
    "QTreeView {background: %1; border: none; font-size: %2; color: %3;}"
    "QTreeView::branch {background: transparent;}"
    "QTreeView::branch:has-siblings:!adjoins-item {image: " QOR_PROPERTY("obj_img_tree_line.png") "; padding-right: 1px;}"
    "QTreeView::branch:has-siblings:adjoins-item {image: " QOR_PROPERTY("obj_img_tree_more.png") "; padding-left: 5px;}"
    "QTreeView::branch:!has-children:!has-siblings:adjoins-item {image: " QOR_PROPERTY("obj_img_tree_end.png") "; "
    "padding-left: 5px;}"
    "QTreeView::branch:closed:has-children:has-siblings {image: " QOR_PROPERTY("obj_img_tree_close2.png") "; "
    "padding-left: 0px;}"
    "QTreeView::branch:closed:has-children:!has-siblings {image: " QOR_PROPERTY("obj_img_tree_close.png") ";}"
    "QTreeView::branch:open:has-children {image: " QOR_PROPERTY("obj_img_tree_open.png") ";}"
    "QTreeView::branch:open:has-children:has-siblings {padding-left: 0px;}"
    "QTreeView::item:hover, QTreeView::item:selected, QTreeView::branch:hover, QTreeView::branch:selected "
    "{background: %4; color: %5;}"
    "QTreeView::indicator {width: 13px; height: 13px;}"
    "QTreeView::indicator:checked {image: " QOR_COMMON("btn_checkbox_on.svg") ";}"
    "QTreeView::indicator:unchecked {image: " QOR_COMMON("btn_checkbox_off.svg") ";}"
    "QTreeView QLineEdit {color: %5;}";

constexpr char kTableWidgetStyle[] = "QTableWidget {font-size:%1;}QHeaderView {font-size:%1;}";

constexpr char kListViewStyle[] =
    "QListView {background: transparent; border: none; font-size: %2; color: %3;}"
    "QListView::item {background: %1; color: %3;}"
    "QListView::item:hover, QListView::item:selected {background: %5; color: %4;}"
    "QListView::indicator {width: %6px; height: %6px;}";

#define QOR_FABRIC_BUTTONS(state) \
    "QPushButton#btnOpen" state ", QPushButton#btnSave" state ", QPushButton#step2_A_openFile" state

constexpr char kFabricButtonStyle[] =
    QOR_FABRIC_BUTTONS("") " {border-image: " QOR_PROPERTY("btn_bg_none.svg") " 2; border-width: 2px; "
    "font-size: %1; color: %2;}"
    QOR_FABRIC_BUTTONS(":hover") ", " QOR_FABRIC_BUTTONS(":pressed") " {border-image: "
    QOR_PROPERTY("btn_bg_press.svg") " 2;}";

#define QOR_OBJECT_BUTTONS(state)                                                                  \
    "QPushButton#addButton" state ", QPushButton#delButton" state ", QPushButton#openButton2" state \
    ", QPushButton#saveButton2" state ", QPushButton#fitButton" state ", QPushButton#copyButton" state \
    ", QPushButton#assignButton" state

constexpr char kObjectButtonStyle[] =
    QOR_OBJECT_BUTTONS("") " {border-image: " QOR_PROPERTY("btn_bg_none.svg") " 2; border-width: 2px; "
    "font-size: %1; color: %2;}"
    QOR_OBJECT_BUTTONS(":hover") ", " QOR_OBJECT_BUTTONS(":pressed") " {border-image: "
    QOR_PROPERTY("btn_bg_press.svg") " 2;}"
    "QPushButton#addButton:disabled, QPushButton#copyButton:disabled, QPushButton#assignButton:disabled "
    "{border-image: " QOR_PROPERTY("btn_bg_none.svg") " 2; color: %3;}";

constexpr char kFinderStyle[] =
    "QToolButton#FinderButtonSearch, QToolButton#FinderButtonCancelSearch, QToolButton#FinderButtonRefresh, "
    "QToolButton#FinderButtonAdd, QToolButton#FinderButtonRename, QToolButton#FinderButtonDelete, "
    "QToolButton#FinderButtonReset, QToolButton#FinderButtonRelocate, QToolButton#FinderButtonViewList, "
    "QToolButton#FinderButtonViewIcon, QToolButton#LibraryMarketPlaceButton, QToolButton#LibraryMyItemsButton "
    "{border: none; border-image: none;}";

constexpr char kTitleBarStyle[] =
    "QFrame#TitleBarFrame {background: %5;}"
    "QFrame#TitleBarFrame QWidget {icon-size: 20px;}"
    "QFrame#TitleBarFrame QLabel {background-clip: margin; background-origin: content; margin: 0px;}"
    "QFrame#TitleFrame {background: %6; border: none;}"
    "QFrame#TitleBarFrame QLabel#VersionLabel {margin-right: 13px; font-size: %1; color: %2;}"
    "QFrame#TitleBarFrame QLabel#VersionTitleLabel {margin-left: 13px; font-size: %3; color: %4;}"
    "QFrame#TitleBarFrame QToolButton {background-clip: margin; background-origin: margin; margin-top: 7px; "
    "padding: 0px; border: none;}";

constexpr char kToolTipStyle[] = "QToolTip {font-size: %1px;}";

#undef QOR_OBJECT_BUTTONS
#undef QOR_FABRIC_BUTTONS
#undef QOR_SCROLL_ARROW
#undef QOR_SCROLL_LINE
#undef QOR_SMALL_TABS
#undef QOR_POPUP
#undef QOR_PROPERTY
#undef QOR_COMMON
#undef QOR_IMAGE
// clang-format on

constexpr int kRadioIndicatorSize = 15;
constexpr int kCheckIndicatorSize = 13;

QString MenuItemLeftPadding(float scale)
{
    if (scale == 2.0f)
        return QStringLiteral("30");
    if (scale == 1.3f)
        return QStringLiteral("23");
    return QStringLiteral("20");
}

} // namespace

QString ColorAndStyleSheet::GetMainWindowStyle()
{
    return Fill(kMainWindowStyle,
                {Theme().TS_BG_BASE_1DEPTH_COLOR, Theme().TS_BORDER_BASE_NORMAL_COLOR});
}

QString ColorAndStyleSheet::GetGroupBoxStyle()
{
    return Fill(kGroupBoxStyle,
                {Theme().TS_BG_POPUP_3DEPTH_COLOR, Theme().TS_BORDER_TOP_POPUP_COLOR,
                 Theme().TS_BORDER_BOTTOM_POPUP_COLOR});
}

QString ColorAndStyleSheet::GetTabWidgetStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kTabWidgetStyle, {t.m_FontSizePx,
                                  t.TS_FONT_TAB_NORMAL_COLOR,
                                  t.TS_FONT_DOCK_OVER_COLOR,
                                  t.TS_BG_POPUP_3DEPTH_COLOR,
                                  t.TS_BG_BASE_1DEPTH_COLOR,
                                  t.TS_BG_TAB_SELECTED_COLOR,
                                  t.TS_BORDER_TAB_TOP_COLOR,
                                  t.TS_BORDER_TAB_BOTTOM_COLOR,
                                  t.TS_BORDER_TAB_LEFT_COLOR,
                                  t.TS_BG_TAB_POPUP_NORMAL_COLOR,
                                  t.TS_BORDER_TAB_POPUP_TOP_NORMAL_COLOR,
                                  t.TS_BORDER_TAB_POPUP_BOTTOM_NORMAL_COLOR,
                                  t.m_TabPopupLeftNormalBorderColor,
                                  t.TS_BG_TAB_POPUP_SELECTED_COLOR,
                                  t.TS_BORDER_TAB_POPUP_TOP_SELECTED_COLOR,
                                  t.TS_BORDER_TAB_POPUP_BOTTOM_SELECTED_COLOR,
                                  t.TS_BORDER_TAB_POPUP_LEFT_SELECTED_COLOR,
                                  t.TS_BORDER_TOP_POPUP_COLOR,
                                  t.TS_BORDER_BOTTOM_POPUP_COLOR,
                                  t.TS_BORDER_BASE_NORMAL_COLOR});
}

QString ColorAndStyleSheet::GetDialogStyle()
{
    return Fill(kDialogStyle,
                {Theme().TS_BG_BASE_2DEPTH_COLOR, Theme().TS_BORDER_BASE_NORMAL_COLOR});
}

QString ColorAndStyleSheet::GetMenuStyle(float scale)
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kMenuStyle,
                {t.m_MenuFontSizePx, t.TS_FONT_TITLE_NORMAL_COLOR, t.TS_FONT_MENU_SELECTED_COLOR,
                 t.TS_BG_POPUP_3DEPTH_COLOR, t.TS_LINE_BASE_IMG_PATH, t.TS_FONT_LIST_DISABLED_COLOR,
                 MenuItemLeftPadding(scale), t.m_MenuItemHeight});
}

QString ColorAndStyleSheet::GetPushButtonStyle()
{
    return Fill(kPushButtonStyle,
                {Theme().m_ButtonFontSizePx, Theme().TS_FONT_BUTTON_NORMAL_COLOR});
}

QString ColorAndStyleSheet::GetToolButtonStyle()
{
    return QString::fromLatin1(kToolButtonStyle);
}

QString ColorAndStyleSheet::GetLabelStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kLabelStyle, {t.m_FontSizePx, t.TS_FONT_LIST_NORMAL_COLOR,
                              t.TS_FONT_DOCK_OVER_COLOR, t.TS_FONT_LIST_DISABLED_COLOR});
}

QString ColorAndStyleSheet::GetLineEditStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kLineEditStyle,
                {t.TS_BG_INPUTBOX_NORMAL_COLOR, t.m_FontSizePx, t.TS_FONT_LIST_NORMAL_COLOR,
                 t.TS_BG_INPUTBOX_FABRICNAME_COLOR, t.TS_BORDER_TOP_1DEPTH_COLOR,
                 t.TS_BORDER_BOTTOM_1DEPTH_COLOR, t.TS_FONT_LIST_READONLY_COLOR});
}

QString ColorAndStyleSheet::GetComboBoxStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kComboBoxStyle,
                {t.TS_BG_INPUTBOX_NORMAL_COLOR, t.m_FontSizePx, t.TS_FONT_LIST_NORMAL_COLOR,
                 t.TS_BORDER_TOP_1DEPTH_COLOR, t.TS_BORDER_BOTTOM_1DEPTH_COLOR});
}

QString ColorAndStyleSheet::GetRadioButtonStyle()
{
    return Fill(kRadioButtonStyle, {Theme().m_FontSizePx, Theme().TS_FONT_LIST_DISABLED_COLOR,
                                    QString::number(kRadioIndicatorSize)});
}

QString ColorAndStyleSheet::GetSpinBoxStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kSpinBoxStyle, {t.TS_BG_INPUTBOX_NORMAL_COLOR, t.m_FontSizePx,
                                t.TS_FONT_LIST_NORMAL_COLOR, t.TS_BORDER_TOP_1DEPTH_COLOR,
                                t.TS_BORDER_BOTTOM_1DEPTH_COLOR, t.TS_FONT_LIST_DISABLED_COLOR});
}

QString ColorAndStyleSheet::GetSizeGripStyle()
{
    return QStringLiteral("QSizeGrip {background: transparent;}");
}

QString ColorAndStyleSheet::GetScrollBarStyle()
{
    return QString::fromLatin1(kScrollBarStyle);
}

QString ColorAndStyleSheet::GetSliderStyle()
{
    return QString::fromLatin1(kSliderStyle);
}

QString ColorAndStyleSheet::GetCheckBoxStyle()
{
    return Fill(kCheckBoxStyle, {Theme().m_FontSizePx, Theme().TS_FONT_LIST_DISABLED_COLOR,
                                 QString::number(kCheckIndicatorSize)});
}

QString ColorAndStyleSheet::GetTreeViewStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kTreeViewStyle,
                {t.TS_BG_BASE_1DEPTH_COLOR, t.m_FontSizePx, t.TS_FONT_LIST_NORMAL_COLOR,
                 t.TS_HIGHLIGHT_TREE_LIST_COLOR, t.TS_FONT_LIST_SELECTED_COLOR});
}

QString ColorAndStyleSheet::GetTableWidgetStyle()
{
    return Fill(kTableWidgetStyle, {Theme().m_FontSizePx});
}

QString ColorAndStyleSheet::GetListViewStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kListViewStyle,
                {t.TS_BG_POPUP_3DEPTH_COLOR, t.m_FontSizePx, t.TS_FONT_LIST_NORMAL_COLOR,
                 t.TS_FONT_LIST_SELECTED_COLOR, t.TS_HIGHLIGHT_TREE_LIST_COLOR,
                 QString::number(kCheckIndicatorSize)});
}

QString ColorAndStyleSheet::GetFabricButtonStyle()
{
    return Fill(kFabricButtonStyle,
                {Theme().m_FontSizePx, Theme().TS_FONT_SMALLBUTTON_NORMAL_COLOR});
}

QString ColorAndStyleSheet::GetObjectButtonStyle()
{
    return Fill(kObjectButtonStyle, {Theme().m_FontSizePx, Theme().TS_FONT_SMALLBUTTON_NORMAL_COLOR,
                                     Theme().TS_FONT_LIST_DISABLED_COLOR});
}

QString ColorAndStyleSheet::GetFinderStyle()
{
    return QString::fromLatin1(kFinderStyle);
}

QString ColorAndStyleSheet::GetTitleBarStyle()
{
    const ColorAndStyleSheet& t = Theme();
    return Fill(kTitleBarStyle, {t.m_FontSizePx, t.TS_FONT_LIST_NORMAL_COLOR, t.m_ButtonFontSizePx,
                                 t.TS_FONT_LIST_DISABLED_COLOR, t.TS_BG_MAIN_TITLEBAR_COLOR,
                                 t.TS_BG_TITLEBAR_COLOR});
}

QString ColorAndStyleSheet::GetToolTipStyle() const
{
    return Fill(kToolTipStyle, {QString::number(m_FontSize)});
}

} // namespace Tessaline

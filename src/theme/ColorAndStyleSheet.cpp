#include "theme/ColorAndStyleSheet.h"

namespace Tessaline {

ColorAndStyleSheet* ColorAndStyleSheet::ptr_ = nullptr;

ColorAndStyleSheet* ColorAndStyleSheet::GetInstance()
{
    if (!ptr_)
        ptr_ = new ColorAndStyleSheet;
    return ptr_;
}

void ColorAndStyleSheet::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

ColorAndStyleSheet::~ColorAndStyleSheet() = default;

QString ColorAndStyleSheet::GetGroupBoxStyle()
{
    const ColorAndStyleSheet* theme = GetInstance();
    return QStringLiteral("QFrame#frame_Outter QGroupBox#groupBox {background: %1; border: 1px "
                          "solid; border-color: %2; border-bottom-color: %3; "
                          "border-right-color: %3;}")
        .arg(theme->TS_BG_POPUP_3DEPTH_COLOR, theme->TS_BORDER_TOP_POPUP_COLOR,
             theme->TS_BORDER_BOTTOM_POPUP_COLOR);
}

QString ColorAndStyleSheet::GetDialogStyle()
{
    const ColorAndStyleSheet* theme = GetInstance();
    return QStringLiteral("QDialog {background-color: %1; border: 1px solid %2;}QDialogButtonBox "
                          "{dialogbuttonbox-buttons-have-icons: 0;}QDialogButtonBox QWidget "
                          "{icon-size: 16px;}")
        .arg(theme->TS_BG_BASE_2DEPTH_COLOR, theme->TS_BORDER_BASE_NORMAL_COLOR);
}

QString ColorAndStyleSheet::GetLabelStyle()
{
    const ColorAndStyleSheet* theme = GetInstance();
    return QStringLiteral("QLabel {font-size: %1; color: %2;}QLabel:disabled {color: %4;}QFrame "
                          "QLabel {background: transparent; color: %2; border: 0px;}"
                          "QFrame#frame_Outter QLabel {background: transparent; color: %3; "
                          "border: 0px;}")
        .arg(theme->m_FontSizePx, theme->TS_FONT_LIST_NORMAL_COLOR, theme->TS_FONT_DOCK_OVER_COLOR,
             theme->TS_FONT_LIST_DISABLED_COLOR);
}

QString ColorAndStyleSheet::GetSizeGripStyle()
{
    return QStringLiteral("QSizeGrip {background: transparent;}");
}

QString ColorAndStyleSheet::GetTableWidgetStyle()
{
    return QStringLiteral("QTableWidget {font-size:%1;}QHeaderView {font-size:%1;}")
        .arg(GetInstance()->m_FontSizePx);
}

QString ColorAndStyleSheet::GetToolTipStyle() const
{
    return QStringLiteral("QToolTip {font-size: %1px;}").arg(m_FontSize);
}

} // namespace Tessaline

#include "core/ui/AVPreset.h"

#include "core/system/ProductInfo.h"
#include "core/ui/ViewControlKeys.h"

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/qnamespace.h>

namespace AVPresetLocal {

using Preset = Tessaline::AVPreset;

static_assert(Preset::KEY_SHIFT == Qt::ShiftModifier, "Shift is the toolkit's modifier flag");
static_assert(Preset::KEY_CONTROL == Qt::ControlModifier, "Control is the toolkit's flag");
static_assert(Preset::KEY_ALT == Qt::AltModifier, "Alt is the toolkit's modifier flag");
static_assert(Preset::KEY_SPACE == Qt::Key_Space, "the space bar is marked by its key code");
static_assert(Preset::MOUSE_LEFT == Qt::LeftButton && Preset::MOUSE_RIGHT == Qt::RightButton &&
                  Preset::MOUSE_MIDDLE == Qt::MiddleButton,
              "buttons are the toolkit's button flags");

// Flags by code; a code past the end means no key or no button.
constexpr unsigned int keyFlagsByCode[] = {0, Preset::KEY_CONTROL, Preset::KEY_ALT,
                                           Preset::KEY_SHIFT, Preset::KEY_SPACE};
constexpr unsigned int mouseFlagsByCode[] = {Preset::MOUSE_LEFT, Preset::MOUSE_RIGHT,
                                             Preset::MOUSE_MIDDLE, Preset::MOUSE_NO_SINGLE_BUTTON};

template <unsigned int N> unsigned int LookUp(const unsigned int (&table)[N], unsigned int code)
{
    return code < N ? table[code] : 0;
}

// Reads a code stored as an int; a missing key gives the fallback.
unsigned int ReadCode(const QSettings& settings, const char* key, int fallback = 0)
{
    return static_cast<unsigned int>(settings.value(QLatin1String(key), fallback).toInt());
}

} // namespace AVPresetLocal

namespace Tessaline {

AVPreset::AVPreset()
{
    Initialize();
}

void AVPreset::Initialize()
{
    panningKey1 = panningKey2 = 0;
    popupMenuKey1 = popupMenuKey2 = 0;
    rotationKey1 = rotationKey2 = 0;
    selectKey1 = selectKey2 = 0;
    zoomKey1 = zoomKey2 = 0;
    multiSelectKey1 = 3;
    multiSelectKey2 = 1;
    zoomIncrement = 1.0f;
    zoomDirection = 1;
    panningMouse = 2;
    subPanningMouse = 2;
    popupMenuMouse = 1;
    rotationMouse = 1;
    zoomMouse = 3;
    selectMouse = 0;
}

void AVPreset::UpdateAVPreset()
{
    using namespace ViewControlKeys;
    using AVPresetLocal::ReadCode;
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(PREFERENCE_FILE));
    settings.beginGroup(QLatin1String(GROUP));
    settings.beginGroup(QLatin1String(SUB_GROUP));
    SetAVPanningKey1(ReadCode(settings, PANNING_KEY1));
    SetAVPanningKey2(ReadCode(settings, PANNING_KEY2));
    SetAVPanningMouse(ReadCode(settings, PANNING_MOUSE));
    SetAVSubPanningMouse(ReadCode(settings, PANNING_SUB_MOUSE));
    SetAVPopupMenuKey1(ReadCode(settings, POPUP_MENU_KEY1));
    SetAVPopupMenuKey2(ReadCode(settings, POPUP_MENU_KEY2));
    SetAVPopupMenuMouse(ReadCode(settings, POPUP_MENU_MOUSE));
    SetAVRotationKey1(ReadCode(settings, ROTATION_KEY1));
    SetAVRotationKey2(ReadCode(settings, ROTATION_KEY2));
    SetAVRotationMouse(ReadCode(settings, ROTATION_MOUSE));
    SetAVSelectKey1(ReadCode(settings, SELECT_KEY1));
    SetAVSelectKey2(ReadCode(settings, SELECT_KEY2));
    SetAVSelectMouse(ReadCode(settings, SELECT_MOUSE));
    SetAVMultiSelectKey1(ReadCode(settings, MULTI_SELECT_KEY1));
    SetAVMultiSelectKey2(ReadCode(settings, MULTI_SELECT_KEY2));
    SetAVZoomKey1(ReadCode(settings, ZOOM_KEY1));
    SetAVZoomKey2(ReadCode(settings, ZOOM_KEY2));
    SetAVZoomMouse(ReadCode(settings, ZOOM_MOUSE));
    // A missing axis-move key (-1) means Shift.
    const unsigned int axisCode = ReadCode(settings, AXIS_MOVEMENT_KEY, -1);
    SetAxisMoveKey(axisCode == static_cast<unsigned int>(-1) ? 3 : axisCode);
    bool isNumber = false;
    const float increment = settings.value(QLatin1String(ZOOM_INCREMENT)).toFloat(&isNumber);
    SetZoomIncrement(isNumber ? increment : 1.0f);
    SetZoomDirection(ReadCode(settings, ZOOM_DIRECTION));
    settings.endGroup();
    settings.endGroup();
}

unsigned int AVPreset::GetKeyModifiered(unsigned int code)
{
    return AVPresetLocal::LookUp(AVPresetLocal::keyFlagsByCode, code);
}

unsigned int AVPreset::GetMouseModifiered(unsigned int code, bool)
{
    return AVPresetLocal::LookUp(AVPresetLocal::mouseFlagsByCode, code);
}

unsigned int AVPreset::GetKeyValueToKeyModifiered(unsigned int flags)
{
    switch (flags) {
    case KEY_CONTROL:
        return 1;
    case KEY_ALT:
        return 2;
    case KEY_SHIFT:
        return 3;
    case KEY_SPACE:
        return 4;
    default:
        return 0;
    }
}

unsigned int AVPreset::GetMouseValueToMouseModifiered(unsigned int flags)
{
    switch (flags) {
    case MOUSE_RIGHT:
        return 1;
    case MOUSE_MIDDLE:
        return 2;
    default:
        return 0;
    }
}

} // namespace Tessaline

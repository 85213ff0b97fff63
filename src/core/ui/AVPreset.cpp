#include "core/ui/AVPreset.h"

#include "core/system/ProductInfo.h"
#include "core/ui/ViewControlKeys.h"

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/qnamespace.h>

namespace {

using Preset = Tessaline::AVPreset;

static_assert(Preset::kKeyShift == Qt::ShiftModifier, "Shift is the toolkit's modifier flag");
static_assert(Preset::kKeyControl == Qt::ControlModifier, "Control is the toolkit's flag");
static_assert(Preset::kKeyAlt == Qt::AltModifier, "Alt is the toolkit's modifier flag");
static_assert(Preset::kKeySpace == Qt::Key_Space, "the space bar is marked by its key code");
static_assert(Preset::kMouseLeft == Qt::LeftButton && Preset::kMouseRight == Qt::RightButton &&
                  Preset::kMouseMiddle == Qt::MiddleButton,
              "buttons are the toolkit's button flags");

// Flags by code; a code past the end means no key or no button.
constexpr unsigned int kKeyFlagsByCode[] = {0, Preset::kKeyControl, Preset::kKeyAlt,
                                            Preset::kKeyShift, Preset::kKeySpace};
constexpr unsigned int kMouseFlagsByCode[] = {Preset::kMouseLeft, Preset::kMouseRight,
                                              Preset::kMouseMiddle, Preset::kMouseNoSingleButton};

template <unsigned int N> unsigned int LookUp(const unsigned int (&table)[N], unsigned int code)
{
    return code < N ? table[code] : 0;
}

// Reads a code stored as an int; a missing key gives the fallback.
unsigned int ReadCode(const QSettings& settings, const char* key, int fallback = 0)
{
    return static_cast<unsigned int>(settings.value(QLatin1String(key), fallback).toInt());
}

} // namespace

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
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kPreferenceFile));
    settings.beginGroup(QLatin1String(kGroup));
    settings.beginGroup(QLatin1String(kSubGroup));
    SetAVPanningKey1(ReadCode(settings, kPanningKey1));
    SetAVPanningKey2(ReadCode(settings, kPanningKey2));
    SetAVPanningMouse(ReadCode(settings, kPanningMouse));
    SetAVSubPanningMouse(ReadCode(settings, kPanningSubMouse));
    SetAVPopupMenuKey1(ReadCode(settings, kPopupMenuKey1));
    SetAVPopupMenuKey2(ReadCode(settings, kPopupMenuKey2));
    SetAVPopupMenuMouse(ReadCode(settings, kPopupMenuMouse));
    SetAVRotationKey1(ReadCode(settings, kRotationKey1));
    SetAVRotationKey2(ReadCode(settings, kRotationKey2));
    SetAVRotationMouse(ReadCode(settings, kRotationMouse));
    SetAVSelectKey1(ReadCode(settings, kSelectKey1));
    SetAVSelectKey2(ReadCode(settings, kSelectKey2));
    SetAVSelectMouse(ReadCode(settings, kSelectMouse));
    SetAVMultiSelectKey1(ReadCode(settings, kMultiSelectKey1));
    SetAVMultiSelectKey2(ReadCode(settings, kMultiSelectKey2));
    SetAVZoomKey1(ReadCode(settings, kZoomKey1));
    SetAVZoomKey2(ReadCode(settings, kZoomKey2));
    SetAVZoomMouse(ReadCode(settings, kZoomMouse));
    // A missing axis-move key (-1) means Shift.
    const unsigned int axisCode = ReadCode(settings, kAxisMovementKey, -1);
    SetAxisMoveKey(axisCode == static_cast<unsigned int>(-1) ? 3 : axisCode);
    bool isNumber = false;
    const float increment = settings.value(QLatin1String(kZoomIncrement)).toFloat(&isNumber);
    SetZoomIncrement(isNumber ? increment : 1.0f);
    SetZoomDirection(ReadCode(settings, kZoomDirection));
    settings.endGroup();
    settings.endGroup();
}

unsigned int AVPreset::GetKeyModifiered(unsigned int code)
{
    return LookUp(kKeyFlagsByCode, code);
}

unsigned int AVPreset::GetMouseModifiered(unsigned int code, bool)
{
    return LookUp(kMouseFlagsByCode, code);
}

unsigned int AVPreset::GetKeyValueToKeyModifiered(unsigned int flags)
{
    switch (flags) {
    case kKeyControl:
        return 1;
    case kKeyAlt:
        return 2;
    case kKeyShift:
        return 3;
    case kKeySpace:
        return 4;
    default:
        return 0;
    }
}

unsigned int AVPreset::GetMouseValueToMouseModifiered(unsigned int flags)
{
    switch (flags) {
    case kMouseRight:
        return 1;
    case kMouseMiddle:
        return 2;
    default:
        return 0;
    }
}

} // namespace Tessaline

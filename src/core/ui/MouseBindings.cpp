#include "core/ui/MouseBindings.h"

#include "core/ui/AVPreset.h"
#include "registry/Library.h"

namespace {

constexpr unsigned int kNamedKeys = Tessaline::AVPreset::kKeyShift |
                                    Tessaline::AVPreset::kKeyControl |
                                    Tessaline::AVPreset::kKeyAlt | Tessaline::AVPreset::kKeySpace;
constexpr unsigned int kToleratedKeys =
    Tessaline::AVPreset::kKeyShift | Tessaline::AVPreset::kKeyControl;

const Tessaline::AVPreset& RegistryPreset()
{
    return *Tessaline::Library::GetInstance()->GetAVPreset();
}

Tessaline::ViewInputState RegistryInput()
{
    return Tessaline::Library::GetInstance()->GetViewInputState();
}

} // namespace

namespace Tessaline {

bool IsValidAction(const AVPreset& preset, const ViewInputState& input, unsigned int keyFlags,
                   unsigned int buttonFlags, bool ignoreAxisMoveKey, bool ignorePanningKey)
{
    if (!(buttonFlags & AVPreset::kMouseLeft) && (input.buttonFlags & AVPreset::kMouseLeft))
        buttonFlags |= AVPreset::kMouseLeft;
    const bool buttonsMatch = input.buttonFlags == buttonFlags;

    unsigned int held = input.keyFlags;
    if (ignoreAxisMoveKey)
        held &= ~preset.GetAxisMoveKey();
    if (ignorePanningKey)
        held &= ~preset.GetAVPanningKey();
    const bool keysMatch =
        (keyFlags & kNamedKeys) ? held == keyFlags : (held & ~kToleratedKeys) == keyFlags;
    return buttonsMatch && keysMatch;
}

bool IsOnRotationWithMouse(const AVPreset& preset, const ViewInputState& input)
{
    return IsValidAction(preset, input, preset.GetAVRotationKey(), preset.GetAVRotationMouse(),
                         false, false);
}

bool IsOnPanningWithMouse(const AVPreset& preset, const ViewInputState& input)
{
    return IsValidAction(preset, input, preset.GetAVPanningKey(), preset.GetAVPanningMouse(), true,
                         false);
}

bool IsOnZoomWithMouse(const AVPreset& preset, const ViewInputState& input)
{
    return IsValidAction(preset, input, preset.GetAVZoomKey(), preset.GetAVZoomMouse(), false,
                         false);
}

bool IsPopupMenu(const AVPreset& preset, const ViewInputState& input)
{
    return IsValidAction(preset, input, preset.GetAVPopupKey(), preset.GetAVPopupMenuMouse(), false,
                         false);
}

bool IsOnAxisMoveWithMouse(const AVPreset& preset, const ViewInputState& input)
{
    const unsigned int axisKey = preset.GetAxisMoveKey();
    if (axisKey == 0)
        return false;
    return IsValidAction(preset, input, axisKey, preset.GetAVPanningMouse(), false, true) ||
           IsValidAction(preset, input, axisKey, preset.GetAVSubPanningMouse(), false, true);
}

bool IsOnSelectionWithMouse(const AVPreset& preset, const ViewInputState& input)
{
    if (input.keyFlags == 0 && input.buttonFlags == AVPreset::kMouseLeft)
        return true;
    if (input.buttonFlags != AVPreset::kMouseLeft)
        return false;
    const unsigned int held = input.keyFlags;
    if (held == preset.GetAVPanningKey() || held == preset.GetAVZoomKey() ||
        held == preset.GetAVRotationKey())
        return false;
    return held != preset.GetAVPopupKey();
}

bool IsMouseLeftDownWithAlt(const ViewInputState& input)
{
    return input.buttonFlags == AVPreset::kMouseLeft && input.keyFlags == AVPreset::kKeyAlt;
}

bool IsValidAction(unsigned int keyFlags, unsigned int buttonFlags, bool ignoreAxisMoveKey,
                   bool ignorePanningKey)
{
    return IsValidAction(RegistryPreset(), RegistryInput(), keyFlags, buttonFlags,
                         ignoreAxisMoveKey, ignorePanningKey);
}

bool IsOnRotationWithMouse()
{
    return IsOnRotationWithMouse(RegistryPreset(), RegistryInput());
}

bool IsOnPanningWithMouse()
{
    return IsOnPanningWithMouse(RegistryPreset(), RegistryInput());
}

bool IsOnZoomWithMouse()
{
    return IsOnZoomWithMouse(RegistryPreset(), RegistryInput());
}

bool IsPopupMenu()
{
    return IsPopupMenu(RegistryPreset(), RegistryInput());
}

bool IsOnAxisMoveWithMouse()
{
    return IsOnAxisMoveWithMouse(RegistryPreset(), RegistryInput());
}

bool IsOnSelectionWithMouse()
{
    return IsOnSelectionWithMouse(RegistryPreset(), RegistryInput());
}

bool IsMouseLeftDownWithAlt()
{
    return IsMouseLeftDownWithAlt(RegistryInput());
}

} // namespace Tessaline

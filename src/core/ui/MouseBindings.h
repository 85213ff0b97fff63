#pragma once
// Whether the current mouse and key state performs a view action of the navigation preset.
//
// The registry keeps the preset in force and the input state (the held-key and
// pressed-button flags that the host's views keep current); these functions take both, so
// that the registry's argument-free forms pass its own.

namespace Tessaline {

class AVPreset;

// The held keys (AVPreset::KEY_* flags) and pressed buttons (AVPreset::MOUSE_* flags) now.
struct ViewInputState {
    unsigned int keyFlags = 0;
    unsigned int buttonFlags = 0;
};

// Whether the input performs a binding of keyFlags and buttonFlags. A held left button
// does not spoil a binding of another button. With ignoreAxisMoveKey or ignorePanningKey
// the preset's axis-move or panning keys are taken out of the held keys first. A binding
// that asks for Shift, Control, Alt or the space bar needs exactly its keys held; one that
// asks for none of them tolerates a held Shift or Control.
bool IsValidAction(const AVPreset& preset, const ViewInputState& input, unsigned int keyFlags,
                   unsigned int buttonFlags, bool ignoreAxisMoveKey, bool ignorePanningKey);

bool IsOnRotationWithMouse(const AVPreset& preset, const ViewInputState& input);
// Panning ignores a held axis-move key, so that panning carries on when it is pressed.
bool IsOnPanningWithMouse(const AVPreset& preset, const ViewInputState& input);
bool IsOnZoomWithMouse(const AVPreset& preset, const ViewInputState& input);
bool IsPopupMenu(const AVPreset& preset, const ViewInputState& input);
// The axis-move key (panning keys ignored) with the panning or the secondary panning
// button; false when the preset has no axis-move key.
bool IsOnAxisMoveWithMouse(const AVPreset& preset, const ViewInputState& input);
// Exactly the left button, with no key held or with held keys that the panning, zoom,
// rotation and pop-up menu bindings do not claim (multiple selection reaches the tools so).
bool IsOnSelectionWithMouse(const AVPreset& preset, const ViewInputState& input);
// Exactly the left button with exactly Alt held.
bool IsMouseLeftDownWithAlt(const ViewInputState& input);

// The same tests with the registry's preset in force and its current input state.
bool IsValidAction(unsigned int keyFlags, unsigned int buttonFlags, bool ignoreAxisMoveKey,
                   bool ignorePanningKey);
bool IsOnRotationWithMouse();
bool IsOnPanningWithMouse();
bool IsOnZoomWithMouse();
bool IsPopupMenu();
bool IsOnAxisMoveWithMouse();
bool IsOnSelectionWithMouse();
bool IsMouseLeftDownWithAlt();

} // namespace Tessaline

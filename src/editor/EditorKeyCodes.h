#pragma once
// The Qt key codes of the keys the pattern window's editors handle (the host passes Qt
// codes through).

namespace Tessaline {

constexpr unsigned int kEditorKeyReturn = 0x01000004;
constexpr unsigned int kEditorKeyEnter = 0x01000005;
constexpr unsigned int kEditorKeyLeft = 0x01000012;
constexpr unsigned int kEditorKeyUp = 0x01000013;
constexpr unsigned int kEditorKeyRight = 0x01000014;
constexpr unsigned int kEditorKeyDown = 0x01000015;
constexpr unsigned int kEditorKeyShift = 0x01000020;
constexpr unsigned int kEditorKeyControl = 0x01000021;

// The four arrow keys.
constexpr bool IsEditorArrowKey(unsigned int key)
{
    return key == kEditorKeyLeft || key == kEditorKeyUp || key == kEditorKeyRight ||
           key == kEditorKeyDown;
}

} // namespace Tessaline

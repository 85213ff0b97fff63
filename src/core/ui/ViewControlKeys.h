#pragma once
// Preference keys of the 3D-view navigation preset: file "preference", group "View
// Control", sub-group "3D ViewControl". Shared by the preset's reader and the writers of
// the built-in presets.

namespace Tessaline {
namespace ViewControlKeys {

constexpr const char* PREFERENCE_FILE = "preference";
constexpr const char* GROUP = "View Control";
constexpr const char* SUB_GROUP = "3D ViewControl";

constexpr const char* PANNING_KEY1 = "AVPanning_key1";
constexpr const char* PANNING_KEY2 = "AVPanning_key2";
constexpr const char* PANNING_MOUSE = "AVPanning_mouse";
constexpr const char* PANNING_SUB_MOUSE = "AVPanning_sub_mouse";
constexpr const char* AXIS_MOVEMENT_KEY = "AxisMovementKey";
constexpr const char* POPUP_MENU_KEY1 = "AVPopupMenu_key1";
constexpr const char* POPUP_MENU_KEY2 = "AVPopupMenu_key2";
constexpr const char* POPUP_MENU_MOUSE = "AVPopupMenu_mouse";
constexpr const char* ROTATION_KEY1 = "AVRotation_key1";
constexpr const char* ROTATION_KEY2 = "AVRotation_key2";
constexpr const char* ROTATION_MOUSE = "AVRotation_mouse";
constexpr const char* SELECT_KEY1 = "AVSelect_key1";
constexpr const char* SELECT_KEY2 = "AVSelect_key2";
constexpr const char* SELECT_MOUSE = "AVSelect_mouse";
constexpr const char* MULTI_SELECT_KEY1 = "AVMultiSelect_key1";
constexpr const char* MULTI_SELECT_KEY2 = "AVMultiSelect_key2";
constexpr const char* ZOOM_KEY1 = "AVZoom_key1";
constexpr const char* ZOOM_KEY2 = "AVZoom_key2";
constexpr const char* ZOOM_MOUSE = "AVZoom_mouse";
constexpr const char* ZOOM_INCREMENT = "ZoomIncrement";
constexpr const char* ZOOM_DIRECTION = "ZoomDirection";
constexpr const char* PRESET_COMBO_BOX = "AVPresetComboBox";

} // namespace ViewControlKeys
} // namespace Tessaline

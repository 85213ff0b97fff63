#pragma once
// Preference keys of the 3D-view navigation preset: file "preference", group "View
// Control", sub-group "3D ViewControl". Shared by the preset's reader and the writers of
// the built-in presets.

namespace Tessaline {
namespace ViewControlKeys {

constexpr const char* kPreferenceFile = "preference";
constexpr const char* kGroup = "View Control";
constexpr const char* kSubGroup = "3D ViewControl";

constexpr const char* kPanningKey1 = "AVPanning_key1";
constexpr const char* kPanningKey2 = "AVPanning_key2";
constexpr const char* kPanningMouse = "AVPanning_mouse";
constexpr const char* kPanningSubMouse = "AVPanning_sub_mouse";
constexpr const char* kAxisMovementKey = "AxisMovementKey";
constexpr const char* kPopupMenuKey1 = "AVPopupMenu_key1";
constexpr const char* kPopupMenuKey2 = "AVPopupMenu_key2";
constexpr const char* kPopupMenuMouse = "AVPopupMenu_mouse";
constexpr const char* kRotationKey1 = "AVRotation_key1";
constexpr const char* kRotationKey2 = "AVRotation_key2";
constexpr const char* kRotationMouse = "AVRotation_mouse";
constexpr const char* kSelectKey1 = "AVSelect_key1";
constexpr const char* kSelectKey2 = "AVSelect_key2";
constexpr const char* kSelectMouse = "AVSelect_mouse";
constexpr const char* kMultiSelectKey1 = "AVMultiSelect_key1";
constexpr const char* kMultiSelectKey2 = "AVMultiSelect_key2";
constexpr const char* kZoomKey1 = "AVZoom_key1";
constexpr const char* kZoomKey2 = "AVZoom_key2";
constexpr const char* kZoomMouse = "AVZoom_mouse";
constexpr const char* kZoomIncrement = "ZoomIncrement";
constexpr const char* kZoomDirection = "ZoomDirection";
constexpr const char* kPresetComboBox = "AVPresetComboBox";

} // namespace ViewControlKeys
} // namespace Tessaline

#pragma once
// The six built-in navigation presets of the 3D view. Each writer takes the "preference"
// settings with the group "View Control" begun, writes the preset's codes into its
// sub-group "3D ViewControl" (the Magic Mouse preset leaves "AxisMovementKey" as it was)
// and leaves the settings in "View Control" again; then the registry reads its preset in
// force from the preferences again (Library::UpdateAVPreset).

class QSettings;

namespace Tessaline {

void SetRegularMouseDefaultViewControl(QSettings& settings);
void SetMayaDefaultViewControl(QSettings& settings);
void SetMaxDefaultViewControl(QSettings& settings);
void SetStyleCadDefaultViewControl(QSettings& settings);
void SetTabletDefaultViewControl(QSettings& settings);
void SetMagicMouseDefaultViewControl(QSettings& settings);

} // namespace Tessaline

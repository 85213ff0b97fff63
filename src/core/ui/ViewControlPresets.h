#pragma once
// The six built-in navigation presets of the 3D view. Each writer takes the "preference"
// settings with the group "View Control" begun, writes the preset's codes into its
// sub-group "3D ViewControl" (the Magic Mouse preset leaves "AxisMovementKey" as it was)
// and leaves the settings in "View Control" again. The registry's preset in force is not
// refreshed here: the caller has it read the preferences again afterwards.

class QSettings;

namespace Tessaline {

void SetRegularMouseDefaultViewControl(QSettings& settings);
void SetMayaDefaultViewControl(QSettings& settings);
void SetMaxDefaultViewControl(QSettings& settings);
void SetStyleCadDefaultViewControl(QSettings& settings);
void SetTabletDefaultViewControl(QSettings& settings);
void SetMagicMouseDefaultViewControl(QSettings& settings);

} // namespace Tessaline

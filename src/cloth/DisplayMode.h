#pragma once
// The garment display mode of the 3D window, values 0 to 9; 0 and 8 draw garments thick.
// Kept in the garment's display state and stored in the settings as an int.

namespace Tessaline {

enum DisplayMode : int {};

} // namespace Tessaline

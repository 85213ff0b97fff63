#pragma once
// How a sewing side is drawn in the 2D window, chosen by the caller: 0 a plain sewing, 1 the
// side being drawn, 2 to 8 ghost and M:N sewings, 9 to 11 warnings and pleat guides, 12 to 18
// the variants of pattern blocks. The drawing code tells the values apart by number.

namespace Tessaline {

using SeamLineRenderMode = int;

} // namespace Tessaline

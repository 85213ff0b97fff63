#pragma once
// How an overlay strip (a print, a thick region, a stitch object) is drawn over the cloth:
// values 0, 1 and 2. Stored as a 32-bit value in the style records.

namespace Tessaline {

enum PrintOverlayRenderType : int {};

} // namespace Tessaline

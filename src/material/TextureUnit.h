#pragma once
// The texture unit on which a material binds its map of each texture type.

#include "material/TextureType.h"

namespace Tessaline {

// Type 0 unit 0, 11 unit 1, 3 and 12 unit 2, 4 unit 3, 6 unit 4, 7 unit 5; every other
// type, and any value above 12, has no unit (-1).
int Convert(TextureType type);

} // namespace Tessaline

#pragma once
// Which part of the body an avatar accessory belongs to (hair, shoes, ...). Stored as a
// 32-bit value in the 3D hierarchy records; 0 for a node that is not an accessory part.

namespace Tessaline {

enum AccessoryPart : int {};

} // namespace Tessaline

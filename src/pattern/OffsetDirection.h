#pragma once
// How a copied pattern's 3D mesh is moved off its source: not at all, outward along the
// vertex normals by the source's collision thickness, or inward (any other value).

#include <cstdint>

namespace Tessaline {

enum OffsetDirection : std::int32_t {
    OFFSET_DIRECTION_NONE = 0,
    OFFSET_DIRECTION_OUTWARD = 1,
    OFFSET_DIRECTION_INWARD = 2,
};

} // namespace Tessaline

#pragma once
// The enumerations of a thick region: its kind (which style gives its width), where its
// strip lies relative to its line, whether it is a seam-allowance region, and the state of
// the single-stitch layout.

#include <cstdint>

namespace Tessaline {

enum ThickRegionType : std::uint32_t {
    THICK_REGION_STITCH = 0,
    THICK_REGION_PUCKERING = 1,
    THICK_REGION_SEAMLINE_NORMAL_MAP = 2,
    THICK_REGION_PROPERTY = 3,
    THICK_REGION_STITCH_NORMAL_MAP = 4,
    // Value 5 has no name: only the seam-allowance constructor gives it, on request, and it
    // has no width.
    THICK_REGION_INSTRUCTION_SYMBOL = 6,
    THICK_REGION_TEMP = 7,
};

enum ThickRegionPositionType : std::uint32_t {
    THICK_REGION_POSITION_CENTER = 0,
    THICK_REGION_POSITION_NORMAL_SIDE = 1,
    THICK_REGION_POSITION_OPPOSITE_SIDE = 2,
    THICK_REGION_POSITION_SEAM_LEFT = 3,
    THICK_REGION_POSITION_SEAM_RIGHT = 4,
    THICK_REGION_POSITION_OPPOSITE_SIDE_FLIPPED = 5,
};

// 0 for seam-allowance and seam-line normal-map regions, 2 for every other region.
enum SeamAllowanceRegionType : std::uint32_t {
    SEAM_ALLOWANCE_REGION = 0,
    SEAM_ALLOWANCE_REGION_NONE = 2,
};

enum StitchMakingStatus : std::uint32_t {
    STITCH_MAKING_STITCH = 0,
    STITCH_MAKING_SPACE = 1,
};

} // namespace Tessaline

#pragma once
// The kind code of a pattern piece, as the pattern list record and the block code store it
// beside each piece. 5 is never produced. A button head is also a curved pattern, so every
// kind test asks for button heads first.

#include <cstdint>

namespace Tessaline {

enum PatternType : std::int32_t {
    PATTERN_TYPE_PATTERN = 0,
    PATTERN_TYPE_PIPING = 1,
    PATTERN_TYPE_BUTTON_HEAD = 2,
    PATTERN_TYPE_CURVED = 3,
    PATTERN_TYPE_ZIPPER_TEETH = 4,
    PATTERN_TYPE_BINDING = 6,
};

} // namespace Tessaline

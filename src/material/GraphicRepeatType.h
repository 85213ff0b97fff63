#pragma once
// How a graphic's artwork repeats: as placed, along the graphic's X axis, along its Y axis,
// or over the whole pattern. Stored as a 32-bit signed integer.

namespace Tessaline {

enum GraphicRepeatType : int {
    GRAPHIC_REPEAT_NONE = 0,
    GRAPHIC_REPEAT_X = 1,
    GRAPHIC_REPEAT_Y = 2,
    GRAPHIC_REPEAT_PATTERN = 3,
};

} // namespace Tessaline

#pragma once
// The 32-bit cursor code that the 2D and 3D event handlers write through an out-parameter;
// the host turns a code into a mouse cursor. The codes a tool sets beyond these stand with
// that tool.

#include <cstdint>

namespace Tessaline {

enum CursorType2 : uint32_t {
    CURSOR_TYPE_DEFAULT = 0,
    CURSOR_TYPE_PAN = 1,
    CURSOR_TYPE_ZOOM = 2,
    CURSOR_TYPE_ROTATE = 3,
};

} // namespace Tessaline

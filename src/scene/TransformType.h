#pragma once
// The kind of a 2D drag of the pattern window: a move, a turn, a scaling by one of the
// handles of a bounding rectangle, a move of the pivot. Stored and compared as integers.

namespace Tessaline {

enum TransformType : int {
    TRANSFORM_MOVE = 0,
    TRANSFORM_ROTATE = 1,
    TRANSFORM_SCALE = 2,
    // 3 to 11: scaling by the corner and edge handles of a bounding rectangle.
    TRANSFORM_SCALE_HANDLE_FIRST = 3,
    TRANSFORM_SCALE_HANDLE_LAST = 11,
    TRANSFORM_PIVOT = 12,
    TRANSFORM_ROTATE_WITH_GUIDE = 13,
};

// True for the scaling handles of a bounding rectangle (types 3 to 11).
inline bool IsScalingHandleTransform(TransformType type)
{
    return type >= TRANSFORM_SCALE_HANDLE_FIRST && type <= TRANSFORM_SCALE_HANDLE_LAST;
}

} // namespace Tessaline

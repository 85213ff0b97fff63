#pragma once
// How an outer seam allowance strip ends or meets its neighbour. 0 to 2 are end kinds of an
// end without a linked neighbour, 3 to 8 corner kinds shared by two linked allowance lines
// (the corner index shown to the user is the value minus 3), 9 means "not applicable".

#include <cstdint>

namespace Tessaline {

enum TS_OuterSeamAllowanceType : int32_t {
    TS_OSA_END_ALONG_NEIGHBOUR = 0,          // cut along the neighbouring outline line
    TS_OSA_END_AT_OFFSET = 1,                // left where the own offset ends
    TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR = 2, // cut along the mirrored neighbouring line
    TS_OSA_CORNER_CROSS = 3,                 // both strips run on until they meet
    TS_OSA_CORNER_SQUARE_STEP_FIRST = 4,     // right angle on the first line, square step
    TS_OSA_CORNER_SQUARE_STEP_SECOND = 5,    // right angle on the second line, square step
    TS_OSA_CORNER_STRAIGHT_FIRST = 6,        // right angle on the first line, straight piece
    TS_OSA_CORNER_STRAIGHT_SECOND = 7,       // right angle on the second line, straight piece
    TS_OSA_CORNER_NONE = 8,                  // each strip ends by itself
    TS_OSA_NOT_APPLICABLE = 9,
};

constexpr int kOuterSeamAllowanceFirstCorner = TS_OSA_CORNER_CROSS;
constexpr int kOuterSeamAllowanceCornerCount = 6;

inline bool IsOuterSeamAllowanceEndKind(int kind)
{
    return kind >= TS_OSA_END_ALONG_NEIGHBOUR && kind <= TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR;
}

inline bool IsOuterSeamAllowanceCornerKind(int kind)
{
    return kind >= TS_OSA_CORNER_CROSS && kind <= TS_OSA_CORNER_NONE;
}

// The corner kinds whose strips are joined to the neighbour's (3 to 7; 8 is not).
inline bool IsOuterSeamAllowanceJoinedKind(int kind)
{
    return kind >= TS_OSA_CORNER_CROSS && kind <= TS_OSA_CORNER_STRAIGHT_SECOND;
}

} // namespace Tessaline

#pragma once

#include <cstdint>

// A simulation vertex held by a line pin, and the tape the line belongs to.
struct LinePinPair {
    uint32_t m_uiVertex = 0;
    int32_t m_iTapeIndex = -1;
};

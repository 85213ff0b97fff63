#pragma once
// Morton codes of triangles and the pieces of the hierarchy build that work on them: the
// 30-bit code of a point of the unit cube, the stable radix sort of the triangles by code and
// the split of a sorted range by its highest differing code bit.

#include "scene/TSAABB.h"

#include <cstdint>
#include <vector>

namespace Tessaline {

// One triangle of a hierarchy build: its number, its box and the code of its box centre.
struct MortonPrimitive {
    std::int32_t index = 0;
    TSAABB<vec3> box;
    std::uint32_t code = 0;
};

// Spreads the low 10 bits of v so that bit i moves to bit 3i.
std::uint32_t expandBits(std::uint32_t v);

// The 30-bit Morton code of p in the unit cube: each component times 1024, clamped to
// [0, 1023] (NaN gives 0), interleaved with x in the highest bit of each triple.
std::uint32_t morton3D(const vec3& p);

// Sorts by code, keeping the order of equal codes: least significant digit first, five passes
// of six bits.
void RadixSort(std::vector<MortonPrimitive>& primitives);

// The split of the sorted codes first..last (both included, first < last): the last index
// whose code shares more leading bits with codes[first] than codes[last] does; the middle of
// the range when the two end codes are equal.
int findSplit(const std::uint32_t* codes, int first, int last);

} // namespace Tessaline

#include "scene/MortonCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using Tessaline::MortonPrimitive;

namespace {

// The last index after first whose code shares more leading bits with codes[first] than
// codes[last] does, found by walking the whole range.
int SplitByScan(const std::vector<std::uint32_t>& codes, int first, int last)
{
    const auto leadingZeros = [](std::uint32_t x) {
        int n = 0;
        for (std::uint32_t bit = 0x80000000u; bit != 0 && (x & bit) == 0; bit >>= 1)
            ++n;
        return n;
    };
    const int common = leadingZeros(codes[first] ^ codes[last]);
    int split = first;
    for (int i = first + 1; i < last; ++i) {
        if (leadingZeros(codes[first] ^ codes[i]) > common)
            split = i;
    }
    return split;
}

} // namespace

TEST(BVHMortonTest, CodesOfCornersAndClampedComponents)
{
    struct Case {
        const char* name;
        vec3 point;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"origin", vec3(0.0f, 0.0f, 0.0f), 0u},
        {"far corner: all 30 bits", vec3(1.0f, 1.0f, 1.0f), 0x3FFFFFFFu},
        {"x only: bits 2, 5, ..., 29", vec3(1.0f, 0.0f, 0.0f), 0x24924924u},
        {"y only: bits 1, 4, ..., 28", vec3(0.0f, 1.0f, 0.0f), 0x12492492u},
        {"z only: bits 0, 3, ..., 27", vec3(0.0f, 0.0f, 1.0f), 0x09249249u},
        {"clamped like (1, 0, 0)", vec3(2.0f, -1.0f, 0.0f), 0x24924924u},
        {"NaN counts as 0", vec3(NAN, 0.0f, 1.0f), 0x09249249u},
        // 0.5 is cell 512, the top bit of each axis; just below 1/1024 is cell 0.
        {"middle", vec3(0.5f, 0.5f, 0.5f), 0x38000000u},
        {"first cell", vec3(0.0009f, 0.0f, 0.0f), 0u},
        {"second cell", vec3(0.001f, 0.0f, 0.0f), 4u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::morton3D(c.point), c.code) << c.name;
}

TEST(BVHMortonTest, RadixSortOrdersByCodeAndKeepsTheOrderOfEqualCodes)
{
    std::mt19937 random(11);
    // Few distinct codes, spread over all five digits, so that most codes repeat.
    std::uniform_int_distribution<int> pick(0, 15);
    std::vector<MortonPrimitive> primitives(2000);
    for (int i = 0; i < int(primitives.size()); ++i) {
        const std::uint32_t digit = std::uint32_t(pick(random));
        primitives[i].index = i;
        primitives[i].code = (digit << 26) | (digit << 13) | (digit & 3u);
    }
    std::vector<MortonPrimitive> expected = primitives;
    std::stable_sort(
        expected.begin(), expected.end(),
        [](const MortonPrimitive& a, const MortonPrimitive& b) { return a.code < b.code; });

    Tessaline::RadixSort(primitives);
    ASSERT_EQ(primitives.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(primitives[i].code, expected[i].code) << i;
        ASSERT_EQ(primitives[i].index, expected[i].index) << i;
    }

    std::vector<MortonPrimitive> none;
    Tessaline::RadixSort(none);
    EXPECT_TRUE(none.empty());
}

TEST(BVHMortonTest, SplitAtTheHighestDifferingBit)
{
    const std::uint32_t spread[] = {1u, 2u, 4u, 5u};
    EXPECT_EQ(Tessaline::findSplit(spread, 0, 3), 1);
    const std::uint32_t equal[] = {7u, 7u, 7u, 7u};
    EXPECT_EQ(Tessaline::findSplit(equal, 0, 3), 1);
    const std::uint32_t pair[] = {0u, 0x20000000u};
    EXPECT_EQ(Tessaline::findSplit(pair, 0, 1), 0);
    // Equal codes share all 32 bits, more than codes that differ in the lowest bit only.
    const std::uint32_t lowBit[] = {0u, 0u, 0u, 1u};
    EXPECT_EQ(Tessaline::findSplit(lowBit, 0, 3), 2);
    const std::uint32_t lowBitLater[] = {8u, 6u, 6u, 7u};
    EXPECT_EQ(Tessaline::findSplit(lowBitLater, 1, 3), 2);

    std::mt19937 random(5);
    std::uniform_int_distribution<std::uint32_t> code(0u, 0x3FFFFFFFu);
    std::uniform_int_distribution<int> length(2, 300);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint32_t> codes(length(random));
        // Half of the rounds draw from a narrow range, so that long common prefixes occur.
        const std::uint32_t mask = round % 2 ? 0x3FFFFFFFu : 0x3Fu;
        for (std::uint32_t& c : codes)
            c = code(random) & mask;
        std::sort(codes.begin(), codes.end());
        const int last = int(codes.size()) - 1;
        if (codes.front() == codes.back())
            continue;
        EXPECT_EQ(Tessaline::findSplit(codes.data(), 0, last), SplitByScan(codes, 0, last))
            << "round " << round;
    }
}

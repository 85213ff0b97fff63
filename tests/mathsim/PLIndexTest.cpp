#include "mathsim/PLIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <vector>

TEST(PLIndex, IsTwoSignedIntsAndStartsInvalid)
{
    static_assert(sizeof(PLIndex) == 8, "two 32-bit values");
    static_assert(std::is_trivially_copyable<PLIndex>::value, "plain data");
    const PLIndex none;
    EXPECT_EQ(none.pattern, -1);
    EXPECT_EQ(none.index, -1);
    PLIndex p(3, 4);
    p.Initialize();
    EXPECT_EQ(p, none);
    p.Set(5, 6);
    EXPECT_EQ(p, PLIndex(5, 6));
}

TEST(PLIndex, IsValidRejectsAnyNegativePart)
{
    const struct {
        PLIndex p;
        bool valid;
    } cases[] = {
        {PLIndex(0, 0), true},   {PLIndex(2, 7), true},    {PLIndex(0, -1), false},
        {PLIndex(-1, 0), false}, {PLIndex(-1, -1), false}, {PLIndex(-5, 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.p.IsValid(), c.valid) << c.p.pattern << ", " << c.p.index;
}

TEST(PLIndex, OrdersByPatternThenIndex)
{
    std::vector<PLIndex> items = {PLIndex(1, 0), PLIndex(0, 9), PLIndex(1, -1), PLIndex(-1, 5),
                                  PLIndex(0, 2)};
    std::sort(items.begin(), items.end());
    const std::vector<PLIndex> expected = {PLIndex(-1, 5), PLIndex(0, 2), PLIndex(0, 9),
                                           PLIndex(1, -1), PLIndex(1, 0)};
    EXPECT_EQ(items, expected);
    // Strict: neither is less than an equal one.
    EXPECT_FALSE(PLIndex(2, 3) < PLIndex(2, 3));
    EXPECT_TRUE(PLIndex(2, 3) != PLIndex(3, 2));
}

TEST(PLIndex, HashIsIndexXorPattern)
{
    const PLIndexhash hash;
    EXPECT_EQ(hash(PLIndex(5, 3)), std::size_t(6));
    EXPECT_EQ(hash(PLIndex(3, 5)), std::size_t(6));
    EXPECT_EQ(hash(PLIndex(0, 0)), std::size_t(0));
    std::unordered_map<PLIndex, int, PLIndexhash> map;
    map[PLIndex(5, 3)] = 1;
    map[PLIndex(3, 5)] = 2; // same hash, different key
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(PLIndex(5, 3)), 1);
}

#include "core/geometry/EpsilonPoint2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

using Tessaline::EpsilonPoint2;

struct ComparisonCase {
    const char* name;
    EpsilonPoint2 p;
    EpsilonPoint2 q;
    bool equal;
};

TEST(EpsilonPoint2, DefaultIsOriginWithZeroEpsilon)
{
    const EpsilonPoint2 point;
    EXPECT_EQ(point.x, 0.0f);
    EXPECT_EQ(point.y, 0.0f);
    EXPECT_EQ(point.GetEpsilon(), 0.0f);
    EXPECT_TRUE(point == EpsilonPoint2());
    EXPECT_FALSE(point == EpsilonPoint2(vec2(1e-6f, 0), 1.0f)); // the smaller epsilon, 0, rules
}

TEST(EpsilonPoint2, EqualWithinTheSmallerEpsilon)
{
    const ComparisonCase cases[] = {
        {"half apart, epsilons 0.5 and 1", {{0, 0}, 0.5f}, {{0.5f, 0}, 1.0f}, true},
        {"0.75 apart, epsilons 0.5 and 1", {{0, 0}, 0.5f}, {{0.75f, 0}, 1.0f}, false},
        {"diagonal distance, not per coordinate", {{0, 0}, 1.0f}, {{0.8f, 0.8f}, 1.0f}, false},
        {"diagonal within", {{1, 1}, 1.0f}, {{1.6f, 1.6f}, 1.0f}, true},
        {"same position, zero epsilon", {{3, -2}, 0.0f}, {{3, -2}, 0.0f}, true},
        {"tiny offset, zero epsilon", {{3, -2}, 0.0f}, {{3, -2.0001f}, 0.0f}, false},
        {"negative epsilon matches nothing", {{3, -2}, -1.0f}, {{3, -2}, 1.0f}, false},
    };
    for (const ComparisonCase& c : cases) {
        EXPECT_EQ(c.p == c.q, c.equal) << c.name;
        EXPECT_EQ(c.q == c.p, c.equal) << c.name << " (swapped)";
        EXPECT_EQ(c.p != c.q, !c.equal) << c.name;
    }
}

TEST(EpsilonPoint2, EqualityIsNotTransitive)
{
    const EpsilonPoint2 a(vec2(0, 0), 0.5f);
    const EpsilonPoint2 b(vec2(0.4f, 0), 0.5f);
    const EpsilonPoint2 c(vec2(0.8f, 0), 0.5f);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(b == c);
    EXPECT_FALSE(a == c);
}

TEST(EpsilonPoint2, FindsAPointAgainAmongCollectedPoints)
{
    const float kEpsilon = 0.01f;
    const std::vector<EpsilonPoint2> outline = {
        {vec2(0, 0), kEpsilon}, {vec2(10, 0), kEpsilon}, {vec2(10, 10), kEpsilon}};
    const auto found =
        std::find(outline.begin(), outline.end(), EpsilonPoint2(vec2(10.005f, 9.996f), kEpsilon));
    EXPECT_EQ(found - outline.begin(), 2);
    const auto missing =
        std::find(outline.begin(), outline.end(), EpsilonPoint2(vec2(10.02f, 10), kEpsilon));
    EXPECT_EQ(missing, outline.end());
}

TEST(EpsilonPoint2, CopiesCarryPositionAndEpsilon)
{
    static_assert(std::has_virtual_destructor<EpsilonPoint2>::value,
                  "deleted through base pointers of derived kinds");

    EpsilonPoint2 original(vec2(1.5f, -2.5f), 0.25f);
    const EpsilonPoint2 copy(original);
    EpsilonPoint2 assigned;
    assigned = original;
    original.SetEpsilon(4.0f);
    original.x = 100.0f;

    for (const EpsilonPoint2* p : {&copy, static_cast<const EpsilonPoint2*>(&assigned)}) {
        EXPECT_EQ(p->x, 1.5f);
        EXPECT_EQ(p->y, -2.5f);
        EXPECT_EQ(p->GetEpsilon(), 0.25f);
    }
    EXPECT_EQ(original.GetEpsilon(), 4.0f);
}

} // namespace

#include "mathsim/EpsilonCompare.h"

#include <gtest/gtest.h>

// Values are binary fractions, so a - b is exact and the boundary is really met.
TEST(EpsilonCompare, RealComparisonsAtAndAroundTheBoundary)
{
    const struct {
        float a, b, eps;
        bool equal, equalMore, equalLess, less, more;
    } cases[] = {
        // a - b == eps: equal (boundary included), not "more by more than eps".
        {1.5f, 1.0f, 0.5f, true, true, true, false, false},
        // b - a == eps: equal, not "less by more than eps".
        {1.0f, 1.5f, 0.5f, true, true, true, false, false},
        // Just outside the tolerance on either side.
        {1.625f, 1.0f, 0.5f, false, true, false, false, true},
        {1.0f, 1.625f, 0.5f, false, false, true, true, false},
        // Zero tolerance: plain comparisons.
        {2.0f, 2.0f, 0.0f, true, true, true, false, false},
        {2.0f, 3.0f, 0.0f, false, false, true, true, false},
        // A negative tolerance narrows equality and widens less/more.
        {1.25f, 1.0f, -0.5f, false, false, false, true, true},
        {1.0f, 1.0f, -0.5f, false, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b << " eps " << c.eps);
        EXPECT_EQ(IsEpsilonEqual(c.a, c.b, c.eps), c.equal);
        EXPECT_EQ(IsEpsilonEqualMore(c.a, c.b, c.eps), c.equalMore);
        EXPECT_EQ(IsEpsilonEqualLess(c.a, c.b, c.eps), c.equalLess);
        EXPECT_EQ(IsEpsilonLess(c.a, c.b, c.eps), c.less);
        EXPECT_EQ(IsEpsilonMore(c.a, c.b, c.eps), c.more);
    }
}

TEST(EpsilonCompare, PointComparisonsHoldForBothCoordinates)
{
    const struct {
        vec2 a, b;
        bool equal, equalMore, equalLess;
    } cases[] = {
        {vec2(1.0f, 2.0f), vec2(1.25f, 1.75f), true, true, true},
        {vec2(1.0f, 2.0f), vec2(1.5f, 2.0f), false, false, true}, // x below by more
        {vec2(1.0f, 2.5f), vec2(1.0f, 2.0f), false, true, false}, // y above by more
        {vec2(0.5f, 2.5f), vec2(1.0f, 2.0f), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEpsilonEqual(c.a, c.b, 0.25f), c.equal);
        EXPECT_EQ(IsEpsilonEqualMore(c.a, c.b, 0.25f), c.equalMore);
        EXPECT_EQ(IsEpsilonEqualLess(c.a, c.b, 0.25f), c.equalLess);
    }
}

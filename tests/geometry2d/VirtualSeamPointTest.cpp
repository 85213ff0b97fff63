// Virtual seam point pairs as the lines keep them.
#include "LineTestSupport.h"

#include "geometry2d/VirtualSeamPointPair.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tessaline;
using LineTestSupport::LineBuilder;

namespace {

VirtualSeamPointPair MakePair(Line* a, float alphaA, Line* b, float alphaB)
{
    VirtualSeamPoint first, second;
    first.Create(nullptr, a, alphaA);
    second.Create(nullptr, b, alphaB);
    return VirtualSeamPointPair(first, second);
}

TEST(VirtualSeamPointTest, DuplicatesShareOneEndWithTheSamePartnerLine)
{
    LineBuilder b;
    Line* own = b.Straight({0, 0}, {100, 0});
    Line* partner = b.Straight({0, 50}, {100, 50});
    Line* other = b.Straight({0, 90}, {100, 90});
    VirtualSeamPointPair existing = MakePair(own, 0.25f, partner, 0.5f);
    own->GetVirtualSeamPointPairList().push_back(&existing);
    struct Case {
        VirtualSeamPointPair pair;
        bool duplicate;
    } cases[] = {
        {MakePair(own, 0.25f, partner, 0.9f), true}, // same start, other partner place
        {MakePair(partner, 0.5f, own, 0.7f), true},  // crosswise, same partner place
        {MakePair(own, 0.3f, partner, 0.6f), false}, // both ends elsewhere
        {MakePair(own, 0.25f, other, 0.5f), false},  // another partner line
    };
    for (Case& c : cases)
        EXPECT_EQ(own->IsDuplicatedForVSP(c.pair), c.duplicate)
            << c.pair.GetFirst().GetAlpha() << " " << c.pair.GetSecond().GetAlpha();
}

TEST(VirtualSeamPointTest, PairsSortByTheFirstAlphaAndMiddlesLieOnTheLine)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {100, 0});
    line->SetLengthParam(0.0f, 1.0f);
    VirtualSeamPointPair p1 = MakePair(line, 0.7f, line, 0.0f);
    VirtualSeamPointPair p2 = MakePair(line, 0.2f, line, 0.0f);
    std::vector<VirtualSeamPointPair*> pairs = {&p1, &p2};
    std::sort(pairs.begin(), pairs.end(), comp);
    EXPECT_EQ(pairs.front(), &p2);
    p1.Swap();
    EXPECT_EQ(p1.GetFirst().GetAlpha(), 0.0f);
    EXPECT_EQ(GetMiddlePosition(line, 0.8f, 0.2f), vec2(50, 0));
}

} // namespace

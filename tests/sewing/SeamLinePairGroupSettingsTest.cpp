// A sewing group's settings as the user sees them (fold degrees, bending percent, rubber
// band), the settings copied into its pairs, what it joins, and the stitch lists.
#include "SewingGroupFixtures.h"

#include "sewing/SeamLinePair.h"
#include "sewing/SeamLineStitchPair.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;
using namespace SewingGroupFixtures;

TEST(SeamLinePairGroupSettingsTest, ConversionsForTheUser)
{
    SeamLinePairGroup group;
    struct Degree {
        int degree;
        float sine;
    };
    for (const Degree& d : {Degree{180, 0.0f}, Degree{0, -1.0f}, Degree{360, 1.0f},
                            Degree{270, std::sin(0.25f * 3.1415927f)}}) {
        group.SetRestSineAngleFromDegree(d.degree);
        EXPECT_NEAR(group.GetRestSineAngle(), d.sine, 1e-6f) << d.degree;
        EXPECT_EQ(group.GetRestSineAngleToDegree(), d.degree);
    }
    group.SetBKScaleToPercent(50);
    EXPECT_FLOAT_EQ(group.GetBKScale(), 10.0f);
    EXPECT_EQ(group.GetBKScaleToPercent(), 50);
    EXPECT_TRUE(group.GetRubberBandUse());
    EXPECT_EQ(group.GetRubberBandRatioToPercent(), 100);
    group.SetRubberBandRatioByPropertyToPercent(35);
    EXPECT_FLOAT_EQ(group.GetRubberBandRatio(), 0.35f);
    group.SetRubberBandKByProperty(0.25f);
    EXPECT_FLOAT_EQ(group.GetRubberBandK(), 250000.0f);
    EXPECT_FLOAT_EQ(group.GetRubberBandKToUpdateProperty(), 0.25f);
    group.SetReverseSubLayerDirection(true);
    EXPECT_FALSE(group.GetSubLayerDirection());
    EXPECT_TRUE(group.GetReverseSubLayerDirection());
    group.SetSubLayerFaceByNumber(0);
    EXPECT_EQ(group.GetSubLayerFaceByNumber(), 0);
    EXPECT_EQ(SeamLinePairGroup::GetSubLayerFaceString(),
              QStringList({QStringLiteral("Back"), QStringLiteral("Front")}));
}

TEST(SeamLinePairGroupSettingsTest, SettingsReachEveryPair)
{
    auto first = PatternWithLines({100, 300});
    auto second = PatternWithLines({200}, 500.0f);
    SeamLinePairGroup group;
    AddSide(group, 0, {Stretch(*first, 0), Stretch(*first, 1)});
    AddSide(group, 1, {Stretch(*second, 0)});
    ASSERT_EQ(group.GetSeamLinePairList().size(), 2u);
    group.SetActive(false);
    group.SetShowSeam(true);
    group.SetSewingLineType(0); // pressed: an offset seam on the boundary
    for (SeamLinePair* pair : group.GetSeamLinePairList()) {
        EXPECT_FALSE(pair->IsActivated());
        EXPECT_TRUE(pair->IsOffsetSeam());
    }
    EXPECT_EQ(group.GetSewingLineTypeIndex(), 0);
    // The rest angle reaches the pairs only while the sewing is draped and active.
    group.SetActive(true);
    group.SetRestSineAngle(0.5f);
    EXPECT_FLOAT_EQ(group.GetSeamLinePairList()[0]->GetRestSineAngle(), 0.0f);
    group.SetDraped(true);
    group.SetRestSineAngle(0.5f);
    EXPECT_FLOAT_EQ(group.GetSeamLinePairList()[1]->GetRestSineAngle(), 0.5f);
    group.SetToBeforeSeaming();
    EXPECT_FALSE(group.IsDraped());
}

TEST(SeamLinePairGroupSettingsTest, ConnectedTypeByWhatTheSidesLieOn)
{
    auto patternA = PatternWithLines({100});
    auto patternB = PatternWithLines({100}, 500.0f);
    auto block = PatternWithLines({100}, 900.0f);
    block->SetElementType(ElementType::PatternBlock);
    struct Case {
        Pattern* side0;
        Pattern* side1;
        unsigned type;
        bool blockToPattern, blockToBlock;
    };
    for (const Case& c : {Case{patternA.get(), patternB.get(), 3, false, false},
                          Case{block.get(), patternB.get(), 2, true, false},
                          Case{patternA.get(), block.get(), 2, true, false},
                          Case{block.get(), block.get(), 1, false, true}}) {
        SeamLinePairGroup group;
        AddSide(group, 0, {Stretch(*c.side0, 0, 0.0f, 0.4f)});
        AddSide(group, 1, {Stretch(*c.side1, 0, 0.5f, 0.9f)});
        group.UpdateSeamLinePairGroupType(true);
        EXPECT_EQ(group.GetConnectedType(), c.type);
        EXPECT_EQ(group.IsConnectedPatternBlockToPattern(), c.blockToPattern);
        EXPECT_EQ(group.IsConnectedPatternBlockToPatternBlock(), c.blockToBlock);
        EXPECT_EQ(group.IsBlockRelated(), c.blockToPattern || c.blockToBlock);
        EXPECT_FALSE(group.IsInterPatternBlock());
    }
}

TEST(SeamLinePairGroupSettingsTest, DeletingSelectedStitchesKeepsThemStored)
{
    auto first = PatternWithLines({100});
    auto second = PatternWithLines({100}, 500.0f);
    SeamLinePairGroup group;
    AddSide(group, 0, {Stretch(*first, 0)});
    AddSide(group, 1, {Stretch(*second, 0)});
    auto* kept = new SeamLineStitchPair();
    auto* dropped = new SeamLineStitchPair();
    for (SeamLineStitchPair* pair : {kept, dropped}) {
        pair->SetThickLineType(ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
        pair->Set(&group, 0.2f, 0.6f, false);
        group.InsertThickParametricLineList(pair, ThickParametricLine::THICK_LINE_SEAMLINE_STITCH,
                                            false);
    }
    std::vector<SeamLinePairGroup*> groups;
    std::vector<SeamLineStitchPairList> before;
    group.DeleteSelectedStitch(groups, before);
    EXPECT_TRUE(groups.empty()); // nothing selected: nothing recorded
    EXPECT_EQ(group.GetStitchPairList().size(), 2u);

    dropped->Select();
    EXPECT_TRUE(group.IsSeamLineStitchSelected());
    group.DeleteSelectedStitch(groups, before);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], &group);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].size(), 2u);
    ASSERT_EQ(group.GetStitchPairList().size(), 1u);
    EXPECT_EQ(group.GetStitchPairList()[0], kept);
    // The puckering list is another list.
    SeamLineStitchPairList puckerings;
    group.GetThickParametricLineList(puckerings,
                                     ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING);
    EXPECT_TRUE(puckerings.empty());
}

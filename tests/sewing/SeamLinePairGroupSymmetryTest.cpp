// A sewing on mirrored patterns: its twin, the M:N rule over mirrored shapes, and splitting an
// M:N sewing and its twin into linked 1:1 sewings.
#include "SewingGroupFixtures.h"

#include "core/gl/DefineExternVariables.h"
#include "registry/Library.h"
#include "scene/SymmetryPairVector.h"
#include "sewing/SeamLinePairGroupList.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace SewingGroupFixtures;

class SeamLinePairGroupSymmetryTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        DefineExternVariables::GetInstance()->SetDefaultPalettes();
        for (Pattern* p : {left.get(), right.get()})
            p->SetSymmetricSewing(true);
        left->LinkSymmetry(right.get());
        for (unsigned i = 0; i < 2; ++i) {
            LineAt(*left, i)->SetSymmetry(LineAt(*right, i));
            LineAt(*right, i)->SetSymmetry(LineAt(*left, i));
        }
    }
    void TearDown() override
    {
        SymmetryPairVector removed;
        left->UnlinkSymmetry(removed);
    }
    // Side 0: 100 mm and half of the 300 mm line; side 1: the other half.
    void MakeTwoToOne(SeamLinePairGroup& group, Pattern& on)
    {
        AddSide(group, 0, {Stretch(on, 0), Stretch(on, 1, 0.0f, 0.5f)});
        AddSide(group, 1, {Stretch(on, 1, 0.5f, 1.0f)});
    }

    std::unique_ptr<Pattern> left = PatternWithLines({100, 300});
    std::unique_ptr<Pattern> right = PatternWithLines({100, 300}, 400.0f);
    std::unique_ptr<Pattern> plain = PatternWithLines({100, 300}, 800.0f);
};

TEST_F(SeamLinePairGroupSymmetryTest, TheTwinMirrorsEveryLineOntoTheMirroredPattern)
{
    SeamLinePairGroup group;
    MakeTwoToOne(group, *left);
    ASSERT_TRUE(group.IsSymmetricSewingPossible());
    ASSERT_TRUE(group.IsMtoNPossible());
    std::unique_ptr<SeamLinePairGroup> twin(group.CreateSymmetricSeamLinePairGroup());
    ASSERT_TRUE(twin);
    EXPECT_EQ(group.GetSymmetricGroup(), twin.get());
    EXPECT_EQ(twin->GetSymmetricGroup(), &group);
    EXPECT_EQ(twin->GetColor(), group.GetColor());
    ASSERT_EQ(twin->GetParamLineSize(0), 2u);
    ASSERT_EQ(twin->GetParamLineSize(1), 1u);
    for (unsigned side = 0; side < 2; ++side)
        for (unsigned i = 0; i < twin->GetParamLineSize(side); ++i)
            EXPECT_EQ((*twin)[side][i]->GetShape2D(), right.get());
    EXPECT_TRUE(group.IsSymmetricInfoCorrect());
    // A second twin is not made.
    EXPECT_EQ(group.CreateSymmetricSeamLinePairGroup(), nullptr);
    SymmetryPairVector removed;
    group.UnlinkSymmetry(removed);
    EXPECT_EQ(group.GetSymmetricGroup(), nullptr);
    EXPECT_EQ(twin->GetSymmetricGroup(), nullptr);
}

TEST_F(SeamLinePairGroupSymmetryTest, MtoNOverMirroredShapes)
{
    struct Case {
        const char* name;
        Pattern* side0;
        Pattern* side1;
        bool possible;
    };
    for (const Case& c : {Case{"no mirrored shape", plain.get(), plain.get(), true},
                          Case{"all mirrored, none crossing", left.get(), left.get(), true},
                          Case{"mixed", left.get(), plain.get(), false},
                          Case{"sewn to the mirror", left.get(), right.get(), false}}) {
        SeamLinePairGroup group;
        AddSide(group, 0, {Stretch(*c.side0, 0), Stretch(*c.side0, 1, 0.0f, 0.5f)});
        AddSide(group, 1, {Stretch(*c.side1, 1, 0.5f, 1.0f)});
        EXPECT_EQ(group.IsMtoNPossible(), c.possible) << c.name;
    }
}

TEST_F(SeamLinePairGroupSymmetryTest, SplittingGivesLinkedOneToOneSewings)
{
    SeamLinePairGroup group;
    MakeTwoToOne(group, *left);
    std::unique_ptr<SeamLinePairGroup> twin(group.CreateSymmetricSeamLinePairGroup());
    ASSERT_TRUE(twin);
    const size_t pairs = group.GetSeamLinePairList().size();
    ASSERT_EQ(pairs, 2u);
    SeamLinePairGroupList out(true);
    group.SplitTo1to1Sewing(out, true);
    ASSERT_EQ(out.size(), pairs);
    std::vector<std::unique_ptr<SeamLinePairGroup>> twins;
    for (SeamLinePairGroup* piece : out) {
        EXPECT_TRUE(piece->IsOneToOne());
        SeamLinePairGroup* mirror = piece->GetSymmetricGroup();
        ASSERT_NE(mirror, nullptr);
        twins.emplace_back(mirror);
        EXPECT_EQ(mirror->GetColor(), piece->GetColor());
        EXPECT_EQ(mirror->GetSymmetricGroup(), piece);
        EXPECT_EQ(mirror->operator[](0)[0]->GetShape2D(), right.get());
        EXPECT_EQ(piece->operator[](0)[0]->GetShape2D(), left.get());
    }
    EXPECT_NE(out[0]->GetColor(), out[1]->GetColor());
    SymmetryPairVector removed;
    for (SeamLinePairGroup* piece : out)
        piece->UnlinkSymmetry(removed);
    group.UnlinkSymmetry(removed);
}

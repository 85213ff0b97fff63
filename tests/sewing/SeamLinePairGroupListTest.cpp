// The garment's list of sewings: adding keeps impossible M:N sewings out by their 1:1
// pieces, a group is added once, colours outside the palette are repaired by position, and
// the list-wide questions on an empty list.
#include "SewingGroupFixtures.h"

#include "core/gl/DefineExternVariables.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroupList.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace SewingGroupFixtures;

namespace {

const vec3& PaletteColour(unsigned k)
{
    return DefineExternVariables::GetInstance()->m_SewingColors[k % 23];
}

} // namespace

// The sewing palette as a started registry has it.
class SeamLinePairGroupListTest : public ::testing::Test {
  protected:
    void SetUp() override { DefineExternVariables::GetInstance()->SetDefaultPalettes(); }
};

TEST_F(SeamLinePairGroupListTest, AGroupIsAddedOnceAndRegistered)
{
    auto first = PatternWithLines({100});
    auto second = PatternWithLines({100}, 500.0f);
    auto* group = new SeamLinePairGroup();
    AddSide(*group, 0, {Stretch(*first, 0)});
    AddSide(*group, 1, {Stretch(*second, 0)});
    SeamLinePairGroupList list(false), added(false);
    ASSERT_TRUE(list.AddSeamLineGroup(group, added, true));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(group->GetReferCount(), 1u);
    EXPECT_EQ(group->GetConnectedType(), 3u);
    EXPECT_TRUE(
        Library::GetInstance()->GetRegisteredSeamLinePairGroupList().IsSeamLinePairGroupExist(
            group));
    SeamLinePairGroupList again(false);
    ASSERT_TRUE(list.AddSeamLineGroup(group, again, true));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_TRUE(again.empty());
    EXPECT_NEAR(list.GetLength(), 100.0f, 0.01f);
    list.UpdateIndex();
    EXPECT_EQ(group->GetIndex(), 0u);
    Library::GetInstance()->UnlinkSeamLinePairGroup(group);
}

// A 1:2 sewing that mixes a shape with a mirrored twin and one without cannot stay M:N: it
// is replaced by its two 1:1 pieces, each in the next palette colour.
TEST_F(SeamLinePairGroupListTest, AnImpossibleMtoNSewingIsAddedAsItsPieces)
{
    auto left = PatternWithLines({200});
    auto right = PatternWithLines({200}, 300.0f);
    auto other = PatternWithLines({100, 100}, 600.0f);
    left->SetSymmetry(right.get());
    right->SetSymmetry(left.get());
    auto* group = new SeamLinePairGroup();
    AddSide(*group, 0, {Stretch(*left, 0)});
    AddSide(*group, 1, {Stretch(*other, 0), Stretch(*other, 1)});
    ASSERT_TRUE(group->IsMtoN());
    EXPECT_FALSE(group->IsMtoNPossible());
    SeamLinePairGroupList list(false), added(false);
    ASSERT_TRUE(list.AddSeamLineGroup(group, added, false));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(added.size(), 2u);
    EXPECT_NE(list[0]->GetColor(), list[1]->GetColor());
    for (SeamLinePairGroup* piece : list) {
        EXPECT_TRUE(piece->IsOneToOne());
        ASSERT_EQ(piece->GetSeamLinePairList().size(), 1u);
        EXPECT_NEAR(piece->GetLengthOfParamLine(0, false, false), 100.0f, 0.01f);
        EXPECT_NEAR(piece->GetLengthOfParamLine(1, false, false), 100.0f, 0.01f);
        EXPECT_EQ(piece->GetSeamLinePairList()[0]->GetGroup(), piece);
    }
    for (SeamLinePairGroup* piece : list)
        Library::GetInstance()->UnlinkSeamLinePairGroup(piece);
    left->SetSymmetry(nullptr);
    right->SetSymmetry(nullptr);
}

TEST_F(SeamLinePairGroupListTest, ColoursOutsideThePaletteAreRepairedByPosition)
{
    auto pattern = PatternWithLines({100, 100, 100, 100});
    SeamLinePairGroupList list(true);
    for (unsigned k = 0; k < 3; ++k) {
        auto* group = new SeamLinePairGroup();
        AddSide(*group, 0, {Stretch(*pattern, k)});
        AddSide(*group, 1, {Stretch(*pattern, 3, 0.1f * float(k), 0.1f * float(k) + 0.05f)});
        group->SetColor(PaletteColour(5 + k));
        list.push_back(group);
    }
    list.CheckAndFixSPLGColor();
    for (unsigned k = 0; k < 3; ++k)
        EXPECT_EQ(list[k]->GetColor(), PaletteColour(5 + k)); // all in the palette: kept
    list[1]->SetColor(vec3(0.123f, 0.456f, 0.789f));
    list.CheckAndFixSPLGColor();
    for (unsigned k = 0; k < 3; ++k) {
        EXPECT_EQ(list[k]->GetColor(), PaletteColour(k));
        EXPECT_EQ(list[k]->operator[](0)[0]->GetColor(), PaletteColour(k));
    }
}

TEST_F(SeamLinePairGroupListTest, AnEmptyListAnswersFalse)
{
    SeamLinePairGroupList list(false);
    EXPECT_FALSE(list.GetSyncSpring());
    EXPECT_FALSE(list.IsValidParamLine(false));
    EXPECT_FALSE(list.IsWarned());
    EXPECT_EQ(list.GetLength(), 0.0f);
}

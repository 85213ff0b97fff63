#include "registry/FabricDocumentFixture.h"

#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "core/system/CommonUtility.h"
#include "fabric/ResGarmentData.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/PatternList.h"
#include "registry/SimulationProperties.h"
#include "scene/Transformer3D.h"

#include <gtest/gtest.h>

using Tessaline::Pattern;
using Tessaline::ResGarmentData;

namespace {

class ResGarmentDataTest : public QorTestSupport::FabricDocumentFixture {
  protected:
    Pattern* NewPattern()
    {
        Pattern* pattern = AddPattern(library->GetFabric(0));
        pattern->PlusRefer();
        return pattern;
    }

    static unsigned int Id(const Tessaline::Element* element)
    {
        return ResGarmentData::IdentityOf(element);
    }

    // A preset with one entry per pattern, edge length and thickness as given.
    static void Fill(ResGarmentData& preset, const std::vector<Pattern*>& patterns,
                     const std::vector<float>& edges, const std::vector<float>& thicknesses)
    {
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            preset.SetUIDForOldFIle(Id(patterns[i]));
            preset.SetEdgeLength(Id(patterns[i]), edges[i]);
            preset.SetCollisionThickness(Id(patterns[i]), thicknesses[i]);
        }
    }
};

TEST_F(ResGarmentDataTest, ValueSettersWidenTheRange)
{
    ResGarmentData preset(QStringLiteral("Fine"));
    Fill(preset, {NewPattern(), NewPattern(), NewPattern()}, {10.0f, 4.0f, 7.0f},
         {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(preset.GetMinEdgeLength(), 4.0f);
    EXPECT_EQ(preset.GetMaxEdgeLength(), 10.0f);
    EXPECT_EQ(preset.GetPatternPropertyList().size(), 3u);
}

TEST_F(ResGarmentDataTest, OldFileEntryTakesItsValues)
{
    Pattern* pattern = NewPattern();
    ResGarmentData preset(QStringLiteral("Old"));
    preset.SetUIDForOldFIle(Id(pattern));
    preset.SetEdgeLength(Id(pattern), 12.0f);
    ASSERT_EQ(preset.GetPatternPropertyList().size(), 1u);
    EXPECT_EQ(preset.GetPatternPropertyList()[0].edgeLength, 12.0f);
    EXPECT_EQ(preset.GetPatternPropertyList()[0].collisionThickness, -1.0f);
    EXPECT_EQ(preset.GetMinCollisionThickness(), -1.0f);

    // An identity naming neither a pattern nor an avatar is an internal error.
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_THROW(preset.SetUIDForOldFIle(Id(library->GetFabric(0).get())), std::exception);
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
}

TEST_F(ResGarmentDataTest, ToolTipListsTheRangesAndTheQuality)
{
    ResGarmentData preset(QStringLiteral("Draft"));
    Fill(preset, {NewPattern(), NewPattern()}, {5.0f, 20.0f}, {0.0f, 2.5f});
    Tessaline::SimulationProperties normal;
    normal.SetPresetName(QStringLiteral("Normal"));
    preset.SetSmp(normal);
    const QStringList lines = preset.GetToolTip().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Particle Distance: 5 ~ 20"));
    EXPECT_EQ(lines[1], QStringLiteral("Garment Add'l Thickness-Collision: 0 ~ 2.5"));
    EXPECT_EQ(lines[2], QStringLiteral("Simulation Quality: ") +
                            Tessaline::SimulationProperties::GetSMPItemTranslatedName("Normal"));
}

TEST_F(ResGarmentDataTest, GarmentFormNeedsASurvivingPattern)
{
    Pattern* pattern = NewPattern();
    ResGarmentData preset(QStringLiteral("Gone"));
    Fill(preset, {pattern}, {5.0f}, {1.0f});
    library->UnlinkPattern(pattern);
    TSVariantMap map;
    EXPECT_FALSE(preset.SaveDataToPac(map));
    EXPECT_TRUE(map.isValid("qsName"));
    EXPECT_TRUE(map.isValid("iconData"));
    EXPECT_FALSE(map.isValid("listPatternProperty"));
    EXPECT_FALSE(map.isValid("mapSMP"));
}

TEST_F(ResGarmentDataTest, SavedPositionsFollowDeletedPatterns)
{
    Pattern* a = NewPattern();
    Pattern* b = NewPattern();
    Pattern* c = NewPattern();
    ResGarmentData preset(QStringLiteral("Three"));
    Fill(preset, {a, b, c}, {5.0f, 10.0f, 15.0f}, {0.5f, 1.0f, 1.5f});
    library->UnlinkPattern(b);
    TSVariantMap map;
    ASSERT_TRUE(preset.SaveDataToPac(map));
    TSVariantList rows;
    ASSERT_TRUE(map.toList("listPatternProperty", rows));
    ASSERT_EQ(rows.size(), 2u);
    unsigned int index = 9;
    ASSERT_TRUE(rows[1].toMap().toUInt("uiPatternIndex", index));
    EXPECT_EQ(index, 1u);
    // The ranges are written as held.
    float maximum = 0.0f;
    ASSERT_TRUE(map.toFloat("fMaxEdgeLength", maximum));
    EXPECT_EQ(maximum, 15.0f);

    // Read against the garment's new pattern list, in its order.
    Tessaline::PatternList patterns(false);
    patterns.push_back(a);
    patterns.push_back(c);
    ResGarmentData read{QString()};
    read.LoadDataFromPac(map, patterns);
    EXPECT_EQ(read.GetName(), QStringLiteral("Three"));
    ASSERT_EQ(read.GetPatternPropertyList().size(), 2u);
    EXPECT_EQ(read.GetPatternPropertyList()[0].patternId, Id(a));
    EXPECT_EQ(read.GetPatternPropertyList()[1].patternId, Id(c));
    EXPECT_EQ(read.GetPatternPropertyList()[1].edgeLength, 15.0f);
    EXPECT_EQ(read.GetPatternPropertyList()[1].collisionThickness, 1.5f);
    EXPECT_EQ(read.GetMinEdgeLength(), 5.0f);

    // A position outside the list makes no entry.
    Tessaline::PatternList shorter(false);
    shorter.push_back(a);
    read.LoadPatternProperty(map, shorter);
    EXPECT_EQ(read.GetPatternPropertyList().size(), 1u);
}

TEST_F(ResGarmentDataTest, OnlyTheProjectFormHoldsAvatarsAndTheIconRoundTrips)
{
    Tessaline::Avatar* holder = library->GetAvatar();
    ASSERT_NE(holder, nullptr);
    Tessaline::Transformer3D* const previousRoot = holder->GetRoot();
    Tessaline::Transformer3D root;
    Tessaline::AvatarRoot avatar;
    root.AddChild(&avatar);
    holder->SetRoot(&root);

    Pattern* pattern = NewPattern();
    ResGarmentData preset(QStringLiteral("Both"));
    Fill(preset, {pattern}, {5.0f}, {1.0f});
    preset.SetUIDForOldFIle(Id(&avatar));
    preset.SetSkinOffset(Id(&avatar), 3.0f);
    TSVariantMap garment;
    ASSERT_TRUE(preset.SaveDataToPac(garment));
    EXPECT_FALSE(garment.isValid("listAvatarProperty"));
    TSVariantMap project;
    ASSERT_TRUE(preset.SaveDataToProj(project));
    EXPECT_TRUE(project.isValid("listAvatarProperty"));

    Tessaline::PatternList patterns(false);
    patterns.push_back(pattern);
    ResGarmentData read{QString()};
    read.LoadDataFromProj(project, patterns, {&avatar});
    ASSERT_EQ(read.GetAvatarPropertyList().size(), 1u);
    EXPECT_EQ(read.GetAvatarPropertyList()[0].avatarId, Id(&avatar));
    EXPECT_EQ(read.GetAvatarPropertyList()[0].skinOffset, 3.0f);
    EXPECT_EQ(read.GetMaxSkinOffset(), 3.0f);
    EXPECT_TRUE(read.GetToolTip().contains(QStringLiteral("Avatar Skin Offset: 3 ~ 3")));

    holder->SetRoot(previousRoot);
    avatar.Detach();
}

TEST_F(ResGarmentDataTest, ClearDataKeepsNameAndSimulationProperties)
{
    ResGarmentData preset(QStringLiteral("Kept"));
    Fill(preset, {NewPattern()}, {5.0f}, {1.0f});
    Tessaline::SimulationProperties fast;
    fast.SetPresetName(QStringLiteral("Fast"));
    preset.SetSmp(fast);
    preset.ClearData();
    EXPECT_EQ(preset.GetName(), QStringLiteral("Kept"));
    EXPECT_EQ(preset.GetSimulationProperties().GetPresetName(), QStringLiteral("Fast"));
    EXPECT_TRUE(preset.GetPatternPropertyList().empty());
    EXPECT_EQ(preset.GetMinEdgeLength(), -1.0f);
    EXPECT_EQ(preset.GetMaxEdgeLength(), -1.0f);
    EXPECT_TRUE(preset.GetIcon().isNull());
}

TEST_F(ResGarmentDataTest, OldFilePresetsAreAddedOnce)
{
    ResGarmentData* last = library->GetAddedResGarmentDataFromOldFile(false);
    ResGarmentData* before = library->GetAddedResGarmentDataFromOldFile(true);
    ASSERT_EQ(library->GetResGarmentDataList().size(), 2u);
    EXPECT_NE(last, before);
    EXPECT_EQ(library->GetAddedResGarmentDataFromOldFile(false), last);
    EXPECT_EQ(before->GetName(), QStringLiteral("Custom_1"));
    EXPECT_EQ(last->GetName(), QStringLiteral("Custom_2"));
    library->ClearResGarmentDataList();
    EXPECT_TRUE(library->GetResGarmentDataList().empty());
}

} // namespace

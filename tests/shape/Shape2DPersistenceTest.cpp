// The shape's garment-file record: its own values, identity, transform and graded points.
#include "ShapeTestSupport.h"

#include "geometry2d/CombinationGID.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using ShapeTestSupport::Square;

TEST(Shape2DPersistenceTest, RecordRoundTripsThroughTheFileCodec)
{
    std::vector<std::vector<vec2>> grading = {
        {{0, 0}, {-1, -1}}, {{10, 0}, {11, -1}}, {{10, 10}, {11, 11}}, {{0, 10}, {-1, 11}}};
    Shape2D shape(Square(10), {0, 0, 0, 0}, nullptr, true, true, true, grading);
    shape.SetGID(CombinationGID(QStringLiteral("/tmp/a.dxf"), 7, 0, false, false));
    shape.SetRenderFolded(false);
    shape.SetInnerBKScale(2.5f);
    shape.SetInnerRestSineAngle(0.25f);

    TSVariantMap map;
    shape.SavePac(map);
    uint32_t count = 99;
    EXPECT_TRUE(map.toUInt("uiCount", count));
    EXPECT_EQ(count, 0u);
    std::vector<char> bytes;
    ASSERT_TRUE(map.writeToMemory(bytes));
    TSVariantMap read;
    ASSERT_TRUE(read.readFromMemory(bytes));

    Pattern pattern;
    Shape2D loaded;
    loaded.LoadPac(read, 1, &pattern, 0);
    EXPECT_EQ(loaded.GetParentPattern(), &pattern);
    EXPECT_TRUE(loaded.IsHole());
    EXPECT_FALSE(loaded.GetRenderFolded());
    EXPECT_FLOAT_EQ(loaded.GetInnerBKScale(), 2.5f);
    EXPECT_FLOAT_EQ(loaded.GetInnerRestSineAngle(), 0.25f);
    EXPECT_EQ(loaded.GetGID(), shape.GetGID());
    EXPECT_FALSE(loaded.GetGID().IsMakeFromQOR3D());
    EXPECT_EQ(loaded.GetTranslation(), vec2(5, 5));
    ASSERT_EQ(loaded.GetPointList().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(loaded.GetPointList()[i]->GetPosition(), shape.GetPointList()[i]->GetPosition());
        EXPECT_EQ(loaded.GetPointList()[i]->GetGradingPositionList(),
                  shape.GetPointList()[i]->GetGradingPositionList());
    }
    EXPECT_TRUE(loaded.GetOwnedPointList().IsIncluded(loaded.GetPointList()[3]));
}

TEST(Shape2DPersistenceTest, IdentityIsHandedOutOnSaveAndAbsentKeysKeepDefaults)
{
    Shape2D shape(Square(10), nullptr, true, false, false);
    ASSERT_EQ(shape.GetGID().GetPatternGID(), 0u);
    TSVariantMap map;
    shape.SavePac(map);
    TSVariantMap gid;
    ASSERT_TRUE(map.toMap("mapGID", gid));
    uint32_t patternGID = 0;
    ASSERT_TRUE(gid.toUInt("uiPatternGID", patternGID));
    EXPECT_NE(patternGID, 0u);
    EXPECT_EQ(shape.GetGID().GetPatternGID(), patternGID);
    EXPECT_FALSE(map.isValid("uiCommentIndex"));

    Shape2D empty;
    empty.LoadPac(TSVariantMap(), 1, nullptr, 0);
    EXPECT_TRUE(empty.GetRenderFolded());
    EXPECT_FLOAT_EQ(empty.GetInnerBKScale(), 1.0f);
    EXPECT_TRUE(empty.GetPointList().empty());

    TSVariantMap wings;
    wings.addKeyVal("arrBWIndex", TSVariantArray(std::vector<uint32_t>{1, 2}));
    empty.LoadPac(wings, 1, nullptr, 10);
    EXPECT_EQ(empty.GetBendingWingIndexList(), (std::vector<unsigned>{11, 12}));
}

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TSVariantList, KeepsOrderAndAnswersInvalidPastTheEnd)
{
    TSVariantList list;
    list.appendVal(1);
    list.appendVal(std::string("two"));
    list.appendVal(TSVariant());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].toInt(), 1);
    EXPECT_EQ(list[1].toString(), "two");
    EXPECT_FALSE(list[2].isValid());
    EXPECT_FALSE(list[3].isValid());
    EXPECT_FALSE(list.getVal(1000).isValid());
    int walked = 0;
    for (const TSVariant& value : list)
        walked += value.isValid() ? 1 : 0;
    EXPECT_EQ(walked, 2);
}

TEST(TSVariantArray, FirstAppendFixesTheElementKind)
{
    TSVariantArray array;
    EXPECT_EQ(array.elementType(), TSVariant::Invalid);
    EXPECT_TRUE(array.appendVal(-1));
    EXPECT_FALSE(array.appendVal(2u));
    EXPECT_FALSE(array.appendVal(2.0f));
    EXPECT_FALSE(array.appendVal(vec2(1, 2)));
    EXPECT_TRUE(array.appendVal(5));
    EXPECT_EQ(array.elementType(), TSVariant::Int);
    ASSERT_EQ(array.size(), 2u);

    int32_t value = 0;
    EXPECT_TRUE(array.toInt(0, value));
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(array.toInt(2, value)); // past the end
    EXPECT_EQ(value, -1);
    uint32_t other = 7;
    EXPECT_FALSE(array.toUInt(0, other)); // another kind
    EXPECT_EQ(other, 7u);

    TSVariantArray typed(TSVariant::Vec2);
    EXPECT_FALSE(typed.appendVal(1.0f));
    EXPECT_TRUE(typed.appendVal(vec2(3, 4)));
    vec2 point;
    EXPECT_TRUE(typed.toVec2(0, point));
    EXPECT_EQ(point, vec2(3, 4));
}

TEST(TSVariantArray, BulkFormsCopyWholeArraysInAndOut)
{
    const std::vector<vec2> points{{1, 2}, {3, 4}, {-5, 6}};
    const TSVariantArray fromVector(points);
    const TSVariantArray fromPointer(points.data(), points.size());
    EXPECT_EQ(fromVector, fromPointer);
    ASSERT_EQ(fromVector.size(), 3u);

    std::vector<vec2> back;
    EXPECT_TRUE(fromVector.toVector(back));
    EXPECT_EQ(back, points);
    std::vector<float> wrongKind{9.0f};
    EXPECT_FALSE(fromVector.toVector(wrongKind));
    EXPECT_EQ(wrongKind, std::vector<float>{9.0f});

    // Into a caller buffer: exact fit, larger buffer (zeroed tail), too small (refused).
    vec2 buffer[4] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
    EXPECT_FALSE(fromVector.copyTo(buffer, 2));
    EXPECT_EQ(buffer[0], vec2(9, 9));
    EXPECT_TRUE(fromVector.copyTo(buffer, 4));
    EXPECT_EQ(buffer[2], vec2(-5, 6));
    EXPECT_EQ(buffer[3], vec2(0, 0));

    const std::vector<uint32_t> indices{0, 1, 4294967295u};
    std::vector<uint32_t> indicesBack;
    EXPECT_TRUE(TSVariantArray(indices).toVector(indicesBack));
    EXPECT_EQ(indicesBack, indices);
}

TEST(TSVariantArray, AnArrayWithoutKindReadsAsEmptyOfAnyKind)
{
    const TSVariantArray empty;
    std::vector<float> floats{1.0f};
    EXPECT_TRUE(empty.toVector(floats));
    EXPECT_TRUE(floats.empty());
    uint32_t buffer[2] = {7, 7};
    EXPECT_TRUE(empty.copyTo(buffer, 2));
    EXPECT_EQ(buffer[1], 0u);
    EXPECT_EQ(empty.size(), 0u);
}

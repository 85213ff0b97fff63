#include "scene/ModelParameter.h"

#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <cstdint>

using Tessaline::ModelParameter;

TEST(ModelParameterTest, FreshObjectSavesTheUnchangedImport)
{
    ModelParameter parameter;
    TSVariantMap map;
    parameter.Save(map);
    EXPECT_EQ(map.size(), 8u);
    float scale = 0.0f;
    bool flag = true;
    int32_t axis = -1;
    ASSERT_TRUE(map.toFloat("fScale", scale));
    EXPECT_EQ(scale, 1.0f);
    ASSERT_TRUE(map.toBool("bAutoScale", flag));
    EXPECT_FALSE(flag);
    const struct {
        const char* key;
        int32_t value;
    } axes[] = {{"iToX", 0}, {"iToY", 1}, {"iToZ", 2}};
    for (const auto& c : axes) {
        ASSERT_TRUE(map.toInt(c.key, axis)) << c.key;
        EXPECT_EQ(axis, c.value) << c.key;
    }
    for (const char* key : {"bInvertX", "bInvertY", "bInvertZ"}) {
        flag = true;
        ASSERT_TRUE(map.toBool(key, flag)) << key;
        EXPECT_FALSE(flag) << key;
    }
}

TEST(ModelParameterTest, RoundTripKeepsEveryFieldIncludingOutOfRangeAxes)
{
    ModelParameter source;
    source.SetScale(25.4f);
    source.SetAutoScale(true);
    source.SetToX(2);
    source.SetToY(5);
    source.SetToZ(0);
    source.SetInvertX(true);
    source.SetInvertZ(true);
    TSVariantMap map;
    source.Save(map);

    ModelParameter loaded;
    loaded.Load(map, 0);
    EXPECT_EQ(loaded.GetScale(), 25.4f);
    EXPECT_TRUE(loaded.GetAutoScale());
    EXPECT_EQ(loaded.GetToX(), 2);
    EXPECT_EQ(loaded.GetToY(), 5);
    EXPECT_EQ(loaded.GetToZ(), 0);
    EXPECT_TRUE(loaded.GetInvertX());
    EXPECT_FALSE(loaded.GetInvertY());
    EXPECT_TRUE(loaded.GetInvertZ());
}

TEST(ModelParameterTest, MissingKeyKeepsCurrentValue)
{
    ModelParameter source;
    source.SetToY(0);
    TSVariantMap map;
    source.Save(map);
    ASSERT_TRUE(map.remove("iToZ"));

    ModelParameter loaded;
    loaded.SetToZ(7);
    loaded.Load(map, 3);
    EXPECT_EQ(loaded.GetToZ(), 7);
    EXPECT_EQ(loaded.GetToY(), 0);
}

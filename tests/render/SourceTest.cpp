#include "RenderTestSupport.h"

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "render/Source.h"

#include <gtest/gtest.h>

using Tessaline::Source;

namespace {

struct SourceTest : RenderTestSupport::InternalCheckTest {};

TEST_F(SourceTest, FreshSourceSavesZerosAndNoArray)
{
    Source source;
    TSVariantMap map;
    source.Save(map);
    int type = -1, purpose = -1;
    unsigned int count = 99;
    EXPECT_TRUE(map.toInt("enType", type));
    EXPECT_TRUE(map.toInt("enPurpose", purpose));
    EXPECT_TRUE(map.toUInt("uiCount", count));
    EXPECT_EQ(type, 0);
    EXPECT_EQ(purpose, 0);
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(map.isValid("baArray"));
}

TEST_F(SourceTest, Vec3SourceRoundTripsItsBytes)
{
    Source source(Source::TYPE_VEC3, Source::PURPOSE_SECOND_TEXCOORD, 2,
                  new vec3[2]{{1, 2, 3}, {4, 5, 6}});
    TSVariantMap map;
    source.Save(map);
    std::vector<char> bytes;
    ASSERT_TRUE(map.toByteArray("baArray", bytes));
    EXPECT_EQ(bytes.size(), 24u);

    Source loaded;
    bool purposeRead = false;
    loaded.Load(map, 0, purposeRead);
    EXPECT_TRUE(purposeRead);
    EXPECT_EQ(loaded.m_Type, Source::TYPE_VEC3);
    EXPECT_EQ(loaded.m_Purpose, Source::PURPOSE_SECOND_TEXCOORD);
    ASSERT_EQ(loaded.m_Count, 2u);
    const auto* values = static_cast<const vec3*>(loaded.m_Data);
    EXPECT_EQ(values[0], vec3(1, 2, 3));
    EXPECT_EQ(values[1], vec3(4, 5, 6));
}

TEST_F(SourceTest, RecordWithoutPurposeOrWithShortArrayLoadsSafely)
{
    TSVariantMap map;
    map.addKeyVal("enType", Source::TYPE_VEC2);
    map.addKeyVal("uiCount", 3u);
    const float stored[2] = {7, 8};
    map.addKeyVal("baArray", TSVariant(reinterpret_cast<const char*>(stored), sizeof(stored)));
    Source loaded;
    bool purposeRead = true;
    loaded.Load(map, 0, purposeRead);
    EXPECT_FALSE(purposeRead);
    EXPECT_EQ(loaded.m_Purpose, Source::PURPOSE_DEFAULT);
    ASSERT_NE(loaded.m_Data, nullptr);
    const auto* values = static_cast<const vec2*>(loaded.m_Data);
    EXPECT_EQ(values[0], vec2(7, 8));
    // The elements the record does not hold are zero.
    EXPECT_EQ(values[1], vec2(0, 0));
    EXPECT_EQ(values[2], vec2(0, 0));
}

TEST_F(SourceTest, RecordOfUnknownTypeOrZeroCountHasNoData)
{
    struct Case {
        int type;
        unsigned int count;
    };
    for (const Case& c : {Case{7, 4}, Case{Source::TYPE_VEC3, 0}, Case{Source::TYPE_NONE, 2}}) {
        TSVariantMap map;
        map.addKeyVal("enType", c.type);
        map.addKeyVal("uiCount", c.count);
        Source loaded;
        bool purposeRead = false;
        loaded.Load(map, 0, purposeRead);
        EXPECT_EQ(loaded.m_Data, nullptr) << c.type << " " << c.count;
        EXPECT_EQ(loaded.m_Count, c.count);
    }
}

TEST_F(SourceTest, ChangeToVec2KeepsTheFirstComponents)
{
    Source vec4Source(Source::TYPE_VEC4, Source::PURPOSE_DEFAULT, 1, new vec4[1]{{1, 2, 3, 4}});
    vec4Source.ChangeToVec2();
    EXPECT_EQ(vec4Source.m_Type, Source::TYPE_VEC2);
    EXPECT_EQ(vec4Source.m_Count, 1u);
    EXPECT_EQ(static_cast<const vec2*>(vec4Source.m_Data)[0], vec2(1, 2));

    Source vec3Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, 2,
                      new vec3[2]{{5, 6, 7}, {8, 9, 10}});
    vec3Source.ChangeToVec2();
    EXPECT_EQ(static_cast<const vec2*>(vec3Source.m_Data)[1], vec2(8, 9));

    Source floats(Source::TYPE_FLOAT, Source::PURPOSE_DEFAULT, 2, new float[2]{3, 4});
    floats.ChangeToVec2();
    EXPECT_EQ(static_cast<const vec2*>(floats.m_Data)[1].x, 4.0f);

    auto* data = new vec2[1]{{11, 12}};
    Source already(Source::TYPE_VEC2, Source::PURPOSE_DEFAULT, 1, data);
    already.ChangeToVec2();
    EXPECT_EQ(already.m_Data, data);
}

TEST_F(SourceTest, ClearTwiceFreesOnceAndKeepsTheDescription)
{
    Source source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, 1, new vec3[1]);
    source.Clear();
    source.Clear();
    EXPECT_EQ(source.m_Data, nullptr);
    EXPECT_EQ(source.m_Type, Source::TYPE_VEC3);
    EXPECT_EQ(source.m_Count, 1u);
}

TEST_F(SourceTest, SetChecksCountAndType)
{
    Source source;
    EXPECT_THROW(source.Set(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, 0, nullptr),
                 std::exception);
    Source positions(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, 1, new vec3[1]);
    const vec2 value(1, 2);
    EXPECT_THROW(positions.Set(1, &value), std::exception);

    Source texCoords(Source::TYPE_VEC2, Source::PURPOSE_DEFAULT, 3, new vec2[3]());
    const vec2 values[2] = {{1, 2}, {3, 4}};
    texCoords.Set(2, values);
    EXPECT_EQ(static_cast<const vec2*>(texCoords.m_Data)[1], vec2(3, 4));
    EXPECT_EQ(static_cast<const vec2*>(texCoords.m_Data)[2], vec2(0, 0));
}

} // namespace

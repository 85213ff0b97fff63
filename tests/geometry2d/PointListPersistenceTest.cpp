// Point list records: the variant list, the legacy sequential record and its checks.
#include "geometry2d/PointList.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include "TempStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>

using namespace Tessaline;
using Geometry2DTestSupport::OpenTempFile;
using Geometry2DTestSupport::TempFile;

namespace {

void FillGraded(PointList& list)
{
    list.push_back(new Point(vec2(0, 0), false, std::vector<vec2>{{0, 0}, {-1, -1}}));
    list.push_back(new Point(vec2(10, 0), false, std::vector<vec2>{{10, 0}, {11, -1}}));
    list.push_back(new Point(vec2(10, 10), false));
}

} // namespace

TEST(PointListPersistenceTest, VariantListRoundTripsAndNonMapsGiveDefaultPoints)
{
    PointList saved(true);
    FillGraded(saved);
    TSVariantList list;
    saved.Save(list);
    list.appendVal(TSVariant(int32_t(7)));

    PointList loaded(true);
    loaded.Load(list, 0, nullptr);
    ASSERT_EQ(loaded.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(loaded[i]->GetPosition(), saved[i]->GetPosition());
        EXPECT_EQ(loaded[i]->GetGradingPositionList(), saved[i]->GetGradingPositionList());
    }
    EXPECT_EQ(loaded[3]->GetPosition(), vec2(0, 0));

    TSVariantList moved;
    for (int i = 0; i < 6; ++i) {
        TSVariantMap map;
        map.addKeyVal("v2Position", vec2(float(i), 5));
        moved.appendVal(TSVariant(std::move(map)));
    }
    loaded.ReplacePB(moved);
    EXPECT_EQ(loaded[3]->GetPosition(), vec2(3, 5));
    EXPECT_EQ(loaded.size(), 4u);
}

TEST(PointListPersistenceTest, LegacyRecordRoundTrips)
{
    PointList saved(true);
    FillGraded(saved);
    TempFile file = OpenTempFile();
    ASSERT_TRUE(saved.Save(file.get()));
    std::rewind(file.get());
    PointList loaded(true);
    ASSERT_TRUE(loaded.Load(file.get(), 300, nullptr));
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(loaded[1]->GetGradingPositionList(), saved[1]->GetGradingPositionList());

    TempFile text = OpenTempFile();
    std::fputs("PointCount: 2\n1 2 3 4 \n", text.get());
    std::rewind(text.get());
    ASSERT_TRUE(loaded.Load(text.get(), 40, nullptr));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]->GetPosition(), vec2(3, 4));
}

TEST(PointListPersistenceTest, LegacyRecordWithMorePointsThanTheStreamIsRefused)
{
    for (const int32_t count : {5, -1}) {
        SCOPED_TRACE(count);
        TempFile file = OpenTempFile();
        std::fwrite(&count, sizeof count, 1, file.get());
        Point(vec2(1, 1), false).Save(file.get());
        std::rewind(file.get());
        PointList loaded(true);
        EXPECT_FALSE(loaded.Load(file.get(), 300, nullptr));
        EXPECT_EQ(loaded.size(), count > 0 ? 1u : 0u);
    }
}

// Grading sizes inserted into and deleted from points and point lists, and list copies.
#include "geometry2d/PointList.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;

TEST(PointListGradingTest, InsertGradingSizeAppendsBeyondTheEndAndInsertsInFront)
{
    Point p(vec2(1, 2), false, std::vector<vec2>{{5, 5}, {6, 6}});
    p.InsertGradingSize(5);
    ASSERT_EQ(p.GetGradingPositionList().size(), 3u);
    EXPECT_EQ(p.GetGradingPositionList()[2], vec2(1, 2));
    p.InsertGradingSize(0);
    ASSERT_EQ(p.GetGradingPositionList().size(), 4u);
    EXPECT_EQ(p.GetGradingPositionList()[0], vec2(1, 2));
    EXPECT_EQ(p.GetGradingPositionList()[1], vec2(5, 5));

    p.DeleteGradingSize(1);
    p.DeleteGradingSize(7);
    p.DeleteGradingSize(-1);
    ASSERT_EQ(p.GetGradingPositionList().size(), 3u);
    EXPECT_EQ(p.GetGradingPositionList()[1], vec2(6, 6));
}

TEST(PointListGradingTest, ListGradingQueriesAndClonesCoverEveryPoint)
{
    PointList owned(true);
    owned.push_back(new Point(vec2(0, 0), false, std::vector<vec2>{{0, 0}, {1, 0}}));
    owned.push_back(new Point(vec2(5, 0), true, std::vector<vec2>{{5, 0}}));

    std::vector<std::pair<Point*, vec2>> sizeOne;
    owned.GetGradingPositions(1, sizeOne);
    ASSERT_EQ(sizeOne.size(), 1u);
    EXPECT_EQ(sizeOne[0].first, owned[0]);
    EXPECT_EQ(sizeOne[0].second, vec2(1, 0));

    std::map<Point*, std::vector<vec2>> all;
    owned.GetAllGradingPositions(all);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(all[owned[1]].size(), 1u);

    PointList selected;
    selected.CreateFromSelected(owned);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], owned[1]);

    PointList clone(true);
    clone.CloningFrom(owned, nullptr);
    ASSERT_EQ(clone.size(), 2u);
    EXPECT_NE(clone[0], owned[0]);
    EXPECT_EQ(clone[0]->GetGradingPositionList(), owned[0]->GetGradingPositionList());
    EXPECT_EQ(clone[1]->GetPosition(), vec2(5, 0));
}

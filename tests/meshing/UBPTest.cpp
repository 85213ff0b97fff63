// Unified boundary points: merging within the tolerance, joins that keep a boundary point
// real, the nearest-point and nearest-span searches, insertion into a segment's entries and
// the neighbours of a point on a segment.
#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

// A pattern outline (a boundary shape) and an inner line shape (not a boundary).
struct Shapes {
    Shapes()
    {
        outline.Shape2D::Create({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, nullptr, true, false,
                                false);
        inner = std::make_unique<Shape2D>(std::vector<vec2>{{10, 10}, {20, 10}, {20, 20}}, nullptr,
                                          false, false, false);
    }
    Pattern outline;
    std::unique_ptr<Shape2D> inner;
};

} // namespace

TEST(UBPTest, AddMergesWithinTheToleranceAndAlwaysAppends)
{
    struct Case {
        const char* name;
        vec2 second;
        bool merged;
    };
    const Case cases[] = {
        {"0.0005 apart", {0.0005f, 0}, true},
        {"exactly the tolerance", {0.001f, 0}, true},
        {"just beyond the tolerance", {0.0011f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UBPList list;
        list.Add({5, 5}, nullptr, nullptr);
        UBP* first = list.Add({0, 0}, nullptr, nullptr);
        UBP* second = list.Add(c.second, nullptr, nullptr);
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(second->IsReal(), !c.merged);
        EXPECT_EQ(second->GetRealUBP(), c.merged ? first : second);
        EXPECT_EQ(second->GetIndex(), c.merged ? 1u : 2u);
        EXPECT_EQ(second->GetRealPosition().x, c.merged ? 0.0f : c.second.x);
        // Its own position stays where it was made.
        EXPECT_EQ(second->GetPosition().x, c.second.x);
    }
}

TEST(UBPTest, ChainedMergesEndAtOneRealPointHoldingTheGroup)
{
    UBP a({0, 0}, nullptr, nullptr);
    UBP b({1, 0}, nullptr, nullptr);
    UBP c({2, 0}, nullptr, nullptr);
    a.SetOnLine(true);
    a.SetImmediateUBP(&b);
    b.SetImmediateUBP(&c);
    EXPECT_EQ(a.GetRealUBP(), &c);
    EXPECT_EQ(c.GetMergedUBPs(), (std::set<UBP*>{&a, &b, &c}));
    EXPECT_TRUE(c.IsOnLine());
    EXPECT_TRUE(c.IsSplited());
    a.SetPosition({7, 7});
    EXPECT_EQ(c.GetPosition().x, 7.0f);
}

TEST(UBPTest, ConnectKeepsTheBoundaryPointRealAndRefusesNeighboursAndTwoBoundaries)
{
    Shapes s;
    UBPList list;
    UBP* o1 = list.Add({0, 0}, &s.outline, nullptr);
    UBP* o2 = list.Add({50, 0}, &s.outline, nullptr);
    UBP* o3 = list.Add({100, 0}, &s.outline, nullptr);
    UBP* i1 = list.Add({10, 10}, s.inner.get(), nullptr);
    UBP* i2 = list.Add({20, 10}, s.inner.get(), nullptr);
    UBP* i3 = list.Add({20, 20}, s.inner.get(), nullptr);
    i1->SetNextUBP(i2);
    i2->SetPrevUBP(i1);
    EXPECT_TRUE(o1->IsBoundary());
    EXPECT_FALSE(i1->IsBoundary());

    EXPECT_FALSE(o1->ConnectUBP(o3));
    EXPECT_TRUE(o3->IsReal());
    EXPECT_FALSE(i1->ConnectUBP(i2)) << "neighbours on one chain";
    EXPECT_TRUE(i2->IsReal());
    EXPECT_TRUE(i1->ConnectUBP(i1));

    // Whichever side the call is made on, the outline point stays real.
    EXPECT_TRUE(i3->ConnectUBP(o2));
    EXPECT_TRUE(o2->IsReal());
    EXPECT_EQ(i3->GetRealUBP(), o2);
    EXPECT_TRUE(o1->ConnectUBP(i1));
    EXPECT_TRUE(o1->IsReal());
    EXPECT_EQ(i1->GetRealUBP(), o1);
    EXPECT_TRUE(i1->IsConnected() && o1->IsConnected());
    EXPECT_TRUE(i1->IsOnLine()) << "on-line spreads over the merge";
}

TEST(UBPTest, ValidityNeedsARealPointAndAnInsideOrOnLinePlace)
{
    UBP real({0, 0}, nullptr, nullptr);
    UBP merged({0, 0}, nullptr, nullptr);
    merged.SetImmediateUBP(&real);
    merged.SetValid(true);
    EXPECT_FALSE(merged.IsValid());
    real.SetValid(true);
    EXPECT_TRUE(real.IsValid());
    real.SetOutSide(true);
    EXPECT_FALSE(real.IsValid());
    real.SetOnLine(true);
    EXPECT_TRUE(real.IsValid());
}

TEST(UBPTest, GetClosestPrefersTheEntriesAndFindsOnlyExactPlacesAtZeroTolerance)
{
    UBPList list;
    UBP* near = list.Add({0, 0}, nullptr, nullptr);
    UBP* far = list.Add({3, 0}, nullptr, nullptr);
    UBPOnSegmentList entries(false);
    UBPOnSegment entry(far, false);
    entries.push_back(&entry);
    UBP* out = nullptr;
    // The entry's point wins although a list point is nearer.
    EXPECT_EQ(list.GetClosest(entries, out, {1, 0}, 5.0f), far);
    EXPECT_EQ(out, far);
    UBPOnSegmentList none(false);
    EXPECT_EQ(list.GetClosest(none, out, {1, 0}, 5.0f), near);
    EXPECT_EQ(list.GetClosest(none, out, {0.0001f, 0}, 0.0f), nullptr);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(list.GetClosest(none, out, {3, 0}, 0.0f), far);
}

TEST(UBPTest, InsertPlacesThePointInTheNearestSpan)
{
    UBPList list;
    UBPOnSegmentList entries;
    for (float x : {0.0f, 10.0f, 20.0f})
        entries.Add(list.Add({x, 0}, nullptr, nullptr), false);
    UBP* point = list.Add({14, 0}, nullptr, nullptr);
    EXPECT_EQ(entries.GetClosestUOSIndex(point, 1, 1), 1u) << "first equal to last";
    EXPECT_EQ(entries.GetClosestUOSIndex(point, 0, 2), 1u);
    EXPECT_EQ(entries.Insert(point, 0, 2), 2u);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[2]->GetUBP(), point);
    EXPECT_TRUE(entries[2]->IsNewAdded());
    EXPECT_TRUE(point->IsSplited());

    int index = -1;
    EXPECT_TRUE(entries.IsDuplicated({19, 1}, index, 0.0f));
    EXPECT_EQ(index, 3);
}

TEST(UBPTest, ComputePreNextTakesTheEntriesAroundThePoint)
{
    Shapes s;
    Segment segment(0.0f, 0.25f, nullptr, true, &s.outline, &s.outline);
    UBPList list;
    UBP* a = list.Add({0, 0}, nullptr, nullptr);
    UBP* b = list.Add({10, 0}, nullptr, nullptr);
    UBP* c = list.Add({20, 0}, nullptr, nullptr);
    for (UBP* p : {a, b, c})
        segment.GetUBPOnSegmentList().Add(p, false);
    UBP* point = list.Add({4, 1}, nullptr, nullptr);
    EXPECT_EQ(point->ComputePreNext(&segment), b);
    EXPECT_EQ(point->GetPrevUBP(), a);
    EXPECT_EQ(point->GetNextUBP(), b);
    EXPECT_EQ(segment.GetUBPOnSegmentList()[2]->GetIndex(), 2u);
}

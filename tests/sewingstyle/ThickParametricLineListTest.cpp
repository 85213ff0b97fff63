// The list of a shape's thick lines of one kind: stacking, selection by kind, snapping a
// new line to the ends of the others, the variant-list records, and the lists a shape
// keeps by kind.
#include "ThickLineTestSupport.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "sewingstyle/ThickParametricLineList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;
using namespace ThickLineTestSupport;

namespace {

using Type = ThickParametricLine::ThickLineType;

// Lines of the kinds, owned by the test, listed in order.
struct Lines {
    explicit Lines(std::initializer_list<int> types)
    {
        for (int type : types) {
            owned.push_back(std::make_unique<ThickParametricLine>(false));
            owned.back()->SetThickLineType(Type(type));
            list.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<ThickParametricLine>> owned;
    ThickParametricLineList list;
};

TEST(ThickParametricLineListTest, StackingNumbersCountDownFromTheFirstLine)
{
    Lines lines({3, 3, 3});
    lines.list.SetOverlappedAll(0);
    std::vector<int> numbers;
    for (ThickParametricLine* line : lines.list) {
        EXPECT_TRUE(line->GetOverlapped());
        numbers.push_back(line->GetOverlappedStackNumber());
    }
    EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
    lines.list.SetOverlappedAll(10);
    EXPECT_EQ(lines.list.front()->GetOverlappedStackNumber(), 13);
    lines.list.UnsetOverlappedAll();
    for (ThickParametricLine* line : lines.list) {
        EXPECT_FALSE(line->GetOverlapped());
        EXPECT_EQ(line->GetOverlappedStackNumber(), 1);
    }
}

TEST(ThickParametricLineListTest, SelectingByKindForceSelectsOnlyThatKind)
{
    struct Case {
        void (ThickParametricLineList::*select)();
        std::vector<bool> selected;
    };
    const Case cases[] = {
        {&ThickParametricLineList::SelectAllDecorStitch, {true, false, false, true}},
        {&ThickParametricLineList::SelectAllHem, {false, true, false, false}},
        {&ThickParametricLineList::SelectAllOuterLinePuckering, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        Lines lines({3, 1, 7, 3});
        lines.list.push_back(nullptr);
        (lines.list.*c.select)();
        std::vector<bool> selected;
        for (auto& line : lines.owned)
            selected.push_back(line->IsSelected());
        EXPECT_EQ(selected, c.selected);
    }
}

TEST(ThickParametricLineListTest, TheVariantListHasAMapPerLineAndSkipsWhatIsNoMap)
{
    auto pattern = MakePattern(SquareCorners(), true);
    ThickParametricLineList empty;
    TSVariantList nothing;
    empty.Save(nothing, true);
    EXPECT_EQ(nothing.size(), 0u);

    Lines lines({3, 1});
    for (auto& line : lines.owned)
        line->Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.1f, 0.9f, true);
    TSVariantList records;
    lines.list.Save(records, true);
    ASSERT_EQ(records.size(), 2u);

    // A list entry that is no map, and a map its line refuses (no such kind).
    TSVariantList mixed;
    mixed.appendVal(records[0]);
    mixed.appendVal(TSVariant(int32_t(5)));
    TSVariantMap refused;
    refused.addKeyVal("enThickLineType", TSVariant(int32_t(99)));
    mixed.appendVal(TSVariant(refused));
    mixed.appendVal(records[1]);

    ThickParametricLineList read;
    EXPECT_FALSE(read.Load(mixed, 300, pattern.get(), true));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->GetThickLineType(), ThickParametricLine::THICK_LINE_STITCH);
    EXPECT_EQ(read[1]->GetThickLineType(), ThickParametricLine::THICK_LINE_HEM);
    EXPECT_FALSE(read.OwnsElements());
    read.DeleteAll(true);

    TSVariantList plain;
    plain.appendVal(TSVariant(int32_t(5)));
    EXPECT_TRUE(read.Load(plain, 300, pattern.get(), true));
    EXPECT_TRUE(read.empty());
}

TEST(ThickParametricLineListTest, ANewLineSnapsItsEndsToTheEndsOfTheListedLines)
{
    auto pattern = MakePattern(SquareCorners(), true);
    Lines lines({3});
    lines.owned[0]->Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.1f, 0.5f,
                           true);
    ThickParametricLine fresh(false);
    fresh.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.52f, 0.08f, true);
    lines.list.MakeMagneticPoint(&fresh, 5.0f);
    EXPECT_FLOAT_EQ(fresh.GetStartRatio(), 0.5f);
    EXPECT_FLOAT_EQ(fresh.GetEndRatio(), 0.1f);

    ThickParametricLine far(false);
    far.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.7f, 0.3f, true);
    lines.list.MakeMagneticPoint(&far, 5.0f);
    EXPECT_FLOAT_EQ(far.GetStartRatio(), 0.7f);
    EXPECT_FLOAT_EQ(far.GetEndRatio(), 0.3f);
}

// A line that tells when it is destroyed.
class CountedLine : public ThickParametricLine {
  public:
    explicit CountedLine(int& destroyed) : ThickParametricLine(false), m_Destroyed(destroyed) {}
    ~CountedLine() override { ++m_Destroyed; }

  private:
    int& m_Destroyed;
};

TEST(ThickParametricLineListTest, AShapeKeepsItsLinesByKindAndFreesTheOwnedOnes)
{
    int destroyed = 0;
    {
        Shape2D shape({{0, 0}, {50, 0}, {50, 50}}, nullptr, true, false, false);
        const int kinds[] = {3, 7, 13, 14};
        for (int kind : kinds) {
            auto* line = new CountedLine(destroyed);
            line->SetThickLineType(Type(kind));
            shape.InsertThickParametricLineList(line, kind);
            shape.AddToOwnedList(line, kind);
            shape.AddToOwnedList(line, kind);
        }
        auto* unlisted = new CountedLine(destroyed);
        shape.InsertThickParametricLineList(unlisted, 5);
        shape.AddToOwnedList(unlisted, 5);
        delete unlisted;
        ASSERT_EQ(destroyed, 1);

        for (int kind : kinds) {
            SCOPED_TRACE(kind);
            ThickParametricLineList out(true);
            shape.GetThickParametricLineList(out, kind);
            EXPECT_FALSE(out.OwnsElements());
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(int(out[0]->GetThickLineType()), kind);
        }
        ThickParametricLineList other;
        other.push_back(nullptr);
        shape.GetThickParametricLineList(other, 5);
        EXPECT_EQ(other.size(), 1u);

        // Taking a line off the current list (as an undoable deletion does) keeps it alive.
        ThickParametricLineList none;
        shape.SetThickParametricLineList(none, 3);
        ThickParametricLineList stitches;
        shape.GetThickParametricLineList(stitches, 3);
        EXPECT_TRUE(stitches.empty());
        EXPECT_EQ(destroyed, 1);
    }
    // Each owned line is deleted once, though it was handed to its owner list twice.
    EXPECT_EQ(destroyed, 5);
}

} // namespace

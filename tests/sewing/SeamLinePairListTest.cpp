// The pairs of one sewing: one-to-many making, picking the seam lines inside a shape, the
// warning flags and the colour repair of old files.
#include "sewingstyle/ParametricLineTestSupport.h"

#include "core/gl/DefineExternVariables.h"
#include "sewing/SeamLinePairList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

// Two 100 mm squares; the "N" side's pieces lie on square b.
struct TwoSquares {
    std::unique_ptr<Pattern> a = MakePattern(SquareCorners(), true);
    std::unique_ptr<Pattern> b = MakePattern(SquareCorners(), true);

    // A pair whose seam line 1 runs on b from line `from` to line `to` (ratio 0 each), with
    // the outline.
    SeamLinePair* PairOnB(unsigned from, unsigned to, const vec3& colour)
    {
        auto* pair = new SeamLinePair;
        pair->GetSeamLine(1).Create(b.get(), colour, LineAt(*b, from), LineAt(*b, to % 4), 0.0f,
                                    0.0f, true);
        pair->SetEditable(true);
        return pair;
    }
};

} // namespace

TEST(SeamLinePairListTest, OneToManyCutsTheLineInTheProportionsOfTheOtherSide)
{
    TwoSquares s;
    SeamLine line; // lines 0 and 1 of a: 200 mm
    line.Create(s.a.get(), vec3(), LineAt(*s.a, 0), LineAt(*s.a, 2), 0.0f, 0.0f, true);
    SeamLinePairList others(true);

    SeamLinePairList one(true);
    one.AddSeamLine(s.PairOnB(0, 1, vec3(1, 0, 0)));
    one.Make1toN(others, &line, false, 0.0f);
    EXPECT_EQ(one[0]->GetSeamLine(0).GetShape2D(), nullptr) << "one pair is left alone";

    for (bool excludeLast : {false, true}) {
        SCOPED_TRACE(excludeLast);
        SeamLinePairList list(true);
        list.AddSeamLine(s.PairOnB(0, 1, vec3(1, 0, 0))); // 100 mm
        list.AddSeamLine(s.PairOnB(1, 4, vec3(0, 1, 0))); // 300 mm
        list.AddSeamLine(s.PairOnB(0, 2, vec3(0, 0, 1))); // 200 mm, last
        list.Make1toN(others, &line, excludeLast, 0.0f);
        // Without the last pair the pieces are 100 : 300; with it 100 : 300 : 200.
        const float total = excludeLast ? 400.0f : 600.0f;
        const SeamLine& first = list[0]->GetSeamLine(0);
        EXPECT_EQ(first.GetConstStartLine(), LineAt(*s.a, 0));
        EXPECT_FLOAT_EQ(first.GetLength(false), 200.0f * 100.0f / total);
        EXPECT_EQ(first.GetColor(), vec3(1, 0, 0));
        EXPECT_FLOAT_EQ(list[1]->GetSeamLine(0).GetLength(false), 200.0f * 300.0f / total);
        const unsigned lastTaken = excludeLast ? 1 : 2;
        EXPECT_FLOAT_EQ(list[lastTaken]->GetSeamLine(0).GetLengthParamEnd(false),
                        line.GetLengthParamEnd(false));
        EXPECT_EQ(list[2]->GetSeamLine(0).GetShape2D() == nullptr, excludeLast);
        EXPECT_FALSE(list.IsWarned());
    }
}

TEST(SeamLinePairListTest, OneToManySnapsInnerCutsAndWarnsOfShortPieces)
{
    TwoSquares s;
    SeamLine line;
    line.Create(s.a.get(), vec3(), LineAt(*s.a, 0), LineAt(*s.a, 2), 0.0f, 0.0f, true);
    // Another sewing ends 10 mm past the proportional cut at 50 mm.
    SeamLinePairList others(true);
    auto* other = new SeamLinePair;
    other->GetSeamLine(0).Create(s.a.get(), vec3(), LineAt(*s.a, 0), LineAt(*s.a, 0), 0.6f, 0.9f,
                                 true);
    others.AddSeamLine(other);

    for (float magnet : {0.0f, 15.0f, 70.0f}) {
        SCOPED_TRACE(magnet);
        SeamLinePairList list(true);
        list.AddSeamLine(s.PairOnB(0, 1, vec3(1, 0, 0)));
        list.AddSeamLine(s.PairOnB(1, 4, vec3(0, 1, 0)));
        list.Make1toN(others, &line, false, magnet);
        const float cut = list[0]->GetSeamLine(0).GetLength(false);
        EXPECT_FLOAT_EQ(cut, magnet == 0.0f ? 50.0f : 60.0f);
        EXPECT_FLOAT_EQ(list[1]->GetSeamLine(0).GetLengthParamStart(false),
                        list[0]->GetSeamLine(0).GetLengthParamEnd(false));
        EXPECT_EQ(list.IsWarned(), magnet > cut);
        EXPECT_EQ(list[0]->GetSeamLine(1).GetWarning(), magnet > cut);
    }
}

TEST(SeamLinePairListTest, PickingInAShapeTakesShownUserPairsOnly)
{
    TwoSquares s;
    // a covers the square; pairs with both sides on a, or one side on b moved away.
    s.b->SetTranslation(vec2(500, 0));
    SeamLinePairList list(true);
    const auto pair = [&](Pattern* second) {
        auto* p = new SeamLinePair;
        p->GetSeamLine(0).Create(s.a.get(), vec3(), LineAt(*s.a, 0), LineAt(*s.a, 0), 0.25f, 0.75f,
                                 true);
        p->GetSeamLine(1).Create(second, vec3(), LineAt(*second, 1), LineAt(*second, 1), 0.25f,
                                 0.75f, true);
        p->SetEditable(true);
        list.AddSeamLine(p);
        return p;
    };
    pair(s.a.get());
    pair(s.b.get());
    pair(s.a.get())->Hide();
    pair(s.a.get())->SetEditable(false);

    // The shape a little larger than a, so that lines on a's outline lie inside it.
    auto probe = MakePattern({{-1, -1}, {101, -1}, {101, 101}, {-1, 101}}, true);
    std::vector<ParametricLine*> out;
    EXPECT_TRUE(list.GetPickedSeamLineListInShape(probe.get(), out, false));
    EXPECT_EQ(out,
              (std::vector<ParametricLine*>{&list[0]->GetSeamLine(0), &list[1]->GetSeamLine(0)}));
    out.clear();
    EXPECT_TRUE(list.GetPickedSeamLineListInShape(probe.get(), out, true));
    EXPECT_EQ(out,
              (std::vector<ParametricLine*>{&list[0]->GetSeamLine(0), &list[0]->GetSeamLine(1)}));
    out.clear();
    EXPECT_FALSE(list.GetPickedSeamLineListInShape(nullptr, out, true));
}

TEST(SeamLinePairListTest, ValidityWarningsAndColourRepair)
{
    SeamLinePairList empty(true);
    EXPECT_FALSE(empty.IsValid(false));

    TwoSquares s;
    DefineExternVariables::GetInstance()->SetDefaultPalettes();
    const vec3* palette = DefineExternVariables::GetInstance()->m_SewingColors;
    ASSERT_NE(palette[3], palette[7]);
    SeamLinePairList list(true);
    list.AddSeamLine(s.PairOnB(0, 1, palette[3]));
    list.AddSeamLine(s.PairOnB(1, 2, palette[7]));
    for (SeamLinePair* pair : list)
        pair->GetSeamLine(0).SetColor(pair->GetSeamLine(1).GetColor());
    list.CheckAndFixSeamLineColor();
    EXPECT_EQ(list[0]->GetSeamLine(0).GetColor(), palette[3]);
    EXPECT_EQ(list[1]->GetSeamLine(0).GetColor(), palette[7]);

    const vec3 foreign(0.123f, 0.456f, 0.789f);
    list[1]->GetSeamLine(0).SetColor(foreign);
    list[1]->GetSeamLine(1).SetColor(foreign);
    list.CheckAndFixSeamLineColor();
    for (SeamLinePair* pair : list) {
        const vec3 colour = pair->GetSeamLine(0).GetColor();
        EXPECT_NE(std::find(palette, palette + DefineExternVariables::kSewingColorCount, colour),
                  palette + DefineExternVariables::kSewingColorCount);
        EXPECT_EQ(pair->GetSeamLine(1).GetColor(), colour);
    }

    list.SetWarning(true);
    EXPECT_TRUE(list.IsWarned());
    list.SetWarning(false);
    EXPECT_FALSE(list.IsWarned());
    list.UpdateIndex();
    EXPECT_EQ(list[1]->GetIndex(), 1u);
}

TEST(SeamLinePairListTest, MagneticSeamPointsSnapOntoEarlierEndsOnTheSameOutline)
{
    TwoSquares s;
    SeamLinePairList list(true);
    // Pair 0's seam line 0 ends at 60 mm on a's first line; pair 1's starts 4 mm past it.
    auto* first = s.PairOnB(1, 2, vec3());
    first->GetSeamLine(0).Create(s.a.get(), vec3(), LineAt(*s.a, 0), LineAt(*s.a, 0), 0.2f, 0.6f,
                                 true);
    auto* second = s.PairOnB(2, 3, vec3());
    second->GetSeamLine(0).Create(s.a.get(), vec3(), LineAt(*s.a, 0), LineAt(*s.a, 0), 0.64f, 0.9f,
                                  true);
    list.AddSeamLine(first);
    list.AddSeamLine(second);
    for (float magnet : {3.0f, 5.0f}) {
        second->GetSeamLine(0).SetStartRatio(0.64f);
        list.MakeMagneticSeamPoint(magnet);
        EXPECT_FLOAT_EQ(second->GetSeamLine(0).GetStartRatio(), magnet > 4.0f ? 0.6f : 0.64f)
            << magnet;
    }
    // One seam line against all others: the same snap.
    second->GetSeamLine(0).SetStartRatio(0.63f);
    list.MakeMagneticSeamPoint(&second->GetSeamLine(0), 5.0f);
    EXPECT_FLOAT_EQ(second->GetSeamLine(0).GetStartRatio(), 0.6f);
    EXPECT_FLOAT_EQ(second->GetSeamLine(0).GetEndRatio(), 0.9f);
}

TEST(SeamLinePairListTest, NearestSeamLine1EndTellsWhetherItIsAStart)
{
    TwoSquares s;
    SeamLinePairList list(true);
    list.AddSeamLine(s.PairOnB(1, 2, vec3())); // seam line 1 from 100 to 200 mm on b
    list.AddSeamLine(s.PairOnB(3, 0, vec3())); // the last pair is not asked
    struct Case {
        float from; // ratios on b's lines 0 and 2
        float to;
        bool nearStart;
    };
    for (const Case& c : {Case{0.9f, 0.5f, true}, Case{0.5f, 0.1f, false}}) {
        SeamLine line;
        line.Create(s.b.get(), vec3(), LineAt(*s.b, 0), LineAt(*s.b, 2), c.from, c.to, true);
        EXPECT_EQ(list.IsNearSeamLine1Start(&line), c.nearStart) << c.from;
    }
    SeamLinePairList one(true);
    one.AddSeamLine(s.PairOnB(1, 2, vec3()));
    SeamLine line;
    line.Create(s.b.get(), vec3(), LineAt(*s.b, 0), LineAt(*s.b, 0), 0.9f, 1.0f, true);
    EXPECT_FALSE(one.IsNearSeamLine1Start(&line));

    // Drag box: only a pair with both sides inside, or the first side inside.
    std::vector<ParametricLine*> out;
    EXPECT_TRUE(list.GetPickedSeamLineListInDragBox(vec2(120, -10), vec2(90, 110), out, false));
    EXPECT_EQ(out, (std::vector<ParametricLine*>{&list[0]->GetSeamLine(1)}));
    out.clear();
    EXPECT_FALSE(list.GetPickedSeamLineListInDragBox(vec2(120, -10), vec2(90, 110), out, true));
}

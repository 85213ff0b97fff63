// Memos, kinds and the small tests a pattern answers, and the deletion of the inner shapes'
// decor stitches and outline puckerings for undo.
#include "annotation/Annotation2D.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Tessaline::Pattern;
using Tessaline::Shape2D;
using Tessaline::Shape2DList;
using Tessaline::ThickParametricLine;
using Tessaline::ThickParametricLineList;

namespace {

constexpr int kStitchKind = ThickParametricLine::THICK_LINE_STITCH;
constexpr int kPuckeringKind = ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING;

struct BindingInnerShape : Shape2D {
    bool IsBindingShape() const override { return true; }
};
struct BindingKindPattern : Pattern {
    bool IsBindingPattern() const override { return true; }
};
struct ZipperTeethKindPattern : Pattern {
    bool IsZipperTeethPattern() const override { return true; }
};

std::vector<ThickParametricLine*> LinesOf(const Shape2D& shape, int kind)
{
    ThickParametricLineList list;
    shape.GetThickParametricLineList(list, kind);
    return std::vector<ThickParametricLine*>(list.begin(), list.end());
}

struct PatternMemosTest : ::testing::Test {
    void SetUp() override
    {
        pattern.Tessaline::Shape2D::Create({{0, 0}, {20, 0}, {20, 10}, {0, 10}}, nullptr, true,
                                           false, false);
    }
    void TearDown() override { Tessaline::Library::DestroyInstance(); }
    // An inner shape of the pattern (the pattern frees it).
    template <typename Shape = Shape2D> Shape* AddInner()
    {
        auto* shape = new Shape;
        pattern.AddInnerShape(shape);
        return shape;
    }
    Pattern pattern;
};

TEST_F(PatternMemosTest, AMemoIsAppendedAsAChildWithItsTextSizesAndType)
{
    pattern.InsertMemo("hem 2 cm", vec2(5, 6), 2, 120, 30, 14);
    pattern.InsertMemo("second", vec2(1, 1), 0, 10, 10, 9);
    ASSERT_EQ(pattern.GetMemoList().size(), 2u);
    Tessaline::Annotation2D* memo = pattern.GetMemoList()[0];
    EXPECT_EQ(memo->GetText(), QString("hem 2 cm"));
    EXPECT_EQ(memo->GetType(), 2);
    EXPECT_EQ(memo->GetWidth(), 120);
    EXPECT_EQ(memo->GetHeight(), 30);
    EXPECT_EQ(memo->GetFontSize(), 14u);
    EXPECT_EQ(memo->GetParent(), &pattern);
    EXPECT_EQ(pattern.GetMemoList()[1]->GetText(), QString("second"));
}

TEST_F(PatternMemosTest, OnlyOrdinaryPiecesAreGarmentPatterns)
{
    Pattern piping;
    piping.SetPipingPattern(true);
    Pattern head;
    head.FabricShape2D::Create(false, false, true, false);
    BindingKindPattern binding;
    ZipperTeethKindPattern zipper;
    struct KindCase {
        const char* what;
        const Pattern* piece;
        bool garment;
    };
    const KindCase cases[] = {{"ordinary", &pattern, true},
                              {"piping", &piping, false},
                              {"button head", &head, false},
                              {"binding", &binding, false},
                              {"zipper teeth", &zipper, false}};
    for (const KindCase& c : cases)
        EXPECT_EQ(c.piece->IsGarmentPattern(), c.garment) << c.what;
}

TEST_F(PatternMemosTest, ABindingInnerShapeAnywhereInTheListIsFound)
{
    EXPECT_FALSE(pattern.HasBindingShape());
    AddInner();
    EXPECT_FALSE(pattern.HasBindingShape());
    AddInner<BindingInnerShape>();
    AddInner();
    EXPECT_TRUE(pattern.HasBindingShape());
}

TEST_F(PatternMemosTest, DeletingTheInnerShapesLinesKeepsThemForUndoInParallelLists)
{
    ThickParametricLine stitchA(false), stitchB(false), puckering(false), own(false);
    Shape2D* first = AddInner();
    Shape2D* second = AddInner();
    first->InsertThickParametricLineList(&stitchA, kStitchKind);
    first->InsertThickParametricLineList(&stitchB, kStitchKind);
    first->InsertThickParametricLineList(&puckering, kPuckeringKind);
    pattern.InsertThickParametricLineList(&own, kStitchKind);

    Shape2DList shapes(false);
    std::vector<ThickParametricLineList> removed;
    pattern.DeleteAllDecorStitchesOnInnerShape(shapes, removed, true);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], first);
    EXPECT_EQ(shapes[1], second);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(std::vector<ThickParametricLine*>(removed[0].begin(), removed[0].end()),
              (std::vector<ThickParametricLine*>{&stitchA, &stitchB}));
    EXPECT_TRUE(removed[1].empty());
    EXPECT_TRUE(LinesOf(*first, kStitchKind).empty());
    // The other kind and the pattern's own lines are not touched.
    EXPECT_EQ(LinesOf(*first, kPuckeringKind), std::vector<ThickParametricLine*>{&puckering});
    EXPECT_EQ(LinesOf(pattern, kStitchKind), std::vector<ThickParametricLine*>{&own});

    pattern.DeleteAllOuterlinePuckerinsOnInnerShape(shapes, removed, false);
    ASSERT_EQ(removed.size(), 4u);
    EXPECT_EQ(std::vector<ThickParametricLine*>(removed[2].begin(), removed[2].end()),
              std::vector<ThickParametricLine*>{&puckering});
    EXPECT_TRUE(LinesOf(*first, kPuckeringKind).empty());
    EXPECT_EQ(shapes.size(), 4u);
}

TEST_F(PatternMemosTest, WithoutInnerShapesTheDeletionsLeaveTheOutputsAsTheyAre)
{
    Shape2DList shapes(false);
    std::vector<ThickParametricLineList> removed(1);
    pattern.DeleteAllDecorStitchesOnInnerShape(shapes, removed, false);
    pattern.DeleteAllOuterlinePuckerinsOnInnerShape(shapes, removed, false);
    EXPECT_TRUE(shapes.empty());
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(PatternMemosTest, APatternGoesWithADeletionThatLeavesTooFewPoints)
{
    // The square has four points: a closed outline keeps at least three.
    struct DeletionCase {
        const char* what;
        std::vector<unsigned> points, lines;
        bool whole;
        bool deleted;
    };
    const DeletionCase cases[] = {
        {"nothing selected", {}, {}, false, false},
        {"one corner", {2}, {}, false, false},
        {"two corners", {0, 2}, {}, false, true},
        {"one line takes both its ends", {}, {1}, false, true},
        {"everything", {}, {}, true, true},
    };
    for (const DeletionCase& c : cases) {
        pattern.Unselect();
        if (c.whole)
            pattern.Select();
        for (unsigned i : c.points)
            pattern.GetPointList()[i]->Select();
        for (unsigned i : c.lines)
            pattern.GetLineList()[i]->Select();
        EXPECT_EQ(pattern.IsToBeDeleted(), c.deleted) << c.what;
    }
}

} // namespace

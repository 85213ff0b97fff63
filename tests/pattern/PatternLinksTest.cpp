// Symmetric and instance links of pattern pieces: the inner shapes are linked by place.

#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Tessaline;

namespace {

Shape2D* NewLinkedInnerShape(const vec2& at)
{
    return new Shape2D(std::vector<vec2>{at, at + vec2(2, 0), at + vec2(2, 2)}, nullptr, true,
                       false, false);
}

void MakeLinkedPiece(Pattern& pattern, float x, int innerShapes)
{
    const std::vector<vec2> points = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
    pattern.Shape2D::Create(points, {0, 0, 0, 0}, nullptr, true, false, false);
    for (int i = 0; i < innerShapes; ++i)
        pattern.AddInnerShape(NewLinkedInnerShape({x + 1 + 3.0f * float(i), 1}));
}

Shape2D* InnerShapeAt(Pattern& pattern, std::size_t i)
{
    return pattern.GetInnerShapes()[i];
}

template <typename T> Symmetry* PartnerOf(T* item)
{
    return item->Symmetry::GetSymmetry();
}

} // namespace

TEST(PatternLinksTest, SymmetryPairsInnerShapesOnlyWhenTheCountsAgree)
{
    struct Case {
        int left;
        int right;
        bool innerLinked;
    };
    const Case cases[] = {{2, 2, true}, {2, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " and " << c.right << " inner shapes");
        Pattern left;
        Pattern right;
        MakeLinkedPiece(left, 0, c.left);
        MakeLinkedPiece(right, 50, c.right);
        left.LinkSymmetry(static_cast<Symmetry*>(&right));

        EXPECT_EQ(LinkedPrimitive::GetSymmetry(&left, false), &right);
        EXPECT_EQ(LinkedPrimitive::GetSymmetry(&right, false), &left);
        EXPECT_EQ(PartnerOf(left.GetLineList()[0]), static_cast<Symmetry*>(right.GetLineList()[0]));
        for (int i = 0; i < c.left; ++i) {
            Symmetry* const expected =
                c.innerLinked ? static_cast<Symmetry*>(InnerShapeAt(right, i)) : nullptr;
            EXPECT_EQ(PartnerOf(InnerShapeAt(left, i)), expected) << i;
        }
        SymmetryPairVector removed;
        left.UnlinkSymmetry(removed);
    }
}

TEST(PatternLinksTest, APartnerThatIsNoPatternLinksOnlyTheOutline)
{
    Pattern piece;
    MakeLinkedPiece(piece, 0, 1);
    Shape2D plain(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true, false,
                  false);
    piece.LinkSymmetry(static_cast<Symmetry*>(&plain));
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(static_cast<Shape2D*>(&piece), false), &plain);
    EXPECT_EQ(PartnerOf(piece.GetLineList()[1]), static_cast<Symmetry*>(plain.GetLineList()[1]));
    EXPECT_EQ(PartnerOf(InnerShapeAt(piece, 0)), nullptr);
    SymmetryPairVector removed;
    piece.UnlinkSymmetry(removed);

    piece.LinkSymmetry(nullptr);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(&piece, false), nullptr);
}

TEST(PatternLinksTest, UnlinkingBreaksTheOutlineAndInnerShapesAndRecordsThem)
{
    Pattern left;
    Pattern right;
    MakeLinkedPiece(left, 0, 2);
    MakeLinkedPiece(right, 50, 2);
    SymmetryPairVector removed;
    EXPECT_EQ(left.UnlinkSymmetry(removed), nullptr);
    EXPECT_TRUE(removed.empty());

    left.LinkSymmetry(static_cast<Symmetry*>(&right));
    EXPECT_EQ(left.UnlinkSymmetry(removed), static_cast<Symmetry*>(&right));
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(&right, false), nullptr);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(PartnerOf(InnerShapeAt(left, i)), nullptr);
        EXPECT_EQ(PartnerOf(InnerShapeAt(right, i)), nullptr);
    }
    const auto recorded = [&](Symmetry* a, Symmetry* b) {
        return std::find(removed.begin(), removed.end(), std::make_pair(a, b)) != removed.end();
    };
    EXPECT_TRUE(recorded(static_cast<Symmetry*>(&left), static_cast<Symmetry*>(&right)));
    EXPECT_TRUE(recorded(InnerShapeAt(left, 1), InnerShapeAt(right, 1)));
    // Outline and inner shapes each with their lines and points.
    EXPECT_GT(removed.size(), 3u);
}

TEST(PatternLinksTest, InstancesShareTheirInnerShapesUntilTheRingIsDissolved)
{
    Pattern a;
    Pattern b;
    Pattern c;
    MakeLinkedPiece(a, 0, 1);
    MakeLinkedPiece(b, 50, 1);
    MakeLinkedPiece(c, 100, 2);
    a.LinkInstance(static_cast<Instance*>(&b));
    a.LinkInstance(static_cast<Instance*>(&c));

    std::vector<Pattern*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(&a, ring);
    EXPECT_EQ(ring.size(), 3u);
    EXPECT_TRUE(InnerShapeAt(a, 0)->IsInstanceExist());
    EXPECT_EQ(InnerShapeAt(a, 0)->GetNextNode<Shape2D>(), InnerShapeAt(b, 0));
    EXPECT_FALSE(InnerShapeAt(c, 0)->IsInstanceExist());

    a.UnlinkInstance(true);
    EXPECT_FALSE(a.IsInstanceExist());
    EXPECT_FALSE(b.IsInstanceExist());
    EXPECT_FALSE(InnerShapeAt(a, 0)->IsInstanceExist());
    EXPECT_FALSE(InnerShapeAt(b, 0)->IsInstanceExist());
}

TEST(PatternLinksTest, InnerShapeIndexIsThePlaceInTheList)
{
    Pattern piece;
    MakeLinkedPiece(piece, 0, 3);
    Shape2D stranger(std::vector<vec2>{{0, 0}, {1, 0}, {1, 1}}, nullptr, true, false, false);
    EXPECT_EQ(piece.GetInnerShapeIndex(InnerShapeAt(piece, 2)), 2u);
    EXPECT_EQ(piece.GetInnerShapeIndex(InnerShapeAt(piece, 0)), 0u);
    EXPECT_EQ(piece.GetInnerShapeIndex(&stranger), 0xFFFFFFFFu);
    EXPECT_EQ(piece.GetInnerShapeIndex(nullptr), 0xFFFFFFFFu);
}

TEST(PatternLinksTest, UnlinkingAlsoBreaksTheDecorativeStitchesOfTheOutline)
{
    Pattern left;
    Pattern right;
    MakeLinkedPiece(left, 0, 0);
    MakeLinkedPiece(right, 50, 0);
    left.LinkSymmetry(static_cast<Symmetry*>(&right));
    const auto addStitch = [](Pattern& piece) {
        auto* stitch = new ThickParametricLine(ThickParametricLine::THICK_LINE_STITCH);
        stitch->Create(&piece, piece.GetLineList()[0], piece.GetLineList()[0], 0.1f, 0.9f, true);
        piece.InsertThickParametricLineList(stitch, 3);
        piece.AddToOwnedList(stitch, 3);
        return stitch;
    };
    ThickParametricLine* const mine = addStitch(left);
    ThickParametricLine* const theirs = addStitch(right);
    mine->LinkSymmetry(theirs);

    SymmetryPairVector removed;
    left.UnlinkSymmetry(removed);
    EXPECT_EQ(mine->Symmetry::GetSymmetry(), nullptr);
    EXPECT_EQ(theirs->Symmetry::GetSymmetry(), nullptr);
    EXPECT_NE(
        std::find(removed.begin(), removed.end(),
                  std::make_pair(static_cast<Symmetry*>(mine), static_cast<Symmetry*>(theirs))),
        removed.end());
}

// Symmetric and instance links of shapes: their lines and points are paired by index, an
// edit of one twin shows mirrored on the other, unlinking records what it broke so that
// undo links it again, and shapes are matched by their chains of line lengths.
#include "ShapeTestSupport.h"

#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "scene/SymmetryPairVector.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tessaline;
using ShapeTestSupport::LinkedShapes;
using ShapeTestSupport::MirrorPlacement;
using ShapeTestSupport::Offset;
using ShapeTestSupport::Rectangle;
using ShapeTestSupport::Square;

namespace {

std::vector<vec2> Rotated90(std::vector<vec2> points)
{
    for (vec2& p : points)
        p = vec2(-p.y, p.x);
    return points;
}

} // namespace

TEST(Shape2DSymmetryTest, LinkingPairsLinesAndPointsOnlyWhereTheCountsAgree)
{
    LinkedShapes shapes;
    Shape2D* left = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* right = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    right->LinkSymmetry(left);
    EXPECT_EQ(left->GetSymmetry(), right);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(right->GetLineList()[i]->GetSymmetry(), left->GetLineList()[i]) << i;
        EXPECT_EQ(left->GetPointList()[i]->GetSymmetry(), right->GetPointList()[i]) << i;
    }

    // Four lines each, but an open outline has five points: the points stay unlinked.
    Shape2D* closed = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* open =
        shapes.Add({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1}}, {0, 0, 0, 0, 0}, false);
    ASSERT_EQ(open->GetLineList().size(), 4u);
    open->LinkSymmetry(closed);
    EXPECT_EQ(open->GetLineList()[2]->GetSymmetry(), closed->GetLineList()[2]);
    for (const Point* p : open->GetPointList())
        EXPECT_EQ(p->GetSymmetry(), nullptr);

    // Instances pair lines and points the same way.
    Shape2D* copy = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    copy->LinkInstance(left);
    EXPECT_EQ(copy->GetLineList()[1]->GetNextInstance(), left->GetLineList()[1]);
    EXPECT_TRUE(copy->GetPointList()[3]->IsInstanceExist());
    copy->UnlinkInstance(false);
    EXPECT_FALSE(copy->IsInstanceExist());
    EXPECT_FALSE(copy->GetLineList()[1]->IsInstanceExist());
    EXPECT_FALSE(copy->GetPointList()[3]->IsInstanceExist());
}

TEST(Shape2DSymmetryTest, EditOfOneTwinIsMirroredOnTheOther)
{
    LinkedShapes shapes;
    Shape2D* left = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* right = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    right->SetMatrix(MirrorPlacement());
    right->LinkSymmetry(left);
    const vec2 before = right->GetLtoW() * right->GetPointList()[1]->GetPosition();
    left->GetPointList()[1]->Translate(vec2(3, 2), true);
    const vec2 after = right->GetLtoW() * right->GetPointList()[1]->GetPosition();
    EXPECT_EQ(left->GetPointList()[1]->GetPosition(), vec2(13, 2));
    EXPECT_FLOAT_EQ(after.x - before.x, -3.0f);
    EXPECT_FLOAT_EQ(after.y - before.y, 2.0f);
}

TEST(Shape2DSymmetryTest, UnlinkRecordsThePairsAndUndoLinksThemAgain)
{
    LinkedShapes shapes;
    Shape2D* left = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* right = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    SymmetryPairVector nothing;
    EXPECT_EQ(left->UnlinkSymmetry(nothing), nullptr);
    EXPECT_TRUE(nothing.empty());

    right->LinkSymmetry(left);
    SymmetryPairVector pairs;
    EXPECT_EQ(left->UnlinkSymmetry(pairs), right);
    EXPECT_EQ(left->GetSymmetry(), nullptr);
    EXPECT_EQ(right->GetSymmetry(), nullptr);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(left->GetLineList()[i]->GetSymmetry(), nullptr);
        EXPECT_EQ(right->GetPointList()[i]->GetSymmetry(), nullptr);
    }
    // The shapes, four lines and four points (the lines record their own parts too).
    EXPECT_GE(pairs.size(), 9u);

    pairs.Link();
    EXPECT_EQ(left->GetSymmetry(), right);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(left->GetLineList()[i]->GetSymmetry(), right->GetLineList()[i]) << i;
        EXPECT_EQ(left->GetPointList()[i]->GetSymmetry(), right->GetPointList()[i]) << i;
    }
}

TEST(Shape2DSymmetryTest, ShapesMatchByTheirChainsOfLineLengths)
{
    struct Case {
        const char* name;
        std::vector<vec2> a, b;
        float tolerance;
        bool match;
        float angle;
    };
    const Case cases[] = {
        {"same rectangle elsewhere", Rectangle(10, 20), Offset(Rectangle(10, 20), {50, 0}), 0.01f,
         true, 0.0f},
        {"rotated 90 degrees", Rectangle(10, 20), Rotated90(Rectangle(10, 20)), 0.01f, true, 90.0f},
        {"drawn the other way round",
         Rectangle(10, 20),
         {{0, 0}, {0, 20}, {10, 20}, {10, 0}},
         0.01f,
         true,
         0.0f},
        {"longer by exactly the tolerance", Rectangle(10, 20), Rectangle(10.5f, 20), 0.5f, true,
         0.0f},
        {"longer by more", Rectangle(10, 20), Rectangle(10.6f, 20), 0.5f, false, 0.0f},
        {"clockwise first shape compares whole millimetres",
         {{0, 0}, {0, 20}, {100.9f, 20}, {100.9f, 0}},
         Rectangle(100, 20),
         0.0f,
         true,
         0.0f},
        {"different line count", Rectangle(10, 20), {{0, 0}, {10, 0}, {5, 20}}, 1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D a(c.a, nullptr, true, false, false);
        Shape2D b(c.b, nullptr, true, false, false);
        std::map<Line*, Line*> lines;
        std::map<Shape2D*, Shape2D*> shapesMap;
        float angle = -1.0f;
        ASSERT_EQ(Shape2D::IsLengthChainIdentical(&a, &b, c.tolerance, lines, shapesMap, angle),
                  c.match);
        if (!c.match) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(angle, -1.0f);
            continue;
        }
        EXPECT_EQ(shapesMap[&b], &a);
        EXPECT_EQ(lines.size(), 4u);
        EXPECT_NEAR(angle, c.angle, 1e-3f);
        // Every line of b is mapped to a line of a of the same length.
        for (const auto& pair : lines)
            EXPECT_NEAR(pair.first->Get2DLength(b.GetLtoW()), pair.second->Get2DLength(a.GetLtoW()),
                        c.tolerance + 1.0f);
    }
}

TEST(Shape2DSymmetryTest, ThickLinesPairByKindOnTwinsAndOnlyAllowancesAndSymbolsOnInstances)
{
    struct Kind {
        int kind;
        bool sharedWithInstances;
    };
    const Kind kinds[] = {{3, false}, {7, false}, {13, true}, {14, true}};
    LinkedShapes shapes;
    Shape2D* left = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* right = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    Shape2D* copy = shapes.Add(Square(10), {0, 0, 0, 0}, true);
    for (Shape2D* shape : {left, right, copy})
        for (const Kind& k : kinds)
            ShapeTestSupport::AddThickLine(*shape, k.kind, 1);
    // A second stitch on the left only: the stitch lists differ in count.
    ShapeTestSupport::AddThickLine(*left, 3, 2);

    right->LinkSymmetry(left);
    copy->LinkInstance(left);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        ThickParametricLine* l = ShapeTestSupport::ThickLinesOf(*left, k.kind)[0];
        ThickParametricLine* r = ShapeTestSupport::ThickLinesOf(*right, k.kind)[0];
        ThickParametricLine* c = ShapeTestSupport::ThickLinesOf(*copy, k.kind)[0];
        // Unequal counts leave that kind unlinked; the other kinds are still paired.
        EXPECT_EQ(r->GetSymmetry(), k.kind == 3 ? nullptr : l);
        EXPECT_EQ(c->IsInstanceExist(), k.sharedWithInstances);
        if (k.sharedWithInstances) {
            EXPECT_EQ(c->GetNextInstance(), l);
        }
    }

    SymmetryPairVector pairs;
    ASSERT_EQ(right->UnlinkSymmetry(pairs), left);
    copy->UnlinkInstance(false);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(ShapeTestSupport::ThickLinesOf(*right, k.kind)[0]->GetSymmetry(), nullptr);
        EXPECT_FALSE(ShapeTestSupport::ThickLinesOf(*copy, k.kind)[0]->IsInstanceExist());
    }
    // Undo of the unlink pairs the thick lines again.
    pairs.Link();
    EXPECT_EQ(ShapeTestSupport::ThickLinesOf(*right, 13)[0]->GetSymmetry(),
              ShapeTestSupport::ThickLinesOf(*left, 13)[0]);
    EXPECT_EQ(ShapeTestSupport::ThickLinesOf(*right, 7)[0]->GetSymmetry(),
              ShapeTestSupport::ThickLinesOf(*left, 7)[0]);
    right->UnlinkSymmetry(pairs);
}

TEST(Shape2DSymmetryTest, SymmetricSewingIsTheParentPatternsFlag)
{
    Pattern pattern;
    Shape2D shape(Square(10), nullptr, true, false, false);
    EXPECT_FALSE(shape.IsSymmetricSewing()) << "no parent pattern";
    shape.SetParentPattern(&pattern);
    EXPECT_FALSE(shape.IsSymmetricSewing());
    pattern.SetSymmetricSewing(true);
    EXPECT_TRUE(shape.IsSymmetricSewing());
    const Shape2D& asShape = pattern;
    EXPECT_TRUE(asShape.IsSymmetricSewing()) << "a pattern answers with its own flag";
}

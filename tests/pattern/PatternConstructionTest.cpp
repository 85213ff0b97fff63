// Pattern pieces built from position and point-kind tables, the trim strip, the OBJ piece,
// and the grading and mesh copies of construction and merging.
#include "PatternFixtures.h"

#include "geometry2d/CombinationGID.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "scene/ElementType.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tessaline;
using namespace PatternFixtures;

namespace {

// The drawn polygon of a piece, from its own outline list.
std::vector<vec2> DrawnOutline(const Pattern& piece)
{
    std::vector<vec2> polygon;
    piece.GetOutlineLocalPointAsStraightPoint(polygon);
    return polygon;
}

// The drawn polygon of a hole, read from its lines: draw points, or the ends of a straight
// line.
std::vector<vec2> HoleOutline(const Shape2D& hole)
{
    std::vector<vec2> polygon;
    for (const Line* line : hole.GetLineList()) {
        if (line->GetDrawCurvePoints().empty()) {
            polygon.push_back(line->GetStartPt()->GetPosition());
            continue;
        }
        for (const Point* point : line->GetDrawCurvePoints())
            polygon.push_back(point->GetPosition());
    }
    return polygon;
}

// A small mesh handed to a piece through its OBJ path (3D positions lifted to z = 1).
void GiveMesh(Pattern& piece, std::vector<vec2> positions, std::vector<unsigned> triangles)
{
    std::vector<vec3> positions3D;
    for (const vec2& p : positions)
        positions3D.emplace_back(p.x, p.y, 1.0f);
    piece.MakeMesh(positions3D, positions, triangles);
}

} // namespace

// Outline length and area of each fixture against the reference sampled from its table;
// the piece's area is its outline's less its holes'.
TEST(PatternConstructionTest, TablePiecesMatchTheIndependentLengthAndArea)
{
    struct Case {
        OutlineTable outline;
        std::vector<OutlineTable> holes;
        double lengthTolerance;
        double areaTolerance;
    };
    const Case cases[] = {
        {Rectangle(300, 200), {}, 1e-3, 1e-2},
        // The drawn curves are chord polygons of a few dozen pieces: a few square
        // millimetres of area on 0.14 square metres.
        {CurvedFrontPanel(), {}, 0.1, 10.0},
        {DartedSkirtPanel(), {PocketHole()}, 1e-2, 1e-1},
        {CurvedFrontPanel(), {RoundHole(vec2(130, 250), 20)}, 0.1, 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outline.name);
        PieceWithHoles piece(c.outline);
        double expectedArea = SignedPolygonArea(SampleOutline(c.outline));
        double area = SignedPolygonArea(DrawnOutline(piece.Piece()));
        for (const OutlineTable& hole : c.holes) {
            expectedArea -= SignedPolygonArea(SampleOutline(hole));
            area -= SignedPolygonArea(HoleOutline(piece.AddHole(hole)));
        }
        EXPECT_EQ(piece.Piece().GetElementType(), ElementType::Pattern);
        EXPECT_NEAR(piece.Piece().GetLength(), ClosedPolygonLength(SampleOutline(c.outline)),
                    c.lengthTolerance);
        EXPECT_NEAR(area, expectedArea, c.areaTolerance);
    }
}

// The reference values the table above is checked against, worked by hand: the rectangle
// and the dart are exact, the sampled panel lies between its chord polygon and its
// control polygon.
TEST(PatternConstructionTest, IndependentReferenceAgreesWithHandWorkedValues)
{
    EXPECT_DOUBLE_EQ(ClosedPolygonLength(SampleOutline(Rectangle(300, 200))), 1000.0);
    EXPECT_DOUBLE_EQ(SignedPolygonArea(SampleOutline(Rectangle(300, 200))), 60000.0);
    const double dartLeg = std::hypot(40.0, 120.0);
    EXPECT_NEAR(ClosedPolygonLength(SampleOutline(DartedSkirtPanel())),
                300 + 600 + 110 + 2 * dartLeg + 110 + 600, 1e-3);
    EXPECT_NEAR(SignedPolygonArea(SampleOutline(DartedSkirtPanel())) -
                    SignedPolygonArea(SampleOutline(PocketHole())),
                300.0 * 600 - 80.0 * 120 / 2 - 100.0 * 60, 1e-3);

    // Four Bezier quarters are a circle to within 0.03 % of the radius; the last quarter
    // closes onto the first point.
    const double circle = 3.14159265 * 20 * 20;
    EXPECT_NEAR(SignedPolygonArea(SampleOutline(RoundHole(vec2(5, 5), 20))), circle, 1e-3 * circle);

    const OutlineTable panel = CurvedFrontPanel();
    std::vector<vec2> vertices;
    for (size_t i = 0; i < panel.points.size(); ++i)
        if (panel.kinds[i] == 0)
            vertices.push_back(panel.points[i]);
    const double sampled = ClosedPolygonLength(SampleOutline(panel));
    EXPECT_GT(sampled, ClosedPolygonLength(vertices));
    EXPECT_LT(sampled, ClosedPolygonLength(panel.points));
}

// The outline lists: every line's start and control points in order with their kinds, no
// end point repeated; world positions are those of the table, local ones the same up to
// the placed frame.
TEST(PatternConstructionTest, OutlinePointListsFollowTheTable)
{
    for (const OutlineTable& table : {Rectangle(300, 200), CurvedFrontPanel()}) {
        SCOPED_TRACE(table.name);
        const Pattern piece(table.points, table.kinds);
        std::vector<vec2> world;
        std::vector<int> kinds;
        piece.GetOutlineWorldPointList(world, kinds);
        ASSERT_EQ(world.size(), table.points.size());
        EXPECT_EQ(kinds, table.kinds);
        for (size_t i = 0; i < world.size(); ++i)
            ExpectNear(world[i], table.points[i], 1e-3f);

        std::vector<vec2> local{vec2(-1, -1)};
        std::vector<int> localKinds{7};
        piece.GetOutlineLocalPointList(local, localKinds);
        ASSERT_EQ(local.size(), table.points.size() + 1) << "appends to what the caller holds";
        EXPECT_EQ(localKinds.front(), 7);
        const mat3 toWorld = piece.GetLtoW();
        for (size_t i = 0; i < world.size(); ++i)
            ExpectNear(toWorld * local[i + 1], world[i], 1e-3f);

        std::vector<vec2> moved;
        std::vector<int> movedKinds;
        mat3 shift;
        shift(0, 2) = 5.0f;
        shift(1, 2) = -2.0f;
        piece.GetOutlinePointsWithTransfMat_(moved, shift, movedKinds);
        ASSERT_EQ(moved.size(), local.size() - 1);
        ExpectNear(moved[2], local[3] + vec2(5, -2), 1e-4f);
    }
}

// Straight lines give their two ends each (a shared corner twice); a curved line gives
// its drawn points, which start and end at its vertices.
TEST(PatternConstructionTest, StraightPointListRepeatsSharedCornersAndFollowsCurves)
{
    const Pattern rectangle(Rectangle(40, 20).points, Rectangle(40, 20).kinds);
    std::vector<vec2> straight;
    rectangle.GetOutlineLocalPointAsStraightPoint(straight);
    ASSERT_EQ(straight.size(), 8u);
    for (size_t line = 0; line < 4; ++line)
        ExpectNear(straight[2 * line + 1], straight[(2 * line + 2) % 8], 1e-6f);

    const OutlineTable table = CurvedFrontPanel();
    const Pattern panel(table.points, table.kinds);
    const Line* armhole = panel.GetLineList()[2];
    ASSERT_EQ(armhole->GetLineType(), LINE_TYPE_BEZIER);
    ASSERT_GT(armhole->GetDrawCurvePoints().size(), 2u);
    std::vector<vec2> drawn;
    panel.GetOutlineLocalPointAsStraightPoint(drawn);
    // Two straight lines (hem, side seam) come first, then the armhole's drawn points.
    ExpectNear(drawn[4], armhole->GetStartPt()->GetPosition(), 1e-4f);
    ExpectNear(drawn[3 + armhole->GetDrawCurvePoints().size()], armhole->GetEndPt()->GetPosition(),
               1e-4f);
}

TEST(PatternConstructionTest, StraightPointConstructorsMakeStraightOutlines)
{
    const std::vector<vec2> points = Rectangle(50, 30).points;
    Pattern created;
    created.Create(points);
    Pattern constructed(points);
    for (const Pattern* piece : {&created, &constructed}) {
        EXPECT_EQ(piece->GetLineList().size(), 4u);
        EXPECT_TRUE(piece->IsClosed());
        EXPECT_FALSE(piece->IsHole());
        EXPECT_FLOAT_EQ(piece->GetLength(), 160.0f);
        for (const Line* line : piece->GetLineList())
            EXPECT_EQ(line->GetLineType(), LINE_TYPE_STRAIGHT);
    }
}

// The trim strip: corners in their order, turned about the centre, all straight; other end
// types leave the piece empty.
TEST(PatternConstructionTest, StripCornersFollowWidthLengthAngleAndCentre)
{
    struct Case {
        vec2 centre;
        float width, length, angle;
        std::vector<vec2> corners;
    };
    const float quarter = 3.1415927f / 2;
    const Case cases[] = {
        {{1, 1}, 10, 4, 0, {{-4, -1}, {-4, 3}, {6, 3}, {6, -1}}},
        {{0, 0}, 10, 4, quarter, {{2, -5}, {-2, -5}, {-2, 5}, {2, 5}}},
    };
    for (const Case& c : cases) {
        const Pattern strip(c.centre, c.width, c.length, c.angle, 0);
        std::vector<vec2> world;
        std::vector<int> kinds;
        strip.GetOutlineWorldPointList(world, kinds);
        ASSERT_EQ(world.size(), 4u);
        EXPECT_EQ(kinds, std::vector<int>(4, 0));
        for (size_t i = 0; i < 4; ++i)
            ExpectNear(world[i], c.corners[i], 1e-5f);
        EXPECT_EQ(strip.GetElementType(), ElementType::Pattern);
    }
    const Pattern trimEnds(vec2(0, 0), 10, 4, 0, 1);
    EXPECT_TRUE(trimEnds.GetLineList().empty());
    EXPECT_EQ(trimEnds.GetElementType(), ElementType::Pattern);
}

// The handle variants: a vertex between two Bezier handles is connected unless listed as
// unconnected; a listed handle is bound; the grading variants keep the base size and the
// per-size positions.
TEST(PatternConstructionTest, HandleAndGradingVariantsMarkPointsAsAsked)
{
    // A closed outline 0 -> 3 curved, 3 -> 6 curved, 6 -> 0 straight: vertex 3 sits between
    // two handles.
    const std::vector<vec2> points = {{0, 0},    {30, -10}, {70, -10}, {100, 0},
                                      {110, 40}, {110, 80}, {100, 120}};
    const std::vector<int> kinds = {0, 3, 3, 0, 3, 3, 0};

    const Pattern connected(points, kinds, std::vector<int>(), std::vector<int>{1});
    const Pattern unconnected(points, kinds, std::vector<int>{3}, std::vector<int>());
    ASSERT_EQ(connected.GetPointList().size(), 3u);
    EXPECT_TRUE(connected.GetPointList()[1]->IsHandleShared());
    EXPECT_FALSE(unconnected.GetPointList()[1]->IsHandleShared());
    EXPECT_TRUE(connected.GetLineList()[0]->GetControlPointList()[0]->getHandleBinded());
    EXPECT_FALSE(unconnected.GetLineList()[0]->GetControlPointList()[0]->getHandleBinded());

    std::vector<std::vector<vec2>> grading;
    for (const vec2& p : points)
        grading.push_back({p, p + vec2(5, 0)});
    const Pattern graded(points, kinds, grading, 1);
    EXPECT_EQ(graded.GetDefalutGradingSize(), 1u);
    ASSERT_EQ(graded.GetPointList()[1]->GetGradingPositionList().size(), 2u);
    EXPECT_TRUE(graded.GetPointList()[1]->IsHandleShared());

    // One flag per position: the first vertex connected, the one between the handles not.
    std::vector<bool> mask = {true, false, false, false, false, false, false};
    const Pattern masked(points, kinds, mask, grading, 2);
    EXPECT_EQ(masked.GetDefalutGradingSize(), 2u);
    EXPECT_TRUE(masked.GetPointList()[0]->IsHandleShared());
    EXPECT_FALSE(masked.GetPointList()[1]->IsHandleShared());
}

// The re-imported piece carries the lines' and points' identities and stays a pattern.
TEST(PatternConstructionTest, IdentityVariantKeepsLineIdentitiesAndPieceType)
{
    const OutlineTable table = Rectangle(80, 40);
    std::vector<CombinationGID> lineGIDs;
    for (unsigned i = 0; i < 4; ++i)
        lineGIDs.emplace_back("front.amx", 7, 100 + i, false, false);
    const Pattern piece(table.points, table.kinds, lineGIDs, std::vector<CombinationGID>(), true);
    ASSERT_EQ(piece.GetLineList().size(), 4u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(piece.GetLineList()[i]->GetLineGID().GetLineGID(), 100 + i);
    EXPECT_EQ(piece.GetElementType(), ElementType::Pattern);
}

// The OBJ piece takes its meshes and, with one list per outline line, each line's mesh
// vertices; lists of the wrong count are ignored.
TEST(PatternConstructionTest, ObjPieceTakesMeshesAndBoundaryVertexLists)
{
    const OutlineTable table = Rectangle(10, 10);
    std::vector<vec2> positions2D = table.points;
    std::vector<vec3> positions3D = {{0, 0, 5}, {10, 0, 5}, {10, 10, 6}, {0, 10, 6}};
    std::vector<unsigned> triangles = {0, 1, 2, 0, 2, 3};
    const std::vector<CombinationGID> gids(1, CombinationGID("a.obj", 1, 9, false, false));

    const std::vector<std::vector<int>> perLine = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    const Pattern piece(table.points, table.kinds, gids, perLine, positions3D, positions2D, {},
                        triangles);
    EXPECT_EQ(piece.GetVertexCount2D(), 4u);
    EXPECT_EQ(piece.GetTriangleCount2D(), 2u);
    EXPECT_EQ(piece.GetVertexCount3D(), 4u);
    EXPECT_FLOAT_EQ(piece.GetPosition3DArray()[2].z, 6.0f);
    for (size_t i = 0; i < 4; ++i) {
        Line* line = piece.GetLineList()[i];
        EXPECT_EQ(line->GetMeshPointIndexList(),
                  std::vector<unsigned>(perLine[i].begin(), perLine[i].end()));
        EXPECT_EQ(line->GetMeshEdgeFlagList(), std::vector<bool>(2, true));
        EXPECT_EQ(line->GetLineGID().GetLineGID(), 9u);
    }

    // Indices naming no mesh vertex are left out; the others stay in order.
    const std::vector<std::vector<int>> damaged = {{0, -1, 1}, {1, 2}, {2, 4, 3}, {3, 0}};
    const Pattern mended(table.points, table.kinds, gids, damaged, positions3D, positions2D, {},
                         triangles);
    EXPECT_EQ(mended.GetLineList()[0]->GetMeshPointIndexList(), (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(mended.GetLineList()[2]->GetMeshPointIndexList(), (std::vector<unsigned>{2, 3}));
    EXPECT_EQ(mended.GetLineList()[2]->GetMeshEdgeFlagList().size(), 2u);

    const std::vector<std::vector<int>> tooFew = {{0, 1}};
    const Pattern ignored(table.points, table.kinds, gids, tooFew, positions3D, positions2D, {},
                          triangles);
    EXPECT_EQ(ignored.GetVertexCount2D(), 4u);
    for (const Line* line : ignored.GetLineList())
        EXPECT_TRUE(line->GetMeshPointIndexList().empty());
}

// Merged meshes: a's vertices first, b's moved by m and numbered after a's.
TEST(PatternConstructionTest, MergedMeshAppendsTheSecondPieceAfterTheFirst)
{
    Pattern a(Rectangle(10, 10).points);
    Pattern b(Rectangle(10, 10).points);
    GiveMesh(a, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2});
    GiveMesh(b, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 3});
    mat3 m;
    m(0, 2) = 20.0f;

    Pattern merged;
    merged.CopyMeshInfoFromBasePatternsOnMerge(&a, &b, m);
    ASSERT_EQ(merged.GetVertexCount2D(), 7u);
    ASSERT_EQ(merged.GetTriangleCount2D(), 2u);
    const unsigned* t = merged.GetTriangleToVertexIndex2D();
    EXPECT_EQ(std::vector<unsigned>(t, t + 6), (std::vector<unsigned>{0, 1, 2, 3, 4, 6}));
    ExpectNear(merged.GetPosition2DArray()[1], vec2(1, 0), 1e-6f);
    ExpectNear(merged.GetPosition2DArray()[5], vec2(21, 1), 1e-6f);
    ASSERT_NE(merged.GetPosition3DArray(), nullptr);
    EXPECT_FLOAT_EQ(merged.GetPosition3DArray()[5].x, 1.0f) << "3D positions are not moved";

    Pattern empty;
    Pattern untouched;
    GiveMesh(untouched, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2});
    untouched.CopyMeshInfoFromBasePatternsOnMerge(&a, &empty, m);
    EXPECT_EQ(untouched.GetVertexCount2D(), 3u);
}

TEST(PatternConstructionTest, GradingInfoIsCopied)
{
    Pattern source(Rectangle(10, 10).points);
    source.SetDefaultGradingSize(3);
    source.SetGradeRuleName("Womenswear");
    Pattern copy;
    copy.CopyGradingInfo(&source);
    EXPECT_EQ(copy.GetDefalutGradingSize(), 3u);
    EXPECT_EQ(copy.GetGradeRuleName(), QString("Womenswear"));
}

// The outline lists are the piece's own outline: its holes (inner shapes) are not in them.
TEST(PatternConstructionTest, OutlineListsLeaveTheHolesOut)
{
    const auto skirt = DartedSkirtWithPocket();
    ASSERT_EQ(skirt->Holes().size(), 1u);
    ASSERT_EQ(skirt->Piece().GetInnerShapeList().size(), 1u);
    std::vector<vec2> world;
    std::vector<int> kinds;
    skirt->Piece().GetOutlineWorldPointList(world, kinds);
    const OutlineTable outline = DartedSkirtPanel();
    ASSERT_EQ(world.size(), outline.points.size());
    for (size_t i = 0; i < world.size(); ++i)
        ExpectNear(world[i], outline.points[i], 1e-3f);
    std::vector<vec2> drawn;
    skirt->Piece().GetOutlineLocalPointAsStraightPoint(drawn);
    EXPECT_EQ(drawn.size(), 2 * outline.points.size());
}

// A pattern's boundary segments between its unified boundary points handed to the
// triangulator with their markers and hole positions, degenerate outlines refused, and the
// mesh points read back onto the lines with their boundary edges.
#include "ShapeTestSupport.h"

#include "geometry2d/SegmentSet.h"
#include "mathsim/triangulate.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

using namespace Tessaline;
using ShapeTestSupport::Offset;
using ShapeTestSupport::Rectangle;
using ShapeTestSupport::Square;

namespace {

// A 100 mm square pattern with a 20 mm square hole in its middle, cut into segments with
// boundary points and their UBPs numbered as the pattern's meshing numbers them.
struct MeshedPatternWithHole {
    MeshedPatternWithHole()
    {
        pattern.Shape2D::Create(Square(100), nullptr, true, false, false);
        hole = std::make_unique<Shape2D>(Offset(Square(20), {40, 40}), nullptr, true, true, false);
        pattern.AddChild(hole.get());
        hole->SetParentPattern(&pattern);
        // The pattern's preparation visits its inner shapes too.
        pattern.UpdateLengthParam(true);
        pattern.InsertPointToSegmentList();
        pattern.MakeSegmentList(&sets);
        pattern.ConnectSegmentAndLine(false);
        // 4, 2, 3 and 2 entries on the pattern's sides; two boundary points per hole side.
        const unsigned counts[] = {2, 0, 1, 0};
        for (size_t i = 0; i < 4; ++i) {
            pattern.GetSegmentList()[i]->SetBoundaryPointCount(counts[i]);
            hole->GetSegmentList()[i]->SetBoundaryPointCount(2);
        }
        pattern.MakeUBPListAndUBPOnSegmentList(pattern.GetUBPList());
        hole->MakeUBPListAndUBPOnSegmentList(pattern.GetUBPList());
        unsigned index = 0;
        for (UBP* ubp : pattern.GetUBPList()) {
            ubp->SetValid(true);
            if (ubp->IsValid())
                ubp->SetIndex(index++);
        }
    }
    ~MeshedPatternWithHole() { pattern.DetachAllChildren(); }

    Pattern pattern;
    std::unique_ptr<Shape2D> hole;
    SegmentSetList sets;
};

// A boundary edge key that ignores the direction.
std::pair<int, int> Edge(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

TEST(Shape2DTriangulatorInputTest, BoundarySegmentsCarryMarkersAndTheHoleStaysEmpty)
{
    MeshedPatternWithHole f;
    unsigned count = 0;
    f.pattern.Shape2D::GetSegmentCountFromAllUBPOnSegmentList(count);
    EXPECT_EQ(count, 3u + 1u + 2u + 1u);
    f.hole->GetSegmentCountFromAllUBPOnSegmentList(count);
    EXPECT_EQ(count, 7u + 4u * 3u);

    const unsigned pointCount = unsigned(f.pattern.GetUBPList().size());
    triangulateio in;
    triangulateio out;
    InitializeMesh(in);
    InitializeMesh(out);
    in.pointlist = static_cast<double*>(std::malloc(sizeof(double) * 2 * pointCount));
    in.segmentlist = static_cast<int*>(std::malloc(sizeof(int) * 2 * count));
    in.segmentmarkerlist = static_cast<int*>(std::malloc(sizeof(int) * count));
    for (unsigned i = 0; i < pointCount; ++i) {
        in.pointlist[2 * i] = double(f.pattern.GetUBPList()[i]->GetRealPosition().x);
        in.pointlist[2 * i + 1] = double(f.pattern.GetUBPList()[i]->GetRealPosition().y);
    }
    unsigned next = 0;
    int marker = 1;
    f.pattern.FillSegmentFromUBPOnSegmentList(next, in.pointlist, in.segmentlist,
                                              in.segmentmarkerlist, marker, true);
    EXPECT_EQ(next, 7u);
    f.hole->FillSegmentFromUBPOnSegmentList(next, in.pointlist, in.segmentlist,
                                            in.segmentmarkerlist, marker, true);
    ASSERT_EQ(next, count);
    EXPECT_EQ(marker, 3);
    for (unsigned s = 0; s < count; ++s)
        EXPECT_EQ(in.segmentmarkerlist[s], s < 7 ? 1 : -2) << s;

    // One position inside the hole, from the hole's own segments.
    const vec2 inside = f.hole->GetHolePositionFromSegment(false);
    EXPECT_GT(inside.x, 40.0f);
    EXPECT_LT(inside.x, 60.0f);
    EXPECT_GT(inside.y, 40.0f);
    EXPECT_LT(inside.y, 60.0f);

    in.numberofpoints = int(pointCount);
    in.numberofsegments = int(count);
    in.holelist = static_cast<double*>(std::malloc(sizeof(double) * 2));
    in.holelist[0] = double(inside.x);
    in.holelist[1] = double(inside.y);
    in.numberofholes = 1;
    char switches[] = "pzYQ";
    ASSERT_TRUE(triangulate(switches, &in, &out, nullptr));
    ASSERT_GT(out.numberoftriangles, 0);
    double area = 0.0;
    for (int t = 0; t < out.numberoftriangles; ++t) {
        vec2 c[3];
        for (int k = 0; k < 3; ++k) {
            const int v = out.trianglelist[3 * t + k];
            c[k] = vec2(float(out.pointlist[2 * v]), float(out.pointlist[2 * v + 1]));
        }
        area += 0.5 * double(cross(c[1] - c[0], c[2] - c[0]));
        const vec2 centre = (c[0] + c[1] + c[2]) / 3.0f;
        EXPECT_FALSE(centre.x > 40 && centre.x < 60 && centre.y > 40 && centre.y < 60) << t;
    }
    EXPECT_NEAR(area, 100.0 * 100.0 - 20.0 * 20.0, 1e-3);
    out.holelist = nullptr;
    out.regionlist = nullptr;
    ClearMesh(out);
    ClearMesh(in);

    // After meshing each line knows its vertices in order, and the boundary edges of each
    // outline close into one loop through all of its vertices.
    for (Shape2D* shape : {static_cast<Shape2D*>(&f.pattern), f.hole.get()}) {
        shape->ComputeLineMeshPointIndex(false);
        for (const Line* line : shape->GetLineList()) {
            const std::vector<unsigned>& indices = line->GetMeshPointIndexList();
            ASSERT_GE(indices.size(), 2u);
            EXPECT_EQ(f.pattern.GetUBPList()[indices.front()]->GetRealPosition(),
                      line->GetStartPt()->GetPosition());
            EXPECT_EQ(f.pattern.GetUBPList()[indices.back()]->GetRealPosition(),
                      line->GetEndPt()->GetPosition());
        }
        std::vector<int> pairs;
        std::set<std::pair<int, int>> seen;
        shape->ExtractBoundarySegmentInfo(pairs, seen);
        std::map<int, std::vector<int>> neighbours;
        for (size_t i = 0; i < pairs.size(); i += 2) {
            neighbours[pairs[i]].push_back(pairs[i + 1]);
            neighbours[pairs[i + 1]].push_back(pairs[i]);
        }
        EXPECT_EQ(neighbours.size(), shape->GetLineMeshPointCount());
        for (const auto& entry : neighbours)
            EXPECT_EQ(entry.second.size(), 2u) << entry.first;
        // Walk the loop from its first vertex: it comes back after visiting every vertex.
        int previous = pairs[0];
        int current = pairs[1];
        size_t steps = 1;
        while (current != pairs[0] && steps <= neighbours.size()) {
            const std::vector<int>& n = neighbours[current];
            const int following = n[0] == previous ? n[1] : n[0];
            previous = current;
            current = following;
            ++steps;
        }
        EXPECT_EQ(steps, neighbours.size());
    }
}

TEST(Shape2DTriangulatorInputTest, CutLinesOutsideSegmentsAndCounts)
{
    MeshedPatternWithHole f;
    f.pattern.GetLineList()[1]->SetCutFlag(true);
    f.pattern.GetSegmentList()[3]->SetOutSide(true);
    unsigned count = 0;
    f.pattern.Shape2D::GetSegmentCountFromAllUBPOnSegmentList(count);
    EXPECT_EQ(count, 3u + 1u + 2u);
    std::vector<int> segments(2 * count);
    std::vector<int> markers(count);
    unsigned next = 0;
    int marker = 1;
    f.pattern.FillSegmentFromUBPOnSegmentList(next, nullptr, segments.data(), markers.data(),
                                              marker, true);
    EXPECT_EQ(markers, (std::vector<int>{1, 1, 1, 0, 1, 1}));
    EXPECT_TRUE(f.pattern.GetSegmentList()[3]->GetMeshPointIndexList().empty());
    EXPECT_EQ(f.pattern.GetSegmentList()[0]->GetMeshPointIndexList().size(), 4u);

    unsigned points = 0;
    unsigned segs = 0;
    f.pattern.GetPointAndSegmentCount(points, segs);
    // Pattern: 4 segments + 3 boundary points; hole: 4 + 8.
    EXPECT_EQ(segs, 7u + 12u);
    EXPECT_EQ(points, 7u + 12u);
}

TEST(Shape2DTriangulatorInputTest, DegenerateOutlinesAreRefused)
{
    struct Case {
        const char* name;
        std::vector<vec2> positions;
        bool degenerate;
    };
    const Case cases[] = {
        {"square", Square(10), false},
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}, false},
        {"two distinct points", {{0, 0}, {10, 0}, {0, 0}}, true},
        {"repeated consecutive point", {{0, 0}, {10, 0}, {10, 0}, {0, 10}}, true},
        {"collinear", {{0, 0}, {5, 0}, {10, 0}}, true},
        {"corner met again later",
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {-10, 0}, {-10, -10}},
         false},
        {"bow tie of zero area", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D shape(c.positions, nullptr, true, false, false);
        EXPECT_EQ(shape.IsDegenerateOutline(false), c.degenerate);
    }
    Shape2D open(Square(10), nullptr, false, false, false);
    EXPECT_TRUE(open.IsDegenerateOutline(false));

    // A flat hole stops the crossing check before the triangulator and gives no hole
    // position instead of an empty triangulation.
    Pattern pattern;
    pattern.Shape2D::Create(Square(100), nullptr, true, false, false);
    Shape2D flat({{10, 10}, {20, 10}, {30, 10}}, nullptr, true, true, false);
    pattern.AddChild(&flat);
    EXPECT_FALSE(pattern.IsValidToBP(false));
    EXPECT_EQ(flat.GetHolePositionFromPointList(), vec2(0, 0));
    pattern.DetachAllChildren();
    EXPECT_TRUE(pattern.IsValidToBP(false));
}

TEST(Shape2DTriangulatorInputTest, LineMeshPointsFollowSegmentsAndSkipOutsideBridges)
{
    // One straight line carrying three segments of mesh points.
    Shape2D shape({{0, 0}, {90, 0}}, nullptr, false, false, false);
    shape.UpdateLengthParam(true);
    Line* line = shape.GetLineList()[0];
    struct Piece {
        float start, end;
        std::vector<int> mesh;
        bool outside;
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::vector<unsigned> indices;
        std::vector<bool> flags;
    };
    const Case cases[] = {
        {"two joined segments",
         {{0, 0.5f, {3, 4, 5}, false}, {0.5f, 1, {5, 6, 7}, false}},
         {3, 4, 5, 6, 7},
         {true, true, true, true, true}},
        {"outside segment bridged",
         {{0, 0.4f, {3, 4, 5}, false}, {0.4f, 0.6f, {5, 6, 7}, true}, {0.6f, 1, {8, 9}, false}},
         {3, 4, 5, 8, 9},
         {true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shape.GetSegmentList().DeleteAll(true);
        for (const Piece& p : c.pieces) {
            auto* s = new Segment(p.start, p.end, line, true, nullptr, &shape);
            s->GetMeshPointIndexList() = p.mesh;
            s->SetOutSide(p.outside);
            shape.GetSegmentList().push_back(s);
        }
        shape.ComputeLineMeshPointIndex(false);
        EXPECT_EQ(line->GetMeshPointIndexList(), c.indices);
        EXPECT_EQ(line->GetMeshEdgeFlagList(), c.flags);
    }
    shape.GetSegmentList().DeleteAll(true);
}

TEST(Shape2DTriangulatorInputTest, MeshPointCountAndSharedBoundaryEdges)
{
    Shape2D square(Square(10), nullptr, true, false, false);
    const std::vector<std::vector<unsigned>> meshPoints = {
        {0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0}};
    for (size_t i = 0; i < 4; ++i) {
        square.GetLineList()[i]->GetMeshPointIndexList() = meshPoints[i];
        square.GetLineList()[i]->GetMeshEdgeFlagList() = {true, true, true};
    }
    EXPECT_EQ(square.GetLineMeshPointCount(), 4u * 3u - 4u);

    // The second line runs the first line's edge (1, 2) backwards: it is listed once.
    square.GetLineList()[1]->GetMeshPointIndexList() = {2, 1, 9};
    std::vector<int> pairs;
    std::set<std::pair<int, int>> seen;
    square.ExtractBoundarySegmentInfo(pairs, seen);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Edge(1, 2)), 1);
    EXPECT_EQ(pairs.size(), 2u * 7u);
}

TEST(Shape2DTriangulatorInputTest, SelectedLineLengthsCountATwinLineOnlyWhenItIsNotSelected)
{
    ShapeTestSupport::LinkedShapes shapes;
    Shape2D* left = shapes.Add(Rectangle(10, 20), {0, 0, 0, 0}, true);
    Shape2D* right = shapes.Add(Rectangle(10, 20), {0, 0, 0, 0}, true);
    right->LinkSymmetry(left);
    left->GetLineList()[1]->SelectLineOnly();
    EXPECT_FLOAT_EQ(left->GetSelected2DLineLength(false), 20.0f);
    EXPECT_FLOAT_EQ(left->GetSelected2DLineLength(true), 40.0f);
    EXPECT_FLOAT_EQ(right->GetSelected2DLineLengthInThisShape2D(), 20.0f);
    // Selected on both twins (a plain select refuses an element whose twin is selected).
    right->GetLineList()[1]->Element::ForceSelect();
    ASSERT_TRUE(right->GetLineList()[1]->IsSelected());
    EXPECT_FLOAT_EQ(left->GetSelected2DLineLength(true), 20.0f);
    left->GetLineList()[0]->SelectLineOnly();
    EXPECT_FLOAT_EQ(left->GetSelected2DLineLength(true), 40.0f);
    EXPECT_FLOAT_EQ(left->GetSelected2DLineLengthInThisShape2D(), 10.0f);
}

TEST(Shape2DTriangulatorInputTest, CrossingABezierControlPolygonCountsOnlyAtSegmentEnds)
{
    // A Bezier line from (0,0) with handles (0,10) and (20,10) to (20,0).
    Shape2D curve({{0, 0}, {0, 10}, {20, 10}, {20, 0}}, {0, 3, 3, 0}, nullptr, false, false, false);
    struct Case {
        const char* name;
        vec2 a, b;
        bool crossing;
    };
    const Case cases[] = {
        {"through the middle of the top edge", {10, 5}, {10, 15}, false},
        {"ending on the top edge", {10, 15}, {10, 10}, true},
        {"through the first handle", {-5, 10}, {5, 10}, true},
        {"far away", {50, 0}, {60, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shape2D line({c.a, c.b}, nullptr, false, false, false);
        EXPECT_EQ(line.IsIntersectingControlMesh(&curve), c.crossing);
    }
    // Against a straight outline the crossing counts away from this line's ends only.
    Shape2D square(Square(10), nullptr, true, false, false);
    Shape2D through({{-5, 5}, {15, 5}}, nullptr, false, false, false);
    Shape2D touching({{-5, 5}, {0, 5}}, nullptr, false, false, false);
    EXPECT_TRUE(through.IsIntersectingControlMesh(&square));
    EXPECT_FALSE(touching.IsIntersectingControlMesh(&square));
}

TEST(Shape2DTriangulatorInputTest, OutlinePointsWithTheirKindsAndLength)
{
    Shape2D open({{0, 0}, {5, 5}, {10, 0}, {20, 0}}, {0, 1, 0, 0}, nullptr, false, false, false);
    std::vector<Point*> points;
    std::vector<int> types;
    open.GetPointAndTypeList(points, types);
    EXPECT_EQ(types, (std::vector<int>{0, 1, 0, 0}));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1], open.GetLineList()[0]->GetControlPoint(0));
    EXPECT_EQ(points[3], open.GetLineList()[1]->GetEndPt());

    Shape2D square(Square(10), nullptr, true, false, false);
    mat3 placement;
    placement.setTranslation(vec3(3, 4, 0));
    square.SetMatrix(placement);
    EXPECT_NEAR(square.GetLength(), 40.0f, 1e-4f);
    EXPECT_EQ(square.GetWorldPosition(vec2(1, 1)), vec2(4, 5));
    std::vector<vec2> positions;
    types.clear();
    square.GetCurrentBoundaryPositions(positions, types);
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions[0], vec2(3, 4));
}

TEST(Shape2DTriangulatorInputTest, InsideTestsAgainstTheMeshingBoundary)
{
    MeshedPatternWithHole f;
    EXPECT_TRUE(f.pattern.IsInsideWithUBPOnSegment(vec2(50, 20)));
    EXPECT_TRUE(f.pattern.IsInsideWithUBPOnSegment(vec2(50, 50)));
    EXPECT_FALSE(f.pattern.IsInsideWithUBPOnSegment(vec2(150, 50)));
    EXPECT_TRUE(f.hole->IsInsideWithUBPOnSegment(vec2(50, 50)));
    EXPECT_FALSE(f.hole->IsInsideWithUBPOnSegment(vec2(20, 20)));
    // The hole's segments run inside the pattern; a segment without two entries is outside.
    for (Segment* s : f.hole->GetSegmentList())
        EXPECT_FALSE(f.pattern.IsOutSideFromPattern(s));
    Segment bare(0.0f, 0.5f, f.hole->GetLineList()[0], true, &f.pattern, f.hole.get());
    EXPECT_TRUE(f.pattern.IsOutSideFromPattern(&bare));
    Shape2D empty;
    EXPECT_FALSE(empty.IsInsideWithUBPOnSegment(vec2(0, 0)));
}

TEST(Shape2DTriangulatorInputTest, Selected3DLineLengthsRunOverEachPatternsOwnMesh)
{
    Pattern left;
    Pattern right;
    left.Shape2D::Create(Rectangle(10, 20), nullptr, true, false, false);
    right.Shape2D::Create(Rectangle(10, 20), nullptr, true, false, false);
    // Line 1 of the left piece runs over 3D edges of length 3 and 4, its twin over one of 13.
    left.Mesh3D::Create({{0, 0, 0}, {0, 0, 3}, {0, 4, 3}}, {});
    right.Mesh3D::Create({{0, 0, 0}, {5, 12, 0}}, {});
    left.GetLineList()[1]->GetMeshPointIndexList() = {0, 1, 2};
    left.GetLineList()[1]->GetMeshEdgeFlagList() = {true, true, true};
    right.GetLineList()[1]->GetMeshPointIndexList() = {0, 1};
    right.GetLineList()[1]->GetMeshEdgeFlagList() = {true, true};
    right.LinkSymmetry(&left);

    left.GetLineList()[1]->SelectLineOnly();
    EXPECT_FLOAT_EQ(left.GetSelected3DLineLength(false), 7.0f);
    EXPECT_FLOAT_EQ(left.GetSelected3DLineLength(true), 20.0f);
    right.GetLineList()[1]->Element::ForceSelect();
    EXPECT_FLOAT_EQ(left.GetSelected3DLineLength(true), 7.0f) << "the twin line is selected";

    // An inner shape measures over its pattern's mesh; without a pattern there is none.
    Shape2D inner({{1, 1}, {2, 1}}, nullptr, false, false, false);
    inner.GetLineList()[0]->GetMeshPointIndexList() = {1, 2};
    inner.GetLineList()[0]->GetMeshEdgeFlagList() = {true, true};
    inner.GetLineList()[0]->SelectLineOnly();
    EXPECT_FLOAT_EQ(inner.GetSelected3DLineLength(false), 0.0f);
    inner.SetParentPattern(&left);
    EXPECT_FLOAT_EQ(inner.GetSelected3DLineLength(false), 4.0f);
    right.LinkSymmetry(nullptr);
}

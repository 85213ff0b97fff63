// Thick regions: the kinds the constructors give, the strip edges beside straight and curved
// outlines at their offset, degenerate outlines, the edge pipeline's steps, and the mesh that
// the rest-position step cuts from the quads against a pattern mesh.
#include "ParametricLineTestSupport.h"
#include "PatternGridMesh.h"

#include "material/MaterialFaceType.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/Triangle2D.h"
#include "mathsim/Voxel.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickRegionProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

// A thick line over the whole closed outline of a pattern (a loop from the first line).
struct LoopLine {
    explicit LoopLine(std::unique_ptr<Pattern> p, int kind = ThickParametricLine::THICK_LINE_HEM)
        : pattern(std::move(p))
    {
        Line* first = LineAt(*pattern, 0);
        line.Create(pattern.get(), first, first, 0.0f, 0.0f, true);
        line.SetThickLineType(ThickParametricLine::ThickLineType(kind));
    }

    // A property strip at the offset with the width, on the placement.
    std::unique_ptr<ThickRegion>
    Region(float offset, float width,
           ThickRegionPositionType position = THICK_REGION_POSITION_OPPOSITE_SIDE)
    {
        return std::make_unique<ThickRegion>(&line, new ThickRegionProperty(width), position,
                                             offset, true);
    }

    std::unique_ptr<Pattern> pattern;
    ThickParametricLine line;
};

// The drawn outline of a shape as a closed polygon in world coordinates.
std::vector<vec2> DrawnOutline(Shape2D& shape)
{
    std::vector<vec2> polygon;
    const mat3 toWorld = shape.GetLtoW();
    for (Line* line : shape.GetLineList()) {
        std::vector<vec2> pairs;
        line->GetDrawCurvePoint(0.0f, 1.0f, pairs);
        for (size_t k = 0; k < pairs.size(); k += 2)
            polygon.push_back(toWorld * pairs[k]);
    }
    return polygon;
}

float DistanceToPolygon(const std::vector<vec2>& polygon, const vec2& p)
{
    float best = 1e30f;
    for (size_t k = 0; k < polygon.size(); ++k)
        best = std::min(best,
                        GetClosestDistanceOnLine(polygon[k], polygon[(k + 1) % polygon.size()], p));
    return best;
}

float PolygonArea(const std::vector<vec2>& polygon)
{
    float twice = 0.0f;
    for (size_t k = 0; k < polygon.size(); ++k)
        twice += cross(polygon[k], polygon[(k + 1) % polygon.size()]);
    return std::fabs(twice) / 2.0f;
}

// The part of a convex counter-clockwise polygon at least d inside every one of its edges: the
// polygon clipped by each edge's half-plane moved inwards (computed apart from the strip code).
std::vector<vec2> InsetConvexPolygon(const std::vector<vec2>& polygon, float d)
{
    std::vector<vec2> result = polygon;
    for (size_t k = 0; k < polygon.size() && !result.empty(); ++k) {
        const vec2 a = polygon[k];
        const vec2 b = polygon[(k + 1) % polygon.size()];
        if ((b - a).norm() < 1e-6f)
            continue;
        vec2 inward(-(b - a).y, (b - a).x);
        inward.normalize();
        const auto side = [&](const vec2& p) { return dot(p - a, inward) - d; };
        std::vector<vec2> clipped;
        for (size_t i = 0; i < result.size(); ++i) {
            const vec2 p = result[i];
            const vec2 q = result[(i + 1) % result.size()];
            const float sp = side(p), sq = side(q);
            if (sp >= 0)
                clipped.push_back(p);
            if ((sp >= 0) != (sq >= 0))
                clipped.push_back(p + (sp / (sp - sq)) * (q - p));
        }
        result = clipped;
    }
    return result;
}

float MeshArea(const ThickRegion& region)
{
    float area = 0.0f;
    const vec2* p = region.GetPosition2DArray();
    for (unsigned t = 0; t < region.GetTriangleCount2D(); ++t)
        area += std::fabs(cross(p[3 * t + 1] - p[3 * t], p[3 * t + 2] - p[3 * t])) / 2.0f;
    return area;
}

bool MeshCovers(const ThickRegion& region, const vec2& q)
{
    const vec2* p = region.GetPosition2DArray();
    for (unsigned t = 0; t < region.GetTriangleCount2D(); ++t) {
        const vec2 a = p[3 * t], b = p[3 * t + 1], c = p[3 * t + 2];
        const float s1 = cross(b - a, q - a), s2 = cross(c - b, q - b), s3 = cross(a - c, q - c);
        const float eps = 1e-4f;
        if ((s1 >= -eps && s2 >= -eps && s3 >= -eps) || (s1 <= eps && s2 <= eps && s3 <= eps))
            return true;
    }
    return false;
}

// A 100 x 60 rectangle and a dome: a straight base under a Bezier arch.
std::unique_ptr<Pattern> Rectangle()
{
    return MakePattern({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, true);
}

std::unique_ptr<Pattern> Dome()
{
    return MakePattern({{0, 0}, {100, 0}, {100, 80}, {0, 80}}, true, {0, 0, 3, 3});
}

// A circle of radius 50 about (50, 50) from four Bezier quarters: smooth all round.
std::unique_ptr<Pattern> Circle()
{
    const float k = 0.5523f * 50;
    return MakePattern({{100, 50},
                        {100, 50 + k},
                        {50 + k, 100},
                        {50, 100},
                        {50 - k, 100},
                        {0, 50 + k},
                        {0, 50},
                        {0, 50 - k},
                        {50 - k, 0},
                        {50, 0},
                        {50 + k, 0},
                        {100, 50 - k}},
                       true, {0, 3, 3, 0, 3, 3, 0, 3, 3, 0, 3, 3});
}

// Every strip point used by an edge, in world coordinates.
std::vector<vec2> EdgePoints(const ThickRegion& region)
{
    std::vector<vec2> points;
    for (const ThickLine* edge : region.GetThickLineList()) {
        points.push_back(edge->GetStartPosition(region.GetThickPointList()));
        points.push_back(edge->GetEndPosition(region.GetThickPointList()));
    }
    return points;
}

// A region on an open stretch of a rectangle whose edge chain is given point by point (one
// edge between consecutive points), to drive single steps of the edge pipeline.
struct HandBuiltChain {
    explicit HandBuiltChain(const std::vector<vec2>& positions)
        : pattern(Rectangle()), region(nullptr, new ThickRegionProperty(2),
                                       THICK_REGION_POSITION_OPPOSITE_SIDE, 0.0f, false)
    {
        line.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.0f, 0.5f, true);
        region.Initialize(&line, new ThickRegionProperty(2), THICK_REGION_POSITION_OPPOSITE_SIDE,
                          0.0f);
        auto& points = region.GetThickPointList();
        for (const vec2& p : positions)
            ThickRegion::AddPointToPointContainer(p, points);
        for (std::uint32_t k = 0; k + 1 < points.size(); ++k)
            region.GetThickLineList().push_back(new ThickLine(k, k + 1, vec2(0, 1), nullptr));
    }

    std::unique_ptr<Pattern> pattern;
    ThickParametricLine line;
    ThickRegion region;
};

} // namespace

TEST(ThickRegionTest, ConstructorsGiveKindPlacementAndStyleRole)
{
    LoopLine temp(Rectangle(), ThickParametricLine::THICK_LINE_TEMP);
    LoopLine hem(Rectangle());
    const ThickRegion onTemp(&temp.line, new ThickRegionProperty(5), THICK_REGION_POSITION_CENTER,
                             2.0f, false);
    const ThickRegion onHem(&hem.line, new ThickRegionProperty(5),
                            THICK_REGION_POSITION_OPPOSITE_SIDE, 2.0f, false);
    const ThickRegion onNothing(nullptr, new ThickRegionProperty(5),
                                THICK_REGION_POSITION_OPPOSITE_SIDE, 0.0f, false);
    EXPECT_EQ(onTemp.GetThickRegionType(), THICK_REGION_TEMP);
    EXPECT_EQ(onHem.GetThickRegionType(), THICK_REGION_PROPERTY);
    EXPECT_EQ(onNothing.GetThickRegionType(), THICK_REGION_PROPERTY);
    EXPECT_EQ(onHem.GetThickness(), -5.0f);
    EXPECT_EQ(onHem.GetRegionOffset(), 2.0f);
    EXPECT_EQ(onHem.GetSeamAllowanceRegionType(), SEAM_ALLOWANCE_REGION_NONE);
    EXPECT_EQ(onHem.GetName(), QStringLiteral("ThickRegion"));

    const ThickRegion normalMap(&hem.line, static_cast<StitchProperty*>(nullptr), true,
                                THICK_REGION_POSITION_SEAM_LEFT, true, false);
    const ThickRegion stitch(&hem.line, static_cast<StitchProperty*>(nullptr), false,
                             THICK_REGION_POSITION_SEAM_LEFT, true, false);
    EXPECT_EQ(normalMap.GetThickRegionType(), THICK_REGION_STITCH_NORMAL_MAP);
    EXPECT_FALSE(normalMap.GetValidateInShape());
    EXPECT_EQ(stitch.GetThickRegionType(), THICK_REGION_STITCH);
    EXPECT_TRUE(stitch.GetValidateInShape());

    const ThickRegion allowance(&hem.line, static_cast<SeamAllowanceProperty*>(nullptr),
                                ThickRegionType(5), THICK_REGION_POSITION_NORMAL_SIDE, false);
    EXPECT_EQ(allowance.GetSeamAllowanceRegionType(), SEAM_ALLOWANCE_REGION);
    EXPECT_EQ(allowance.GetThickness(), 0.0f);
    const ThickRegion seamMap(&hem.line, static_cast<SeamlineNormalMapProperty*>(nullptr),
                              THICK_REGION_POSITION_OPPOSITE_SIDE_FLIPPED, false);
    EXPECT_EQ(seamMap.GetThickRegionType(), THICK_REGION_SEAMLINE_NORMAL_MAP);
    EXPECT_EQ(seamMap.GetThickRegionPositionType(), THICK_REGION_POSITION_OPPOSITE_SIDE_FLIPPED);
    EXPECT_EQ(seamMap.GetSeamAllowanceRegionType(), SEAM_ALLOWANCE_REGION);
}

TEST(ThickRegionTest, PredicatesFollowTheLineKindAndFlags)
{
    struct Case {
        const char* what;
        int lineKind;
        bool rightAngled;
        bool outerSeamAllowance;
        bool instruction;
        bool wantRightAngled;
    };
    const Case cases[] = {
        {"hem", ThickParametricLine::THICK_LINE_HEM, false, false, false, false},
        {"hem, right-angled", ThickParametricLine::THICK_LINE_HEM, true, false, false, true},
        {"outer seam allowance", ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE, false, true,
         false, false},
        {"pattern symbol", ThickParametricLine::THICK_LINE_INSTRUCTION_LINE, true, false, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopLine loop(Rectangle(), c.lineKind);
        loop.line.SetRightAngled(c.rightAngled);
        loop.line.SetCurved(true);
        const auto region = loop.Region(0.0f, 4.0f);
        EXPECT_EQ(region->IsOutterSeamAllowance(), c.outerSeamAllowance);
        EXPECT_EQ(region->IsInstructionLine(), c.instruction);
        EXPECT_EQ(region->IsRightAngled(), c.wantRightAngled);
        // The allowance's own geometry builds its strip; here it stays empty.
        EXPECT_EQ(region->GetThickLineList().empty(), c.outerSeamAllowance);
        // Only stitch kinds take the curved corner treatment.
        EXPECT_FALSE(region->IsCurved());
        EXPECT_EQ(region->GetCurveRadius(), 0.0f);
    }
    const ThickRegion lonely;
    EXPECT_FALSE(lonely.IsOutterSeamAllowance());
    EXPECT_FALSE(lonely.IsRightAngled());
}

// Every strip edge point lies at the offset from the pattern line, on the inside, and the
// chain closes around the outline.
TEST(ThickRegionTest, StripEdgesLieAtTheOffsetBesideStraightAndCurvedOutlines)
{
    struct Case {
        const char* what;
        std::unique_ptr<Pattern> (*make)();
    };
    const Case cases[] = {{"rectangle", Rectangle}, {"dome", Dome}, {"circle", Circle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopLine loop(c.make());
        const auto region = loop.Region(10.0f, 5.0f);
        const std::vector<vec2> outline = DrawnOutline(*loop.pattern);
        ASSERT_GE(region->GetThickLineList().size(), 4u);
        for (const vec2& p : EdgePoints(*region)) {
            EXPECT_NEAR(DistanceToPolygon(outline, p), 10.0f, 0.05f) << p.x << ", " << p.y;
            EXPECT_TRUE(loop.pattern->IsInside(p));
        }
        const auto& edges = region->GetThickLineList();
        for (auto it = edges.begin(); it != edges.end(); ++it) {
            auto next = std::next(it) == edges.end() ? edges.begin() : std::next(it);
            EXPECT_EQ((*it)->m_EndIndex, (*next)->m_StartIndex);
        }
    }
}

// The mesh cut from the quads against the pattern mesh covers the band beside the offset
// edges: on the circle (mitred joints all round) its area is the band's; on the rectangle the
// square cuts at the right-angled corners cover each corner square twice.
TEST(ThickRegionTest, RestPositionMeshCoversTheBandWithoutGaps)
{
    const float offset = 10.0f, width = 5.0f;
    {
        SCOPED_TRACE("rectangle");
        LoopLine loop(Rectangle());
        GridMesh mesh(*loop.pattern, {-5, -5}, {105, 65}, 4.0f);
        auto region = loop.Region(offset, width);
        region->SetRestPosition(mesh.triangles, mesh.voxel);
        const std::vector<vec2> outline = DrawnOutline(*loop.pattern);
        const float band = PolygonArea(InsetConvexPolygon(outline, offset)) -
                           PolygonArea(InsetConvexPolygon(outline, offset + width));
        EXPECT_NEAR(band, 1100.0f, 0.01f);
        EXPECT_NEAR(MeshArea(*region), band + 4 * width * width, 0.05f);
        for (float x = 10.25f; x < 90.0f; x += 0.5f) {
            for (float y = 10.25f; y < 50.0f; y += 0.5f) {
                const float depth = std::min({x, y, 100 - x, 60 - y});
                if (depth > offset + 0.01f && depth < offset + width - 0.01f) {
                    EXPECT_TRUE(MeshCovers(*region, {x, y})) << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(region->GetTriangleCount2D() * 3, region->GetVertexCount2D());
        EXPECT_EQ(region->GetRestTriangleIndexList().size(), region->GetVertexCount2D());
    }
    {
        SCOPED_TRACE("circle");
        LoopLine loop(Circle());
        GridMesh mesh(*loop.pattern, {-5, -5}, {105, 105}, 4.0f);
        auto region = loop.Region(offset, width);
        region->SetRestPosition(mesh.triangles, mesh.voxel);
        const std::vector<vec2> outline = DrawnOutline(*loop.pattern);
        const float band = PolygonArea(InsetConvexPolygon(outline, offset)) -
                           PolygonArea(InsetConvexPolygon(outline, offset + width));
        // Nearly the annulus between radii 40 and 35.
        EXPECT_NEAR(band, 3.1415927f * (40 * 40 - 35 * 35), 10.0f);
        EXPECT_NEAR(MeshArea(*region), band, 0.001f * band);
        for (float angle = 0.0f; angle < 6.2831855f; angle += 0.01f) {
            for (float radius = 35.3f; radius < 39.8f; radius += 0.5f) {
                const vec2 p(50 + radius * std::cos(angle), 50 + radius * std::sin(angle));
                EXPECT_TRUE(MeshCovers(*region, p)) << p.x << ", " << p.y;
            }
        }
    }
}

// Every mesh vertex keeps its pattern triangle and weights that give back its position.
TEST(ThickRegionTest, RestPositionGluesEveryVertexToItsPatternTriangle)
{
    LoopLine loop(Rectangle());
    GridMesh mesh(*loop.pattern, {-5, -5}, {105, 65}, 7.0f);
    auto region = loop.Region(10.0f, 5.0f);
    region->SetRestPosition(mesh.triangles, mesh.voxel);
    ASSERT_GT(region->GetVertexCount2D(), 0u);
    const vec2* meshPositions = static_cast<const Mesh2D&>(*loop.pattern).GetPosition2DArray();
    const vec2* vertices = region->GetPosition2DArray();
    const auto& glue = region->GetVertexLocations();
    ASSERT_EQ(glue.size(), region->GetVertexCount2D());
    for (unsigned i = 0; i < region->GetVertexCount2D(); ++i) {
        vec2 p;
        for (int k = 0; k < 3; ++k)
            p = p + glue[i].m_Weight[k] * meshPositions[glue[i].m_VertexIndex[k]];
        EXPECT_NEAR(p.x, vertices[i].x, 1e-3f);
        EXPECT_NEAR(p.y, vertices[i].y, 1e-3f);
        EXPECT_EQ(region->GetTriangleToVertexIndex2D()[i], i);
        EXPECT_LT(region->GetRestTriangleIndexList()[i],
                  region->GetThickRectangleRegionList().size());
    }
    for (const Triangle2D& t : mesh.triangles)
        EXPECT_EQ(t.flag, 0u);

    // An empty grid leaves the region with an empty mesh.
    Voxel empty;
    region->SetRestPosition(mesh.triangles, empty);
    EXPECT_EQ(region->GetVertexCount2D(), 0u);
    EXPECT_TRUE(region->GetRestTriangleIndexList().empty());
}

// A zero-length outline line and a thin spike give no edge of NaN, no edge nearer to the
// outline than the offset allows and no piece of strip twice; the strip beside the other
// lines stays.
TEST(ThickRegionTest, DegenerateOutlineLinesGiveNoBrokenStrip)
{
    struct Case {
        const char* what;
        std::vector<vec2> corners;
    };
    const Case cases[] = {
        {"zero-length line", {{0, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}}},
        {"spike", {{0, 0}, {50, 0}, {50.2f, -40}, {50.4f, 0}, {100, 0}, {100, 60}, {0, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopLine loop(MakePattern(c.corners, true));
        ASSERT_EQ(loop.pattern->GetLineList().size(), c.corners.size());
        const auto region = loop.Region(10.0f, 5.0f);
        const std::vector<vec2> outline = DrawnOutline(*loop.pattern);
        ASSERT_FALSE(region->GetThickLineList().empty());
        for (const vec2& p : EdgePoints(*region)) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_GE(DistanceToPolygon(outline, p), 10.0f - 0.1f) << p.x << ", " << p.y;
        }
        for (const ThickRectangleRegion& quad : region->GetThickRectangleRegionList())
            for (const vec2& corner : quad.m_Corners)
                ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
        // One closed chain, no piece twice: the strip runs straight past the degenerate line.
        const auto& edges = region->GetThickLineList();
        for (auto it = edges.begin(); it != edges.end(); ++it) {
            auto next = std::next(it) == edges.end() ? edges.begin() : std::next(it);
            EXPECT_EQ((*it)->m_EndIndex, (*next)->m_StartIndex);
            for (auto other = std::next(it); other != edges.end(); ++other)
                EXPECT_FALSE((*it)->m_StartIndex == (*other)->m_StartIndex &&
                             (*it)->m_EndIndex == (*other)->m_EndIndex);
        }
        // The strip's quads cover the band beside the bottom line once: 80 mm of 5 mm.
        float bottomArea = 0.0f;
        for (const ThickRectangleRegion& quad : region->GetThickRectangleRegionList()) {
            const auto& q = quad.m_Corners;
            if (q[1].y < 10.01f && q[2].y < 10.01f)
                bottomArea += std::fabs(cross(q[2] - q[0], q[3] - q[1])) / 2.0f;
        }
        EXPECT_NEAR(bottomArea, 80.0f * 5.0f, 0.5f);
    }
}

TEST(ThickRegionTest, ZeroOffsetCopiesTheOuterEdgesUnchanged)
{
    LoopLine loop(Rectangle());
    const auto region = loop.Region(0.0f, 5.0f);
    const std::vector<vec2> expected = {{0, 0},    {100, 0}, {100, 0}, {100, 60},
                                        {100, 60}, {0, 60},  {0, 60},  {0, 0}};
    EXPECT_EQ(EdgePoints(*region), expected);
    // Normals point into the pattern.
    const vec2 inward[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    size_t k = 0;
    for (const ThickLine* edge : region->GetThickLineList())
        EXPECT_EQ(edge->m_Normal, inward[k++]);
}

TEST(ThickRegionTest, HoleTurnsTheNormalsOutwards)
{
    auto pattern = Rectangle();
    auto hole = std::make_unique<Shape2D>(std::vector<vec2>{{30, 20}, {70, 20}, {70, 40}, {30, 40}},
                                          nullptr, true, true, false);
    hole->UpdateLengthParam(false);
    ThickParametricLine line;
    Line* first = LineAt(*hole, 0);
    line.Create(hole.get(), first, first, 0.0f, 0.0f, true);
    line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
    const ThickRegion region(&line, new ThickRegionProperty(2), THICK_REGION_POSITION_OPPOSITE_SIDE,
                             0.0f, true);
    ASSERT_EQ(region.GetThickLineList().size(), 4u);
    // The first edge runs along y = 20; outwards from the hole is -y.
    EXPECT_EQ(region.GetThickLineList().front()->m_Normal, vec2(0, -1));
}

TEST(ThickRegionTest, OpenLineWithCoincidentEndsKeepsItsStrip)
{
    auto pattern = Rectangle();
    ThickParametricLine line;
    line.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.2f, 0.8f, true);
    line.SetLoopFlag(false);
    line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
    ThickRegion region(&line, new ThickRegionProperty(2), THICK_REGION_POSITION_OPPOSITE_SIDE, 0.0f,
                       true);
    ASSERT_EQ(region.GetThickLineList().size(), 1u);
    line.SetEndRatio(0.2f);
    region.UpdateLineListAndRegion(false);
    EXPECT_EQ(region.GetThickLineList().size(), 1u);

    // Equal ratios on two different lines are a real stretch and are rebuilt.
    line.Set(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 1), 0.5f, 0.5f, true, false);
    region.UpdateLineListAndRegion(false);
    const std::vector<vec2> expected = {{50, 0}, {100, 0}, {100, 0}, {100, 30}};
    EXPECT_EQ(EdgePoints(region), expected);
}

TEST(ThickRegionTest, ReversingTwiceRestoresTheEdges)
{
    LoopLine loop(Rectangle());
    auto region = loop.Region(10.0f, 5.0f);
    const std::vector<vec2> before = EdgePoints(*region);
    region->ReverseSewingStyleDirection();
    const std::vector<vec2> reversed = EdgePoints(*region);
    ASSERT_EQ(reversed.size(), before.size());
    EXPECT_EQ(reversed.front(), before.back());
    EXPECT_NE(reversed, before);
    region->ReverseSewingStyleDirection();
    EXPECT_EQ(EdgePoints(*region), before);
}

TEST(ThickRegionTest, ValidityPassDropsEdgesNearerThanTheOffsetAllows)
{
    LoopLine loop(Rectangle());
    auto region = loop.Region(3.0f, 5.0f);
    // Tolerance 2.9 from the covered outline.
    EXPECT_FALSE(region->IsValidThickLine({20, 2.85f}, {60, 2.85f}));
    EXPECT_TRUE(region->IsValidThickLine({20, 2.95f}, {60, 2.95f}));
    // A curved line is searched through its drawn-curve grid.
    LoopLine dome(Dome());
    auto curved = dome.Region(3.0f, 5.0f);
    bool unused1 = false, unused2 = false;
    curved->TraverseAndCheckIfValid(unused1, unused2);
    const std::vector<vec2> outline = DrawnOutline(*dome.pattern);
    const vec2 top = outline[outline.size() / 2 + 1];
    EXPECT_FALSE(curved->IsValidThickLine(top + vec2(-1, -2.5f), top + vec2(1, -2.5f)));
    EXPECT_TRUE(curved->IsValidThickLine({40, 30}, {60, 30}));

    // A line without a pattern keeps nothing.
    Shape2D loose({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, nullptr, true, false, false);
    ThickParametricLine line;
    line.Create(&loose, LineAt(loose, 0), LineAt(loose, 0), 0.0f, 0.0f, true);
    const ThickRegion orphan(&line, new ThickRegionProperty(2), THICK_REGION_POSITION_OPPOSITE_SIDE,
                             3.0f, true);
    EXPECT_TRUE(orphan.GetThickLineList().empty());
}

TEST(ThickRegionTest, ShortEdgeBetweenJoinedNeighboursCollapsesIntoItsMiddle)
{
    HandBuiltChain chain({{0, 0}, {10, 0}, {10.05f, 0}, {20, 0}, {30, 0}, {30.05f, 0}});
    ThickRegion& region = chain.region;
    const auto& points = region.GetThickPointList();
    const auto& edges = region.GetThickLineList();
    region.MergeShortThickLine();
    // The 0.05 edge in the middle is gone, its neighbours meet at its middle; the last edge,
    // as short, is never examined.
    ASSERT_EQ(edges.size(), 4u);
    const vec2 middle = edges.front()->GetEndPosition(points);
    EXPECT_NEAR(middle.x, 10.025f, 1e-4f);
    EXPECT_EQ((*std::next(edges.begin()))->GetStartPosition(points), middle);
    EXPECT_NEAR(
        (edges.back()->GetEndPosition(points) - edges.back()->GetStartPosition(points)).norm(),
        0.05f, 1e-4f);
}

TEST(ThickRegionTest, SelfCrossingChainIsSplitAtItsCrossings)
{
    // A zigzag whose last edge crosses the first.
    HandBuiltChain chain({{0, 0}, {20, 20}, {20, 0}, {0, 20}});
    ThickRegion& region = chain.region;
    const auto& points = region.GetThickPointList();
    const auto& edges = region.GetThickLineList();
    region.UseGridToFindIntersectingPoints();
    ASSERT_EQ(edges.size(), 5u);
    const ThickPoint* crossing = nullptr;
    for (const ThickPoint* p : points)
        if ((p->m_Position - vec2(10, 10)).norm() < 1e-4f)
            crossing = p;
    ASSERT_NE(crossing, nullptr);
    EXPECT_TRUE(crossing->m_bCrossing);
    EXPECT_EQ(edges.front()->m_EndIndex, crossing->m_Index);
    EXPECT_EQ(edges.back()->m_StartIndex, crossing->m_Index);
}

// A chain whose last edge ends on its first edge: the first edge is split there and the
// touching end is marked as a crossing.
TEST(ThickRegionTest, ChainEndingOnItsFirstEdgeIsSplitThere)
{
    HandBuiltChain chain({{0, 0}, {20, 0}, {20, 10}, {10, 0}});
    ThickRegion& region = chain.region;
    region.UseGridToFindIntersectingPoints();
    const auto& points = region.GetThickPointList();
    const std::vector<ThickLine*> edges(region.GetThickLineList().begin(),
                                        region.GetThickLineList().end());
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[0]->GetEndPosition(points), vec2(10, 0));
    EXPECT_EQ(edges[1]->GetStartPosition(points), vec2(10, 0));
    EXPECT_EQ(edges[3]->m_EndIndex, edges[0]->m_EndIndex);
    EXPECT_TRUE(points[edges[3]->m_EndIndex]->m_bCrossing);
    EXPECT_FALSE(points[edges[2]->m_StartIndex]->m_bCrossing);
}

TEST(ThickRegionTest, PropertyStripTextureEndsOnAWholeRepeat)
{
    auto pattern = Rectangle();
    ThickParametricLine line;
    line.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.0f, 0.25f, true);
    line.SetLoopFlag(false);
    line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
    const ThickRegion region(&line, new ThickRegionProperty(4), THICK_REGION_POSITION_OPPOSITE_SIDE,
                             0.0f, true);
    ASSERT_EQ(region.GetThickRectangleRegionList().size(), 1u);
    const auto& uv = region.GetThickRectangleRegionList().front().m_TextureCoords;
    ASSERT_EQ(uv.size(), 4u);
    // 25 mm of a 45 mm texture: u 0.556 becomes trunc(1.556) = 1 on the last quad.
    EXPECT_EQ(uv[0], vec2(0, 0));
    EXPECT_EQ(uv[1], vec2(0, 1));
    EXPECT_EQ(uv[2], vec2(1, 1));
    EXPECT_EQ(uv[3], vec2(1, 0));
}

// Outwards from a hole the offset edges leave gaps at the corners: they are extended to their
// meeting point, or, for a right-angled region, joined by two corner edges that the validity
// pass keeps although they come back to the hole's corner.
TEST(ThickRegionTest, GapsAtConvexCornersAreClosed)
{
    for (const bool rightAngled : {false, true}) {
        SCOPED_TRACE(rightAngled ? "right-angled" : "extended");
        auto pattern = MakePattern({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, true);
        Shape2D hole({{50, 50}, {150, 50}, {150, 120}, {50, 120}}, nullptr, true, true, false);
        hole.SetParentPattern(pattern.get());
        hole.UpdateLengthParam(false);
        ThickParametricLine line;
        line.Create(&hole, LineAt(hole, 0), LineAt(hole, 0), 0.0f, 0.0f, true);
        line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
        line.SetRightAngled(rightAngled);
        const ThickRegion region(&line, new ThickRegionProperty(2),
                                 THICK_REGION_POSITION_OPPOSITE_SIDE, 3.0f, true);
        const auto& edges = region.GetThickLineList();
        size_t corners = 0;
        for (const ThickLine* edge : edges)
            corners += edge->m_bCorner ? 1 : 0;
        const std::vector<vec2> points = EdgePoints(region);
        const auto has = [&points](const vec2& p) {
            return std::any_of(points.begin(), points.end(),
                               [&p](const vec2& q) { return (q - p).norm() < 1e-4f; });
        };
        // The corner where the loop closes is made by moving the first and last offset
        // points onto the meeting point, so it is never a right-angled pair.
        EXPECT_TRUE(has({47, 47}));
        if (rightAngled) {
            EXPECT_EQ(edges.size(), 10u);
            EXPECT_EQ(corners, 6u);
            EXPECT_TRUE(has({150, 50}) && has({150, 120}) && has({50, 120}));
        } else {
            EXPECT_EQ(edges.size(), 4u);
            EXPECT_EQ(corners, 0u);
            EXPECT_TRUE(has({47, 47}) && has({153, 47}) && has({153, 123}) && has({47, 123}));
        }
    }
}

// An inner line with regions on both sides lists every outer edge twice, the second copy with
// mirrored normals.
TEST(ThickRegionTest, BothSidesOfAnInnerLineGiveMirroredCopies)
{
    auto pattern = MakePattern({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, true);
    Shape2D inner({{50, 50}, {150, 50}, {150, 120}, {50, 120}}, nullptr, true, false, false);
    inner.SetParentPattern(pattern.get());
    inner.UpdateLengthParam(false);
    ThickParametricLine line;
    line.Create(&inner, LineAt(inner, 0), LineAt(inner, 0), 0.0f, 0.0f, true);
    line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
    line.SetBothSideOnInnserShape(true);
    ASSERT_TRUE(line.IsInnerShapeTLine());
    const ThickRegion region(&line, new ThickRegionProperty(2), THICK_REGION_POSITION_OPPOSITE_SIDE,
                             0.0f, true);
    const std::vector<ThickLine*> edges(region.GetThickLineList().begin(),
                                        region.GetThickLineList().end());
    ASSERT_EQ(edges.size(), 8u);
    EXPECT_EQ(edges[0]->m_Normal, vec2(0, 1));
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(edges[k + 4]->m_Normal, -edges[k]->m_Normal);
        EXPECT_EQ(edges[k + 4]->m_StartIndex, edges[k]->m_StartIndex);
    }
}

TEST(ThickRegionTest, QuadIsValidOnlyWithACornerInsideItsPattern)
{
    auto pattern = Rectangle();
    Shape2D orphan({{0, 0}, {10, 0}, {10, 10}}, nullptr, true, false, false);
    Shape2D inner({{0, 0}, {10, 0}, {10, 10}}, nullptr, true, false, false);
    inner.SetParentPattern(pattern.get());
    ThickRectangleRegion inside, outside, empty;
    inside.m_Corners = {{-5, -5}, {5, 5}, {-5, 5}, {-6, 0}};
    outside.m_Corners = {{-5, -5}, {-1, -5}, {-1, -1}, {-5, -1}};
    struct Case {
        const char* what;
        const ThickRectangleRegion& quad;
        Shape2D* shape;
        bool want;
    };
    const Case cases[] = {
        {"null shape", inside, nullptr, false},
        {"shape without a pattern", inside, &orphan, false},
        {"no corners", empty, &inner, false},
        {"one corner inside", inside, &inner, true},
        {"all corners outside", outside, &inner, false},
        {"on the pattern's own outline", inside, pattern.get(), true},
        {"outside the pattern's own outline", outside, pattern.get(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.quad.IsValidRegion(c.shape, false), c.want);
    }
}

// Across the strip v runs from 0 on its far side to 1 on the edge chain, snapped exactly onto
// both sides.
TEST(ThickRegionTest, MeshTextureCoordinatesRunAcrossTheStrip)
{
    LoopLine loop(Rectangle());
    GridMesh mesh(*loop.pattern, {-5, -5}, {105, 65}, 4.0f);
    auto region = loop.Region(10.0f, 5.0f);
    region->SetRestPosition(mesh.triangles, mesh.voxel);
    // A property strip gets no mesh texture coordinates of its own; asked for them it has some.
    EXPECT_EQ(region->GetNormalizedTextureCoord(MATERIAL_FACE_FRONT), nullptr);
    region->UpdateTextureCoord(MATERIAL_FACE_FRONT);
    const vec2* uv = region->GetNormalizedTextureCoord(MATERIAL_FACE_FRONT);
    ASSERT_NE(uv, nullptr);
    const vec2* p = region->GetPosition2DArray();
    size_t onChain = 0, onFarSide = 0;
    for (unsigned i = 0; i < region->GetVertexCount2D(); ++i) {
        EXPECT_GE(uv[i].y, 0.0f);
        EXPECT_LE(uv[i].y, 1.0f);
        EXPECT_GE(uv[i].x, 0.0f);
        // Away from the corners, where the square cuts overlap, only the bottom and top quads
        // lie.
        if (p[i].x < 15.01f || p[i].x > 84.99f)
            continue;
        const float depth = std::min(p[i].y, 60 - p[i].y);
        if (std::fabs(depth - 10.0f) < 1e-3f) {
            EXPECT_EQ(uv[i].y, 1.0f) << p[i].x << ", " << p[i].y;
            ++onChain;
        } else if (std::fabs(depth - 15.0f) < 1e-3f) {
            EXPECT_EQ(uv[i].y, 0.0f) << p[i].x << ", " << p[i].y;
            ++onFarSide;
        }
    }
    EXPECT_GT(onChain, 0u);
    EXPECT_GT(onFarSide, 0u);
}

// The alternative source of outer edges follows the pattern mesh's boundary vertices of the
// covered lines, in walking order, each edge carrying its pattern line.
TEST(ThickRegionTest, OuterEdgesFromMeshPointsFollowTheBoundaryVertices)
{
    auto pattern = Rectangle();
    // Boundary vertices of the bottom line every 25 mm (vertex 10 + k at x = 25 k).
    auto* positions = new vec2[15];
    for (int k = 0; k < 15; ++k)
        positions[k] = vec2(25.0f * float(k - 10), 0.0f);
    static_cast<Mesh2D&>(*pattern).SetMeshArrays(15, positions, 0, nullptr);
    Line* bottom = LineAt(*pattern, 0);
    bottom->GetMeshPointIndexList() = {10, 11, 12, 13, 14};
    bottom->GetMeshPointAlphaList() = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    struct Case {
        const char* what;
        float startRatio, endRatio;
        bool forward;
        std::vector<vec2> want;
    };
    const Case cases[] = {
        {"forwards", 0.25f, 1.0f, true, {{25, 0}, {50, 0}, {50, 0}, {75, 0}, {75, 0}, {100, 0}}},
        {"backwards", 0.75f, 0.25f, false, {{75, 0}, {50, 0}, {50, 0}, {25, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThickParametricLine line;
        line.Create(pattern.get(), bottom, bottom, c.startRatio, c.endRatio, c.forward);
        ThickRegion region(&line, new ThickRegionProperty(2), THICK_REGION_POSITION_OPPOSITE_SIDE,
                           0.0f, false);
        std::vector<ThickLine*> edges;
        std::vector<ThickPoint*> points;
        region.GetOuterLineListFromMeshPointIndex(edges, points);
        std::vector<vec2> got;
        for (const ThickLine* edge : edges) {
            EXPECT_EQ(edge->m_pLine, bottom);
            got.push_back(edge->GetStartPosition(points));
            got.push_back(edge->GetEndPosition(points));
        }
        EXPECT_EQ(got, c.want);
        for (ThickLine* edge : edges)
            delete edge;
        for (ThickPoint* point : points)
            delete point;
    }
}

// Hit tests in pattern-window coordinates: near the strip's first or last point, on or inside
// a quad, or nowhere.
TEST(ThickRegionTest, HitTestsFindTheEndsAndTheQuads)
{
    auto pattern = Rectangle();
    ThickParametricLine line;
    line.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.2f, 0.8f, true);
    line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
    ThickRegion region(&line, new ThickRegionProperty(4), THICK_REGION_POSITION_OPPOSITE_SIDE, 0.0f,
                       true);
    EXPECT_EQ(region.GetStitchTextureStartPosition(), vec2(20, 0));
    EXPECT_EQ(region.GetStitchTextureEndPosition(), vec2(80, 0));
    struct Case {
        const char* what;
        vec2 p;
        int want;
    };
    const Case cases[] = {
        {"near the start", {20.3f, 0.2f}, 1}, {"near the end", {79.7f, -0.2f}, 2},
        {"inside the quad", {50, 2}, 3},      {"on the far side", {50, 4.3f}, 3},
        {"beyond the strip", {50, 6}, 0},     {"beside the ends", {10, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float ratio = -1.0f;
        Line* hit = nullptr;
        EXPECT_EQ(region.IsInsideThickRegion(c.p, 0.5f, ratio, hit), c.want);
        if (c.want == 1 || c.want == 2) {
            EXPECT_EQ(hit, LineAt(*pattern, 0));
            EXPECT_FLOAT_EQ(ratio, c.want == 1 ? 0.2f : 0.8f);
        }
    }
    float distance = -1.0f;
    EXPECT_TRUE(region.IsInsideInstructionLineThickRegion({50, 0.3f}, 0.5f, distance));
    EXPECT_NEAR(distance, 0.3f, 1e-5f);
    EXPECT_FALSE(region.IsInsideInstructionLineThickRegion({50, 3}, 0.5f, distance));
    EXPECT_NEAR(distance, 0.3f, 1e-5f);
}

TEST(ThickRegionTest, NeighbourEdgesWrapOnlyAroundALoop)
{
    LoopLine loop(Rectangle());
    auto closed = loop.Region(10.0f, 5.0f);
    auto& edges = closed->GetThickLineList();
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(closed->GetPreviousThickLine_(edges.begin()), edges.back());
    EXPECT_EQ(closed->GetNextThickLine_(std::prev(edges.end())), edges.front());
    EXPECT_EQ(closed->GetNextThickLine_(edges.begin()), *std::next(edges.begin()));

    HandBuiltChain open({{0, 0}, {10, 0}, {20, 0}});
    auto& chain = open.region.GetThickLineList();
    EXPECT_EQ(open.region.GetPreviousThickLine_(chain.begin()), nullptr);
    EXPECT_EQ(open.region.GetNextThickLine_(std::prev(chain.end())), nullptr);
    EXPECT_EQ(open.region.GetPreviousThickLine_(std::prev(chain.end())), chain.front());
}

// A sharp joint (90 degrees or less) on the side the flags ask for moves to the perpendicular
// point of its two neighbours (the corner opposite it on their circle); wider joints stay.
TEST(ThickRegionTest, SharpCornersAreSquaredOnTheSideAsked)
{
    struct Case {
        const char* what;
        vec2 corner;
        bool concave, convex;
        vec2 want;
    };
    // Edges (0, 0) -> corner -> (20, 0) with their normals towards +y: a peak at (10, 10) is
    // convex seen from the strip's side, a dip at (10, -10) concave.
    const Case cases[] = {
        {"convex peak squared", {10, 10}, false, true, {10, -10}},
        {"convex peak left when only concave asked", {10, 10}, true, false, {10, 10}},
        {"concave dip squared", {10, -10}, true, false, {10, 10}},
        {"wide joint left", {10, 2}, true, true, {10, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandBuiltChain chain({{0, 0}, c.corner, {20, 0}});
        ThickRegion& region = chain.region;
        for (ThickLine* edge : region.GetThickLineList())
            region.UpdateThickLineNormal(edge, vec2(0, 1));
        region.HandleSharpCorner(c.concave, c.convex);
        const vec2 got = region.GetThickPointList()[1]->m_Position;
        EXPECT_NEAR(got.x, c.want.x, 1e-4f);
        EXPECT_NEAR(got.y, c.want.y, 1e-4f);
    }
}

// One quad [(0, 10), (0, 0), (100, 0), (100, 10)] against single pattern triangles: one inside
// it, one across its edge, one touching it at a corner, one lying along an edge outside.
TEST(ThickRegionTest, RestPositionCutsEachPatternTriangleByTheQuad)
{
    struct Case {
        const char* what;
        std::vector<vec2> triangle;
        size_t wantVertices;
        float wantArea;
    };
    const Case cases[] = {
        {"inside", {{10, 2}, {20, 2}, {15, 8}}, 3, 30.0f},
        {"across the far edge", {{40, 5}, {60, 5}, {50, 15}}, 6, 100.0f - 25.0f},
        {"touching a corner", {{100, 10}, {110, 10}, {105, 20}}, 0, 0.0f},
        {"along an edge outside", {{30, 10}, {40, 10}, {35, 20}}, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pattern = Rectangle();
        auto* positions = new vec2[3];
        std::copy(c.triangle.begin(), c.triangle.end(), positions);
        static_cast<Mesh2D&>(*pattern).SetMeshArrays(3, positions, 1, new unsigned[3]{0, 1, 2});
        std::vector<Triangle2D> triangles(1);
        triangles[0].vertexIndex[1] = 1;
        triangles[0].vertexIndex[2] = 2;
        triangles[0].boxMin = vec2(std::min({c.triangle[0].x, c.triangle[1].x, c.triangle[2].x}),
                                   std::min({c.triangle[0].y, c.triangle[1].y, c.triangle[2].y}));
        triangles[0].boxMax = vec2(std::max({c.triangle[0].x, c.triangle[1].x, c.triangle[2].x}),
                                   std::max({c.triangle[0].y, c.triangle[1].y, c.triangle[2].y}));
        Voxel voxel;
        voxel.Create(7, 4);
        voxel.SetVoxelLength(8.0f);
        voxel.RegisterTriangle(triangles);

        ThickParametricLine line;
        line.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 0), 0.0f, 1.0f, true);
        line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
        ThickRegion region(&line, new ThickRegionProperty(10), THICK_REGION_POSITION_OPPOSITE_SIDE,
                           0.0f, false);
        region.SetRestPosition(triangles, voxel);
        ASSERT_EQ(region.GetThickRectangleRegionList().size(), 1u);
        EXPECT_EQ(region.GetVertexCount2D(), c.wantVertices);
        EXPECT_NEAR(MeshArea(region), c.wantArea, 1e-3f);
        if (c.wantVertices == 3) {
            // Taken whole, with unit weights.
            const auto& glue = region.GetVertexLocations();
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(region.GetPosition2DArray()[k], c.triangle[size_t(k)]);
                EXPECT_EQ(glue[size_t(k)].m_Weight[k], 1.0f);
            }
        }
    }
}

// A line sewn the other way round builds the same strip in the reverse order.
TEST(ThickRegionTest, SewingDirectionReversesTheStrip)
{
    LoopLine forward(Rectangle());
    LoopLine reversed(Rectangle());
    reversed.line.ReverseDirection();
    ASSERT_TRUE(reversed.line.GetSewingDirection());
    const std::vector<vec2> a = EdgePoints(*forward.Region(10.0f, 5.0f));
    std::vector<vec2> b = EdgePoints(*reversed.Region(10.0f, 5.0f));
    ASSERT_EQ(a.size(), 8u);
    std::reverse(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST(ThickRegionTest, HalfThicknessKeepsTheRenderArraysOfTheMesh)
{
    LoopLine loop(Rectangle());
    GridMesh mesh(*loop.pattern, {-5, -5}, {105, 65}, 10.0f);
    auto region = loop.Region(10.0f, 5.0f);
    EXPECT_EQ(region->GetRenderPositions(), nullptr);
    region->SetRestPosition(mesh.triangles, mesh.voxel);
    const unsigned count = region->GetVertexCount2D();
    ASSERT_GT(count, 0u);
    EXPECT_NE(region->GetRenderPositions(), nullptr);
    region->SetHalfThickness(nullptr);
    EXPECT_NE(region->GetRenderPositions(), nullptr);
    EXPECT_NE(region->GetRenderNormals(), nullptr);
}

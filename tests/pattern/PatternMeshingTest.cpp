// The meshing road of a pattern: fixture pieces meshed at several particle distances keep
// every boundary point as a vertex in order, give sound triangles of the right size and
// honour seams; the failures set the meshing-failed flag and leave the mesh alone.
#include "PatternFixtures.h"
#include "support/DialogDriver.h"
#include "support/PatternMeshingPreparation.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "mathsim/triangulate.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace Tessaline;
using PatternFixtures::OutlineTable;
using PatternFixtures::PieceWithHoles;
using QorTestSupport::PatternMeshingPreparation;

namespace {

constexpr double kPi = 3.14159265358979323846;
// No angle of the fixtures' meshes is smaller (degrees): the triangulator's lattice keeps
// the inside regular and the boundary points are spaced at the particle distance.
constexpr double kMinimumAngle = 20.0;

struct MeshMeasures {
    double meanEdge = 0.0;
    double minAngle = 180.0;
    double minArea = 1e30;
    double maxArea = 0.0;
};

MeshMeasures MeasureMesh(const Pattern& pattern)
{
    MeshMeasures m;
    const vec2* p = pattern.GetPosition2DArray();
    const unsigned* t = pattern.GetTriangleToVertexIndex2D();
    std::set<std::pair<unsigned, unsigned>> edges;
    for (unsigned i = 0; i < pattern.GetTriangleCount2D(); ++i) {
        const unsigned* c = t + 3 * i;
        const vec2 a = p[c[0]], b = p[c[1]], d = p[c[2]];
        const double area = 0.5 * ((double(b.x) - a.x) * (double(d.y) - a.y) -
                                   (double(b.y) - a.y) * (double(d.x) - a.x));
        m.minArea = std::min(m.minArea, area);
        m.maxArea = std::max(m.maxArea, area);
        const vec2 corners[3] = {a, b, d};
        for (int k = 0; k < 3; ++k) {
            const vec2 u = corners[(k + 1) % 3] - corners[k];
            const vec2 v = corners[(k + 2) % 3] - corners[k];
            const double cosine = (double(u.x) * v.x + double(u.y) * v.y) / (u.norm() * v.norm());
            m.minAngle = std::min(m.minAngle, std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / kPi);
            edges.insert({std::min(c[k], c[(k + 1) % 3]), std::max(c[k], c[(k + 1) % 3])});
        }
    }
    for (const auto& e : edges)
        m.meanEdge += (p[e.first] - p[e.second]).norm();
    m.meanEdge /= double(edges.size());
    return m;
}

// The real positions of the valid boundary points in list order.
std::vector<vec2> ValidBoundaryPositions(Pattern& pattern)
{
    std::vector<vec2> positions;
    for (const UBP* ubp : pattern.GetUBPList())
        if (ubp->IsValid()) {
            EXPECT_EQ(ubp->GetIndex(), positions.size());
            positions.push_back(ubp->GetRealPosition());
        }
    return positions;
}

struct Fixture {
    std::string name;
    std::function<std::unique_ptr<PieceWithHoles>()> make;
};

std::vector<Fixture> Fixtures()
{
    return {
        {"rectangle",
         [] { return std::make_unique<PieceWithHoles>(PatternFixtures::Rectangle(400, 600)); }},
        {"curved front panel",
         [] { return std::make_unique<PieceWithHoles>(PatternFixtures::CurvedFrontPanel()); }},
        {"darted skirt with pocket", [] { return PatternFixtures::DartedSkirtWithPocket(); }},
    };
}

// Prepared at the distance and meshed once.
void PrepareAndMesh(Pattern& pattern, float distance)
{
    pattern.SetParticleDistance(distance);
    PatternMeshingPreparation preparation(pattern);
    preparation.Prepare(distance);
    pattern.InitializeMeshingFlag();
    pattern.Meshing(false, false);
}

} // namespace

TEST(PatternMeshingTest, FixturesMeshSoundlyAtEveryParticleDistance)
{
    for (const Fixture& fixture : Fixtures()) {
        for (float distance : {20.0f, 10.0f, 5.0f}) {
            SCOPED_TRACE(fixture.name + " at " + std::to_string(int(distance)) + " mm");
            auto piece = fixture.make();
            Pattern& pattern = piece->Piece();
            PrepareAndMesh(pattern, distance);
            ASSERT_FALSE(pattern.IsMeshingFailed());
            ASSERT_GT(pattern.GetTriangleCount2D(), 0u);

            const std::vector<vec2> boundary = ValidBoundaryPositions(pattern);
            ASSERT_GE(pattern.GetVertexCount2D(), boundary.size());
            const vec2* vertices = pattern.GetPosition2DArray();
            for (size_t i = 0; i < boundary.size(); ++i) {
                ASSERT_EQ(vertices[i].x, boundary[i].x) << "vertex " << i;
                ASSERT_EQ(vertices[i].y, boundary[i].y) << "vertex " << i;
            }

            const MeshMeasures m = MeasureMesh(pattern);
            EXPECT_GT(m.minArea, 1e-3 * distance * distance) << "degenerate or clockwise";
            const double bound = double(distance * (distance * 0.43301272f));
            EXPECT_LE(m.maxArea, bound * (1 + 1e-6));
            EXPECT_NEAR(m.meanEdge, distance, 0.2 * distance);
            EXPECT_GE(m.minAngle, kMinimumAngle);

            // The 3D side has one position per vertex and the grid finds the triangles.
            EXPECT_EQ(pattern.GetVertexCount3D(), pattern.GetVertexCount2D());
            ASSERT_NE(pattern.GetPosition3DArray(), nullptr);
            int triangle = -1;
            vec3 abc;
            const unsigned* t = pattern.GetTriangleToVertexIndex2D();
            const vec2 centre = (vertices[t[0]] + vertices[t[1]] + vertices[t[2]]) * (1.0f / 3);
            pattern.GetTriangleAndABC(centre, triangle, abc);
            EXPECT_EQ(triangle, 0);
        }
    }
}

TEST(PatternMeshingTest, AHoleStaysEmptyAndItsLinesHoldTheirMeshPoints)
{
    auto piece = PatternFixtures::DartedSkirtWithPocket();
    Pattern& pattern = piece->Piece();
    PrepareAndMesh(pattern, 10.0f);
    ASSERT_FALSE(pattern.IsMeshingFailed());
    const vec2* p = pattern.GetPosition2DArray();
    const unsigned* t = pattern.GetTriangleToVertexIndex2D();
    double area = 0.0;
    for (unsigned i = 0; i < pattern.GetTriangleCount2D(); ++i) {
        const vec2 c = (p[t[3 * i]] + p[t[3 * i + 1]] + p[t[3 * i + 2]]) * (1.0f / 3);
        EXPECT_FALSE(c.x > 100 && c.x < 200 && c.y > 200 && c.y < 260) << "triangle " << i;
        const vec2 u = p[t[3 * i + 1]] - p[t[3 * i]];
        const vec2 v = p[t[3 * i + 2]] - p[t[3 * i]];
        area += 0.5 * (double(u.x) * v.y - double(u.y) * v.x);
    }
    const double outline = PatternFixtures::SignedPolygonArea(
        PatternFixtures::SampleOutline(PatternFixtures::DartedSkirtPanel()));
    EXPECT_NEAR(area, outline - 100.0 * 60.0, 1e-3 * outline);
    // The hole's bottom line runs 100 mm: 11 mesh points at 10 mm, first and last at its ends.
    const Line* bottom = piece->Holes()[0]->GetLineList()[0];
    const std::vector<unsigned>& points = bottom->GetMeshPointIndexList();
    ASSERT_EQ(points.size(), 11u);
    PatternFixtures::ExpectNear(p[points.front()], {100, 200}, 1e-3f);
    PatternFixtures::ExpectNear(p[points.back()], {200, 200}, 1e-3f);
}

TEST(PatternMeshingTest, TheTwoSidesOfASeamCarryTheSameNumberOfBoundaryPoints)
{
    PieceWithHoles front(PatternFixtures::CurvedFrontPanel());
    PieceWithHoles skirt(PatternFixtures::DartedSkirtPanel());
    const float distance = 10.0f;
    for (PieceWithHoles* piece : {&front, &skirt})
        piece->Piece().SetParticleDistance(distance);
    PatternMeshingPreparation frontPreparation(front.Piece());
    PatternMeshingPreparation skirtPreparation(skirt.Piece());
    frontPreparation.SpaceBoundaryPoints(distance);
    skirtPreparation.SpaceBoundaryPoints(distance);
    // The front's side seam (about 400 mm) is sewn to the skirt's right side (600 mm).
    Segment* frontSide = front.Piece().GetSegmentList()[1];
    Segment* skirtSide = skirt.Piece().GetSegmentList()[1];
    ASSERT_NE(frontSide->GetBoundaryPointCount(), skirtSide->GetBoundaryPointCount());
    PatternMeshingPreparation::Sew(frontSide, skirtSide);
    frontPreparation.MakeBoundaryPoints();
    skirtPreparation.MakeBoundaryPoints();
    front.Piece().Meshing(false, false);
    skirt.Piece().Meshing(false, false);
    ASSERT_FALSE(front.Piece().IsMeshingFailed());
    ASSERT_FALSE(skirt.Piece().IsMeshingFailed());
    const size_t frontPoints = front.Piece().GetLineList()[1]->GetMeshPointIndexList().size();
    const size_t skirtPoints = skirt.Piece().GetLineList()[1]->GetMeshPointIndexList().size();
    EXPECT_EQ(frontPoints, skirtPoints);
    EXPECT_EQ(skirtPoints, size_t(skirtSide->GetBoundaryPointCount()) + 2);
}

TEST(PatternMeshingTest, ThreeBoundaryPointsMeshAndAnOpenOutlineFailsKeepingTheMesh)
{
    Pattern triangle(std::vector<vec2>{{0, 0}, {30, 0}, {0, 30}});
    triangle.SetParticleDistance(1000.0f);
    PatternMeshingPreparation(triangle).Prepare(1000.0f);
    ASSERT_EQ(triangle.GetUBPList().size(), 3u);
    triangle.Meshing(false, false);
    EXPECT_FALSE(triangle.IsMeshingFailed());
    EXPECT_EQ(triangle.GetVertexCount2D(), 3u);
    EXPECT_EQ(triangle.GetTriangleCount2D(), 1u);

    // Two points left: the meshing fails and the mesh stays.
    triangle.GetUBPList().DeleteAll(true);
    triangle.GetUBPList().Add({0, 0}, &triangle, nullptr);
    triangle.GetUBPList().Add({30, 0}, &triangle, nullptr);
    triangle.Meshing(false, false);
    EXPECT_TRUE(triangle.IsMeshingFailed());
    EXPECT_EQ(triangle.GetTriangleCount2D(), 1u);

    Pattern open;
    open.Shape2D::Create({{0, 0}, {50, 0}, {50, 50}}, nullptr, false, false, false);
    ASSERT_FALSE(open.GetLineList().IsClosed());
    open.Meshing(false, false);
    EXPECT_TRUE(open.IsMeshingFailed());
    EXPECT_EQ(open.GetVertexCount2D(), 0u);
}

namespace {

// A pattern whose triangulation yields no triangle.
class EmptyTriangulationPattern : public Pattern {
  public:
    using Pattern::Pattern;
    bool Make2DMesh(triangulateio&, const int*) override
    {
        SetMeshArrays(0, nullptr, 0, nullptr);
        return true;
    }
};

// A zipper-teeth strip meshed with reversed winding.
class FlippedZipperPattern : public Pattern {
  public:
    using Pattern::Pattern;
    bool IsZipperTeethPattern() const override { return true; }
    bool IsNormalFlipped() const override { return true; }
};

} // namespace

TEST(PatternMeshingTest, ATriangulationWithoutTrianglesFailsAndSaysSo)
{
    EmptyTriangulationPattern pattern(PatternFixtures::Rectangle(100, 100).points);
    PatternMeshingPreparation(pattern).Prepare(20.0f);
    Library* library = Library::GetInstance();
    const bool shown = library->IsShowMessageBox();
    library->SetShowMessageBox(true);
    {
        QorTestSupport::DialogDriver driver("OK");
        pattern.Meshing(false, false);
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_TRUE(driver.SeenDialogs()[0].message.contains(QStringLiteral("no triangle")));
    }
    library->SetShowMessageBox(shown);
    EXPECT_TRUE(pattern.IsMeshingFailed());
    EXPECT_FALSE(pattern.IsFirstMeshing());
}

TEST(PatternMeshingTest, AFailedTriangulationKeepsThePreviousMeshAndSaysSo)
{
    Pattern pattern(PatternFixtures::Rectangle(100, 100).points);
    PatternMeshingPreparation(pattern).Prepare(20.0f);
    pattern.Meshing(false, false);
    ASSERT_FALSE(pattern.IsMeshingFailed());
    const unsigned triangles = pattern.GetTriangleCount2D();
    const vec2 corner = pattern.GetPosition2DArray()[2];
    // Every boundary point on one line: the triangulator refuses the input.
    for (UBP* ubp : pattern.GetUBPList())
        ubp->SetPosition(vec2(ubp->GetRealPosition().x + ubp->GetRealPosition().y, 0.0f));
    Library* library = Library::GetInstance();
    const bool shown = library->IsShowMessageBox();
    library->SetShowMessageBox(true);
    {
        QorTestSupport::DialogDriver driver("OK");
        pattern.Meshing(false, false);
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_TRUE(driver.SeenDialogs()[0].message.contains(QStringLiteral("failed")));
    }
    library->SetShowMessageBox(shown);
    EXPECT_TRUE(pattern.IsMeshingFailed());
    EXPECT_EQ(pattern.GetTriangleCount2D(), triangles);
    EXPECT_EQ(pattern.GetPosition2DArray()[2].x, corner.x);
    EXPECT_EQ(pattern.GetPosition2DArray()[2].y, corner.y);
}

TEST(PatternMeshingTest, AFlippedZipperStripGetsItsLastTwoCornersExchanged)
{
    const std::vector<vec2> strip = PatternFixtures::Rectangle(200, 12).points;
    Pattern plain(strip);
    FlippedZipperPattern zipper(strip);
    for (Pattern* p : {static_cast<Pattern*>(&plain), static_cast<Pattern*>(&zipper)}) {
        p->SetParticleDistance(4.0f);
        PatternMeshingPreparation(*p).Prepare(4.0f);
        p->Meshing(false, false);
    }
    ASSERT_EQ(plain.GetTriangleCount2D(), zipper.GetTriangleCount2D());
    ASSERT_GT(plain.GetTriangleCount2D(), 0u);
    const unsigned* a = plain.GetTriangleToVertexIndex2D();
    const unsigned* b = zipper.GetTriangleToVertexIndex2D();
    for (unsigned t = 0; t < plain.GetTriangleCount2D(); ++t) {
        EXPECT_EQ(b[3 * t], a[3 * t]);
        EXPECT_EQ(b[3 * t + 1], a[3 * t + 2]);
        EXPECT_EQ(b[3 * t + 2], a[3 * t + 1]);
    }
    EXPECT_TRUE(zipper.IsInverted());
}

TEST(PatternMeshingTest, ShapeTagsNumberEveryShapeAndMarkHoles)
{
    PieceWithHoles piece(PatternFixtures::Rectangle(300, 300));
    piece.AddHole(PatternFixtures::Rectangle(40, 40, vec2(20, 20)));
    Shape2D& second = piece.AddHole(PatternFixtures::Rectangle(40, 40, vec2(200, 200)));
    Pattern& pattern = piece.Piece();
    PatternMeshingPreparation(pattern).Prepare(1000.0f);
    // The first hole lies outside, so the second hole's segments still get tag 3.
    for (Segment* s : piece.Holes()[0]->GetSegmentList())
        s->SetOutSide(true);
    ASSERT_TRUE(second.IsHole());
    for (UBP* ubp : pattern.GetUBPList())
        ubp->SetValid(ubp->GetShape() != piece.Holes()[0].get());
    unsigned index = 0;
    for (UBP* ubp : pattern.GetUBPList())
        if (ubp->IsValid())
            ubp->SetIndex(index++);

    unsigned segments = 0;
    pattern.GetSegmentCountFromAllUBPOnSegmentList(segments);
    ASSERT_EQ(segments, 8u);
    std::vector<double> points(2 * pattern.GetUBPList().size());
    std::vector<int> pairs(2 * segments);
    std::vector<int> tags(segments);
    unsigned pointCount = 0;
    unsigned segmentCount = 0;
    int shapeNumber = 1;
    pattern.FillPointAndSegmentFromUBPAndUBPOnSegment(pointCount, segmentCount, points.data(),
                                                      pairs.data(), tags.data(), shapeNumber, true);
    EXPECT_EQ(pointCount, 8u);
    EXPECT_EQ(segmentCount, 8u);
    EXPECT_EQ(shapeNumber, 4);
    EXPECT_EQ(tags, (std::vector<int>{1, 1, 1, 1, -3, -3, -3, -3}));
    EXPECT_EQ(points[2 * 4], 200.0);
    EXPECT_EQ(points[2 * 4 + 1], 200.0);
}

TEST(PatternMeshingTest, EdgeLengthSmoothingKeepsAConstantFieldAndFlattensASpike)
{
    // A fan of four triangles around point 4 at the centre of a 20 mm square.
    double points[] = {0, 0, 20, 0, 20, 20, 0, 20, 10, 10};
    int triangles[] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    triangulateio mesh;
    InitializeMesh(mesh);
    mesh.pointlist = points;
    mesh.numberofpoints = 5;
    mesh.trianglelist = triangles;
    mesh.numberoftriangles = 4;

    Pattern pattern;
    std::vector<float>& values = pattern.GetEdgeLengthValues();
    values.assign(5, 7.0f);
    pattern.SmoothEdgeLengthValue(mesh, 0);
    for (float v : values)
        EXPECT_NEAR(v, 7.0f, 1e-4f);

    // Only the points from firstPoint on move: the spike at the centre falls towards its
    // neighbours' value, which stay as they are.
    values = {1, 1, 1, 1, 100};
    pattern.SmoothEdgeLengthValue(mesh, 4);
    EXPECT_EQ(values[0], 1.0f);
    EXPECT_NEAR(values[4], 1.0f, 1e-6f * 100.0f + 1e-4f);
}

namespace {

// Counts the placement calls of the meshing road.
class PlacementCountingPattern : public Pattern {
  public:
    using Pattern::Pattern;
    void InitializeArrangement() override { ++initializations; }
    void UpdatePosition3DFromInitPlacement(bool flat) override
    {
        ++placements;
        lastFlat = flat;
    }
    int initializations = 0;
    int placements = 0;
    bool lastFlat = true;
};

} // namespace

TEST(PatternMeshingTest, TheFirstMeshingInitialisesAnArrangementWithoutPanOrWhenReset)
{
    struct Case {
        const char* name;
        bool firstMeshing;
        const char* pan;
        bool reset;
        int initializations;
    };
    const Case cases[] = {
        {"first, no pan", true, "", false, 1},
        {"first, on a pan", true, "Front", false, 0},
        {"first, on a pan, reset", true, "Front", true, 1},
        {"again, no pan", false, "", false, 0},
        {"again, reset", false, "Front", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementCountingPattern pattern(PatternFixtures::Rectangle(100, 100).points);
        PatternMeshingPreparation(pattern).Prepare(20.0f);
        pattern.SetFirstMeshing(c.firstMeshing);
        pattern.GetArrangementPoint().SetPanName(QString::fromLatin1(c.pan));
        pattern.Meshing(false, c.reset);
        EXPECT_EQ(pattern.initializations, c.initializations);
        EXPECT_FALSE(pattern.IsFirstMeshing());
        // Every meshing places the new vertices from the arrangement, not flat.
        EXPECT_EQ(pattern.placements, 1);
        EXPECT_FALSE(pattern.lastFlat);
    }
}

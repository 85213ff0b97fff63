// 3D placement of a pattern from its arrangement point: flat by the offset matrix, on the
// tangent plane of an arrangement pan and wrapped around it. The expected positions are
// worked out here from the geometry (a circle, a rotation, a frame), not by the code under
// test.
#include "support/RegistryFixture.h"

#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "cloth/ClothController.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickRegionProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using QorTestSupport::RegistryFixture;
using Tessaline::Arrangement;
using Tessaline::Pattern;
using Tessaline::ThickParametricLine;
using Tessaline::ThickRegion;

namespace {

constexpr double kTestPi = 3.14159265358979323846;

// A 40 x 20 rectangle with its corners and one inner vertex as the mesh; the centre of the
// shape is (20, 10).
const std::vector<vec2> kPlacementMesh = {{0, 0}, {40, 0}, {40, 20}, {0, 20}, {13, 4}};
const vec2 kPlacementCentre(20, 10);

void MakePlacementPattern(Pattern& pattern)
{
    pattern.Tessaline::Shape2D::Create({{0, 0}, {40, 0}, {40, 20}, {0, 20}}, nullptr, true, false,
                                       false);
    std::vector<vec2> flat = kPlacementMesh;
    std::vector<vec3> positions(flat.size(), vec3(-1, -1, -1));
    std::vector<unsigned int> triangles = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    pattern.MakeMesh(positions, flat, triangles);
}

// The turn of the layout by -angle degrees, in double precision.
vec2 TurnBackwards(const vec2& d, double angleDegrees)
{
    const double a = -angleDegrees / 180.0 * kTestPi;
    return vec2(float(std::cos(a) * d.x - std::sin(a) * d.y),
                float(std::sin(a) * d.x + std::cos(a) * d.y));
}

void ExpectNear3(const vec3& actual, const vec3& expected, float tolerance, const char* what,
                 unsigned vertex)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " vertex " << vertex;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " vertex " << vertex;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " vertex " << vertex;
}

struct CurvedPlacementPattern : Pattern {
    bool IsCurvedPattern() const override { return true; }
};

struct PlacementRecordingCloth : Tessaline::ClothController {
    void UpdateSimulationPositionFromPattern(unsigned int index, bool a, bool b, bool c) override
    {
        updates.push_back(index);
        allFlags = allFlags && a && b && c;
    }
    std::vector<unsigned int> updates;
    bool allFlags = true;
};

// A registry pan "Torso" of radius 100 and height 400 whose frame turns its local z axis
// by turnY degrees about y and moves it to kPanOrigin.
const vec3 kPanOrigin(10, 1000, 20);

class PatternPlacementFixture : public RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        MakePlacementPattern(pattern);
    }

    Tessaline::Pan& AddTorso(float turnYDegrees)
    {
        auto* pan = new Tessaline::Pan;
        pan->SetName("Torso");
        pan->SetHeight(400);
        pan->SetRadiusX(100);
        pan->SetRadiusZ(100);
        mat4 frame;
        frame.set_rot(float(turnYDegrees / 180.0 * kTestPi), vec3(0, 1, 0));
        frame.set_translation(kPanOrigin);
        pan->SetMatrix(frame);
        library->GetPanList().push_back(pan);
        return *pan;
    }

    // A point on the torso at arc 0 and half its height, widened by 20 mm.
    static Arrangement TorsoPoint(Arrangement::ArrangementType type, float angle, bool upDown,
                                  bool leftRight)
    {
        Arrangement point;
        point.SetPanName("Torso");
        point.SetNormalizedPosition(0.0f, 0.5f);
        point.SetOffset(20.0f);
        point.SetType(type);
        point.SetAngle(angle);
        point.SetReverse(upDown, leftRight);
        return point;
    }

    std::vector<vec3> Place(const Arrangement& point, bool flat)
    {
        std::vector<vec3> out(kPlacementMesh.size(), vec3(-7, -7, -7));
        pattern.UpdatePosition3D(point, out.data(), flat);
        return out;
    }

    Pattern pattern;
};

TEST_F(PatternPlacementFixture, WithoutAPanTheOffsetMatrixPlacesTheLayoutAroundItsCentre)
{
    // A quarter turn about y, then a move: (x, y, z) goes to (z, y, -x) + t.
    mat4 offset;
    offset.set_rot(float(kTestPi / 2), vec3(0, 1, 0));
    offset.set_translation(vec3(100, 50, 300));
    pattern.SetOffsetMatrix(offset);
    AddTorso(0);

    Arrangement unarranged;
    unarranged.SetAngle(45); // ignored by the flat layout
    const Arrangement onTorso = TorsoPoint(Arrangement::CURVED, 30, true, true);
    struct FlatCase {
        const char* what;
        const Arrangement* point;
        bool flat;
    };
    const FlatCase cases[] = {{"no pan name", &unarranged, false},
                              {"flat forced on a pan", &onTorso, true}};
    for (const FlatCase& c : cases) {
        const std::vector<vec3> out = Place(*c.point, c.flat);
        for (unsigned i = 0; i < kPlacementMesh.size(); ++i) {
            const vec2 d = kPlacementMesh[i] - kPlacementCentre;
            ExpectNear3(out[i], vec3(100, 50 + d.y, 300 - d.x), 1e-3f, c.what, i);
        }
    }
}

TEST_F(PatternPlacementFixture, OnTheTangentPlaneThePointIsTurnedMirroredAndLaidOnTheFrame)
{
    // The widened radius is 120; the height coordinate half of 400. The surface point at
    // arc 0 is local (0, 200, 120); the frame's x runs along the arc, y along the axis.
    struct PanCase {
        const char* what;
        float turnY;
        vec3 surfacePoint, tangent;
    };
    const PanCase pans[] = {
        {"upright pan", 0, kPanOrigin + vec3(0, 200, 120), vec3(1, 0, 0)},
        {"pan turned a quarter about y", 90, kPanOrigin + vec3(120, 200, 0), vec3(0, 0, -1)},
    };
    struct LayoutCase {
        float angle;
        bool upDown, leftRight;
    };
    const LayoutCase layouts[] = {
        {0, false, false}, {90, false, false}, {-30, false, false},
        {0, true, false},  {0, false, true},   {90, true, true},
    };
    for (const PanCase& pan : pans) {
        library->GetPanList().DeleteAll(true);
        AddTorso(pan.turnY);
        for (const LayoutCase& layout : layouts) {
            const std::vector<vec3> out =
                Place(TorsoPoint(Arrangement::FLAT, layout.angle, layout.upDown, layout.leftRight),
                      false);
            for (unsigned i = 0; i < kPlacementMesh.size(); ++i) {
                vec2 d = kPlacementMesh[i] - kPlacementCentre;
                d.x = layout.leftRight ? -d.x : d.x;
                d.y = layout.upDown ? -d.y : d.y;
                const vec2 q = TurnBackwards(d, layout.angle);
                const vec3 expected = pan.surfacePoint + pan.tangent * q.x + vec3(0, q.y, 0);
                ExpectNear3(out[i], expected, 0.05f, pan.what, i);
            }
        }
    }
}

TEST_F(PatternPlacementFixture, WrappingFollowsTheCircleAndSpiralsInwardFromTheWrapStart)
{
    AddTorso(0);
    // The pan's profile is a 50-gon; a point at arc s lies at the angle 2 pi s / P from +z
    // towards +x, on the circle of radius 120 (within the polygon's sag), moved inward by
    // 10 mm per perimeter of arc between it and the wrap start.
    const double radius = 120.0;
    const double perimeter = 50 * 2 * radius * std::sin(kTestPi / 50);
    struct WrapCase {
        unsigned spiral;
        float angle;
        bool leftRight;
    };
    const WrapCase cases[] = {{1, 0, false}, {2, 0, false}, {0, 90, false}, {2, 0, true}};
    for (const WrapCase& c : cases) {
        Arrangement point = TorsoPoint(Arrangement::CURVED, c.angle, false, c.leftRight);
        point.SetSpiralType(c.spiral);
        const std::vector<vec3> out = Place(point, false);

        std::vector<vec2> arcs;
        double smallest = 1e30, largest = -1e30;
        for (const vec2& p : kPlacementMesh) {
            vec2 d = p - kPlacementCentre;
            d.x = c.leftRight ? -d.x : d.x;
            arcs.push_back(vec2(0, 200) + TurnBackwards(d, c.angle));
            smallest = std::min(smallest, double(arcs.back().x));
            largest = std::max(largest, double(arcs.back().x));
        }
        const double start = c.spiral < 2 ? smallest : largest;
        for (unsigned i = 0; i < kPlacementMesh.size(); ++i) {
            const double theta = 2 * kTestPi * arcs[i].x / perimeter;
            const double r = radius - 10.0 * std::fabs(arcs[i].x - start) / perimeter;
            const vec3 expected = kPanOrigin + vec3(float(r * std::sin(theta)), arcs[i].y,
                                                    float(r * std::cos(theta)));
            ExpectNear3(out[i], expected, 0.3f, "wrap", i);
        }
    }
}

TEST_F(PatternPlacementFixture, ACurvedPatternKeepsItsPositions)
{
    CurvedPlacementPattern curved;
    MakePlacementPattern(curved);
    std::vector<vec3> out(kPlacementMesh.size(), vec3(-7, -7, -7));
    curved.UpdatePosition3D(Arrangement(), out.data(), false);
    curved.UpdatePosition3DFromInitPlacement(false);
    for (unsigned i = 0; i < kPlacementMesh.size(); ++i) {
        ExpectNear3(out[i], vec3(-7, -7, -7), 0.0f, "given array", i);
        ExpectNear3(curved.GetPosition3DArray()[i], vec3(-1, -1, -1), 0.0f, "own positions", i);
    }
}

TEST_F(PatternPlacementFixture, TheInitialPlacementFillsTheOwnPositionsAndTellsTheGarment)
{
    PlacementRecordingCloth cloth;
    Pattern other;
    cloth.GetPatternList() = {&other, &pattern};
    pattern.ConnectToCloth(&cloth);
    pattern.SetOffsetMatrix(mat4());
    pattern.UpdatePosition3DFromInitPlacement(false);
    for (unsigned i = 0; i < kPlacementMesh.size(); ++i) {
        const vec2 d = kPlacementMesh[i] - kPlacementCentre;
        ExpectNear3(pattern.GetPosition3DArray()[i], vec3(d.x, d.y, 0), 1e-4f, "own", i);
    }
    EXPECT_EQ(cloth.updates, std::vector<unsigned int>{1u});
    EXPECT_TRUE(cloth.allFlags);

    // A garment that does not list the pattern is not told.
    cloth.GetPatternList() = {&other};
    pattern.UpdatePosition3DFromInitPlacement(true);
    EXPECT_EQ(cloth.updates.size(), 1u);
    pattern.ConnectToCloth(nullptr);
}

// A decor stitch along the bottom line of the rectangle, its strip inside the pattern.
TEST_F(PatternPlacementFixture, OnlyTheChosenKindsTakeTheirRestPositionsOnTheMesh)
{
    pattern.CreateGrid();
    // Nothing lies on the mesh yet: every flag combination changes nothing.
    pattern.SetRestPositionToPrintOverlayAndStitch(true, true, true, true);
    EXPECT_EQ(pattern.GetVertexCount2D(), kPlacementMesh.size());

    const int kinds[] = {ThickParametricLine::THICK_LINE_STITCH,
                         ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING};
    std::vector<ThickRegion*> regions;
    for (int kind : kinds) {
        auto* line = new ThickParametricLine(false);
        line->SetThickLineType(ThickParametricLine::ThickLineType(kind));
        Tessaline::Line* bottom = pattern.GetLineList()[0];
        line->Create(&pattern, bottom, bottom, 0.2f, 0.8f, true);
        pattern.AddToOwnedList(line, kind);
        pattern.InsertThickParametricLineList(line, kind);
        regions.push_back(
            line->CreateRegion(new Tessaline::ThickRegionProperty(3.0f), 3.0f, false));
    }
    struct FlagCase {
        bool prints, stitches, puckerings, seams;
        bool stitchPlaced, puckeringPlaced;
    };
    const FlagCase cases[] = {{true, false, false, true, false, false},
                              {false, true, false, false, true, false},
                              {false, false, true, false, true, true}};
    for (const FlagCase& c : cases) {
        pattern.SetRestPositionToPrintOverlayAndStitch(c.prints, c.stitches, c.puckerings, c.seams);
        EXPECT_EQ(regions[0]->GetVertexCount2D() > 0, c.stitchPlaced) << c.stitches;
        EXPECT_EQ(regions[1]->GetVertexCount2D() > 0, c.puckeringPlaced) << c.puckerings;
    }
    // The strip's pieces lie on the pattern's triangles.
    EXPECT_EQ(regions[0]->GetVertexLocations().size(), regions[0]->GetVertexCount2D());
}

} // namespace

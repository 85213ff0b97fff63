#include "RenderTestSupport.h"
#include "support/RegistryFixture.h"

#include "cloth/ClothControllerDisplayState.h"
#include "material/PrintTexture.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "meshing/TrianglePoint.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "render/ClothShape.h"
#include "render/IndexedMesh.h"
#include "render/MatShape.h"
#include "render/Source.h"
#include "scene/Controller.h"
#include "trim/ButtonHole.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Tessaline::ClothShape;
using Tessaline::Pattern;
using Tessaline::Shape;
using Tessaline::Source;

namespace {

using Indices = std::vector<unsigned int>;

// The pattern that curved patterns and button heads are.
class CurvedTestPattern : public Pattern {
  public:
    bool IsCurvedPattern() const override { return true; }
};

// A garment piece of four vertices with one or two index lists, its texture coordinates
// the vertices' own 2D positions.
struct GarmentPiece {
    std::vector<vec3> positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<vec2> texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Indices front = {0, 1, 2, 0, 2, 3};
    Indices back = {0, 2, 1, 0, 3, 2};
    Indices toPattern = {3, 2, 1, 0};

    ClothShape* Make(Tessaline::Mesh2D* mesh2D, Pattern* parent, bool twoLists)
    {
        std::vector<unsigned int*> lists = {front.data()};
        std::vector<unsigned int> counts = {6};
        if (twoLists) {
            lists.push_back(back.data());
            counts.push_back(6);
        }
        return new ClothShape(4, positions.data(), nullptr, texCoords.data(), nullptr,
                              toPattern.data(), counts, {}, lists, mesh2D, parent, {}, {}, false);
    }
};

// A pattern whose 2D bounding box runs from (10, 20) to (30, 60), its mesh vertices
// (10, 20), (30, 20), (30, 60) and (20, 40).
void MakeFramedPattern(Pattern& pattern)
{
    pattern.Shape2D::Create({{10, 20}, {30, 20}, {30, 60}, {10, 60}}, nullptr, true, false, false);
    auto* mesh = new vec2[4]{{10, 20}, {30, 20}, {30, 60}, {20, 40}};
    pattern.SetMeshArrays(4, mesh, 0, nullptr);
}

unsigned int CountUnifiedSources(const Shape& shape)
{
    unsigned int count = 0;
    for (unsigned int i = 0; i < shape.GetSourceCount(); ++i)
        count += shape.GetSource(i)->m_Purpose == Source::PURPOSE_UNIFIED_TEXCOORD ? 1 : 0;
    return count;
}

struct ClothShapeTest : RenderTestSupport::InternalCheckTest {};

TEST_F(ClothShapeTest, ThicknessFollowsTheIndexListsButNeverACurvedPattern)
{
    struct Case {
        const char* what;
        bool twoLists;
        bool curved;
        bool thick;
    };
    const Case cases[] = {
        {"one list", false, false, false},
        {"two lists", true, false, true},
        {"curved, two lists", true, true, false},
    };
    for (const Case& c : cases) {
        Pattern plain;
        CurvedTestPattern curved;
        Pattern* pattern = c.curved ? &curved : &plain;
        GarmentPiece piece;
        std::unique_ptr<ClothShape> shape(piece.Make(pattern, pattern, c.twoLists));
        EXPECT_EQ(shape->IsThick(), c.thick) << c.what;
        EXPECT_EQ(shape->GetRenderFace(), c.thick ? 1 : 0) << c.what;
        shape->MakeThick(!c.thick);
        EXPECT_EQ(shape->IsThick(), !c.thick && !c.curved) << c.what;
    }
}

TEST_F(ClothShapeTest, GarmentPieceKeepsItsMapsAndTexCoordsAndSeesItsPattern)
{
    Pattern pattern;
    GarmentPiece piece;
    std::unique_ptr<ClothShape> shape(piece.Make(&pattern, &pattern, false));
    // The map given overwrites the identity that selecting the position source made.
    EXPECT_EQ(
        Indices(shape->GetRenderToPatternPos3DIndex(), shape->GetRenderToPatternPos3DIndex() + 4),
        piece.toPattern);
    EXPECT_EQ(shape->GetTexCoordSourceCount(), 2u);
    EXPECT_EQ(shape->GetSource(3)->m_Purpose, Source::PURPOSE_SECOND_TEXCOORD);
    EXPECT_EQ(std::vector<vec2>(shape->GetTexCoord(1), shape->GetTexCoord(1) + 4), piece.texCoords);
    EXPECT_EQ(shape->GetPattern(), &pattern);
    EXPECT_EQ(shape->GetFabricShape2D(), &pattern);
    EXPECT_EQ(shape->GetParentPattern(), &pattern);
    EXPECT_EQ(shape->GetPrintTexture(), nullptr);
    EXPECT_EQ(shape->GetButtonHole(), nullptr);
    EXPECT_EQ(shape->GetThickRegion(), nullptr);

    // Selecting a position source resets the map to the identity over it.
    std::vector<vec3> five(5);
    shape->AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, 5, new vec3[5]()));
    shape->SetPosition(shape->GetSourceCount() - 1);
    EXPECT_EQ(
        Indices(shape->GetRenderToPatternPos3DIndex(), shape->GetRenderToPatternPos3DIndex() + 5),
        (Indices{0, 1, 2, 3, 4}));
}

TEST_F(ClothShapeTest, UnifiedTexCoordsMapThePatternBoxOntoTheUnitSquareOnce)
{
    Pattern pattern;
    MakeFramedPattern(pattern);
    GarmentPiece piece;
    piece.toPattern = {3, 0, 1, 2};
    std::unique_ptr<ClothShape> shape(piece.Make(&pattern, &pattern, false));
    ASSERT_EQ(shape->GetTexCoordSourceCount(), 3u);
    EXPECT_EQ(CountUnifiedSources(*shape), 1u);
    const vec2* unified = shape->GetTexCoord(2);
    EXPECT_EQ(unified[0], vec2(0.5f, 0.5f));
    EXPECT_EQ(unified[1], vec2(0.0f, 0.0f));
    EXPECT_EQ(unified[3], vec2(1.0f, 1.0f));
    const Tessaline::IndexedMesh* first = shape->GetIndexedMesh(0);
    ASSERT_EQ(first->GetTexCoordList().size(), 3u);
    EXPECT_EQ(first->GetTexCoordList()[2], unified);

    // A second call rewrites the values in place.
    pattern.GetPosition2DArray()[3] = vec2(30, 40);
    shape->UpdateUnifiedTexCoord();
    EXPECT_EQ(CountUnifiedSources(*shape), 1u);
    EXPECT_EQ(shape->GetTexCoordSourceCount(), 3u);
    EXPECT_EQ(shape->GetTexCoord(2)[0], vec2(1.0f, 0.5f));
    EXPECT_EQ(first->GetTexCoordList().size(), 3u);
}

TEST_F(ClothShapeTest, ShapesWithoutUnifiedTexCoords)
{
    Pattern pattern;
    MakeFramedPattern(pattern);
    std::vector<vec3> positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::vector<vec2> texCoords = {{0, 0}, {1, 0}, {0, 1}};
    Indices triangle = {0, 1, 2};
    ClothShape fromVectors(positions, texCoords, triangle, &pattern, &pattern);
    EXPECT_EQ(CountUnifiedSources(fromVectors), 0u);

    CurvedTestPattern curved;
    GarmentPiece piece;
    std::unique_ptr<ClothShape> onCurved(piece.Make(&curved, &curved, false));
    EXPECT_EQ(CountUnifiedSources(*onCurved), 0u);

    // A copy of another shape over a 2D object that is no pattern.
    Tessaline::PrintTexture print;
    ClothShape copy(onCurved.get(), &print, &pattern);
    EXPECT_EQ(CountUnifiedSources(copy), 0u);
    EXPECT_EQ(copy.GetMesh2D(), &print);
    EXPECT_EQ(copy.GetParentPattern(), &pattern);
    EXPECT_EQ(std::vector<vec3>(copy.GetPosition(), copy.GetPosition() + 4), piece.positions);
}

TEST_F(ClothShapeTest, MakeThickPushesAlongTheWorldNormalByTheHalfThickness)
{
    GarmentPiece piece;
    std::unique_ptr<ClothShape> shape(piece.Make(nullptr, nullptr, false));
    const std::vector<vec3> up(4, vec3(0, 0, 1));
    EXPECT_THROW(shape->MakeThick(up.data()), std::exception);
    const std::vector<float> half = {1.5f, 0.0f, 0.5f, 1.0f};
    shape->SetHalfThickness(half.data());
    shape->MakeThick(up.data());
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_EQ(shape->GetPosition()[i], piece.positions[i] + vec3(0, 0, half[i])) << i;
    // The normals are taken as directions and normalised.
    const std::vector<vec3> longDown(4, vec3(0, 0, -4));
    shape->MakeThick(longDown.data());
    EXPECT_EQ(shape->GetPosition()[0], piece.positions[0]);

    // A shape that now has more vertices gets a half thickness of its new size.
    shape->AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, 6, new vec3[6]()));
    shape->SetPosition(shape->GetSourceCount() - 1);
    const std::vector<float> six(6, 2.0f);
    shape->SetHalfThickness(six.data());
    const std::vector<vec3> up6(6, vec3(0, 0, 1));
    shape->MakeThick(up6.data());
    EXPECT_EQ(shape->GetPosition()[5], vec3(0, 0, 2));
    EXPECT_EQ(shape->GetHalfThickness()[5], 2.0f);
}

// The registry holds the garment's display state; the base fixture resets the registry, so
// it is made afterwards.
struct ClothShapeFacesTest : RenderTestSupport::InternalCheckTest {
    void SetUp() override
    {
        RenderTestSupport::InternalCheckTest::SetUp();
        registry = std::make_unique<QorTestSupport::RegistrySandbox>(false);
    }
    void TearDown() override
    {
        registry.reset();
        RenderTestSupport::InternalCheckTest::TearDown();
    }

    std::unique_ptr<QorTestSupport::RegistrySandbox> registry;
};

TEST_F(ClothShapeFacesTest, PrintFacesFollowTheRenderTypeOutsideTheThickDisplay)
{
    Tessaline::Controller garment;
    garment.Create(Tessaline::ElementType::ClothController, QStringLiteral("ClothController"));
    Tessaline::Controller other;
    Tessaline::ClothControllerDisplayState& display = registry->library->GetClothDisplayState();
    struct Case {
        int renderType;
        int displayMode;
        bool byGarment;
        int face;
    };
    const Case cases[] = {
        {0, 1, true, 0}, {1, 1, true, 1}, {2, 1, true, 2},  {2, 0, true, 1},
        {2, 8, true, 1}, {0, 8, true, 1}, {2, 8, false, 2},
    };
    for (const Case& c : cases) {
        Tessaline::PrintTexture print;
        print.SetRenderType(Tessaline::PrintOverlayRenderType(c.renderType));
        GarmentPiece piece;
        std::unique_ptr<ClothShape> shape(piece.Make(&print, nullptr, true));
        shape->SetController(c.byGarment ? &garment : &other);
        display.DisplayMode = c.displayMode;
        EXPECT_EQ(shape->GetRenderFace(), c.face)
            << "type " << c.renderType << ", mode " << c.displayMode;
        EXPECT_EQ(shape->GetPrintTexture(), &print);
        EXPECT_EQ(shape->GetPattern(), nullptr);
    }

    Tessaline::ButtonHole hole;
    GarmentPiece piece;
    std::unique_ptr<ClothShape> shape(piece.Make(&hole, nullptr, false));
    EXPECT_EQ(shape->GetButtonHole(), &hole);
    EXPECT_EQ(shape->GetPrintTexture(), &hole);
}

// A print overlay of four triangle points on a flat pattern square whose render normals
// point along +z.
struct PrintOverlayTest : RenderTestSupport::InternalCheckTest {
    void SetUp() override
    {
        RenderTestSupport::InternalCheckTest::SetUp();
        pattern.Tessaline::Mesh3D::Create({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {});
        const std::vector<vec3> up(4, vec3(0, 0, 1));
        patternShape.SetPositionAsDeepCopy(4, pattern.GetPosition3DArray());
        patternShape.SetNormalAsDeepCopy(4, up.data());
        patternMatShape.CreateShape(&patternShape, false);
        pattern.SetMatShape(&patternMatShape);
    }
    void TearDown() override
    {
        pattern.SetMatShape(nullptr);
        RenderTestSupport::InternalCheckTest::TearDown();
    }

    static Tessaline::TrianglePoint Point(unsigned int a, unsigned int b, unsigned int c,
                                          vec3 weights)
    {
        Tessaline::TrianglePoint point;
        point.m_VertexIndex[0] = a;
        point.m_VertexIndex[1] = b;
        point.m_VertexIndex[2] = c;
        point.m_Weight[0] = weights.x;
        point.m_Weight[1] = weights.y;
        point.m_Weight[2] = weights.z;
        return point;
    }

    // An overlay of vertexCount vertices; its points repeat the four below.
    std::unique_ptr<ClothShape> MakeOverlay(unsigned int vertexCount)
    {
        std::vector<Tessaline::TrianglePoint> points;
        for (unsigned int i = 0; i < vertexCount; ++i) {
            const Tessaline::TrianglePoint corners[4] = {
                Point(0, 1, 2, {1, 0, 0}), Point(0, 1, 2, {0.5f, 0.5f, 0}),
                Point(0, 2, 3, {0, 0.5f, 0.5f}), Point(0, 2, 3, {0.25f, 0.25f, 0.5f})};
            points.push_back(corners[i % 4]);
        }
        std::vector<vec3> positions(vertexCount);
        std::vector<vec3> normals(vertexCount);
        Indices front = {0, 1, 2, 0, 2, 3};
        Indices back = {4, 6, 5, 4, 7, 6};
        std::vector<unsigned int*> lists = {front.data()};
        if (vertexCount == 8)
            lists.push_back(back.data());
        return std::unique_ptr<ClothShape>(
            new ClothShape(vertexCount, positions.data(), normals.data(), nullptr, nullptr, nullptr,
                           Indices(lists.size(), 6), {}, lists, points.data(), nullptr, &pattern));
    }

    Shape patternShape;
    Tessaline::MatShape patternMatShape;
    Pattern pattern;
    Tessaline::PatternList patterns{false};
};

TEST_F(PrintOverlayTest, BothFacesInTheThickDisplayWriteFrontAndBackCopies)
{
    std::unique_ptr<ClothShape> overlay = MakeOverlay(8);
    ASSERT_NE(overlay->GetTrianglePoints(), nullptr);
    overlay->UpdateRenderPositionFromPrintTexTriInfo(patterns, Tessaline::PrintOverlayRenderType(0),
                                                     nullptr, Tessaline::DisplayMode(0));
    const std::vector<vec3> expected = {{0, 0, 0}, {5, 0, 0}, {5, 10, 0}, {2.5f, 7.5f, 0}};
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(overlay->GetPosition()[i], expected[i]) << "front " << i;
        EXPECT_EQ(overlay->GetPosition()[4 + i], expected[i]) << "back " << i;
    }
    // The normals come from the triangles: the back copies are wound the other way.
    EXPECT_EQ(overlay->GetNormal()[0], vec3(0, 0, 1));
    EXPECT_EQ(overlay->GetNormal()[4], vec3(0, 0, -1));

    std::unique_ptr<ClothShape> odd = MakeOverlay(7);
    EXPECT_THROW(odd->UpdateRenderPositionFromPrintTexTriInfo(patterns,
                                                              Tessaline::PrintOverlayRenderType(0),
                                                              nullptr, Tessaline::DisplayMode(8)),
                 std::exception);
}

TEST_F(PrintOverlayTest, OffsetsPushAlongTheFrontOrTheBackNormal)
{
    struct Case {
        int renderType;
        int displayMode;
        float z;
    };
    // Thin display: every type writes front vertices; thick display, back only: the back
    // normal points down.
    const Case cases[] = {{0, 1, 2.0f}, {2, 1, 2.0f}, {1, 0, 2.0f}, {2, 0, -2.0f}};
    for (const Case& c : cases) {
        std::unique_ptr<ClothShape> overlay = MakeOverlay(4);
        std::vector<float> offsets(4, 2.0f);
        overlay->UpdateRenderPositionFromPrintTexTriInfo(
            patterns, Tessaline::PrintOverlayRenderType(c.renderType), offsets.data(),
            Tessaline::DisplayMode(c.displayMode));
        EXPECT_EQ(overlay->GetPosition()[1], vec3(5, 0, c.z))
            << "type " << c.renderType << ", mode " << c.displayMode;
    }

    // Without the pattern's render normals the update is an internal error.
    patternMatShape.CreateShape(nullptr, false);
    std::unique_ptr<ClothShape> overlay = MakeOverlay(4);
    EXPECT_THROW(
        overlay->UpdateRenderPositionFromPrintTexTriInfo(
            patterns, Tessaline::PrintOverlayRenderType(1), nullptr, Tessaline::DisplayMode(1)),
        std::exception);
}

} // namespace

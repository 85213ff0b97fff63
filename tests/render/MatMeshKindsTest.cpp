// The kinds of material mesh: a pattern mesh hands selection and picks to its pattern and the
// garment, a trim mesh counts as a garment mesh, and the pattern and print-overlay meshes
// write texture coordinates into their index meshes by face and render condition.
#include "MatMeshTestSupport.h"

#include "support/RegistryFixture.h"

#include "cloth/ClothController.h"
#include "core/system/CommonUtility.h"
#include "material/MaterialFaceType.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "render/IndexedMesh.h"
#include "render/MatShape.h"
#include "render/PatternMatMesh.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/Shape.h"
#include "render/TrimMatMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Tessaline;

namespace {

// A pattern whose triangle pick answers a fixed triangle with fixed weights.
class PickedPattern : public Pattern {
  public:
    int GetClosestCollidingTriangle(const vec3&, const vec3&, vec3& hit) override
    {
        if (triangle >= 0)
            hit = vec3(0.6f, 0.2f, 5.0f);
        return triangle;
    }
    int triangle = -1;
};

// The render shape of a garment piece: it shows its pattern and may be thick.
class PieceShape : public Shape {
  public:
    Pattern* GetPattern() override { return pattern; }
    const Pattern* GetPattern() const override { return pattern; }
    bool IsThick() const override { return thick; }
    Pattern* pattern = nullptr;
    bool thick = false;
};

// A square piece with a 2D mesh of two triangles, shown by a pattern mesh over a render shape of
// triangleCount triangles (the thick form holds front, back and sides) with texture
// coordinates, driven by the registry's garment (which the registry owns).
struct PieceScene {
    explicit PieceScene(unsigned int triangleCount) : garment(new ClothController)
    {
        Library::GetInstance()->AddController(garment);
        std::vector<vec2> flat = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        pattern.Shape2D::Create(flat, nullptr, true, false, false);
        static_cast<Mesh2D&>(pattern) = Mesh2D(4, new vec2[4]{flat[0], flat[1], flat[2], flat[3]},
                                               2, new unsigned int[6]{0, 1, 2, 0, 2, 3});
        std::vector<vec3> positions;
        std::vector<vec2> uvs;
        std::vector<unsigned int> triangles;
        for (unsigned int t = 0; t < triangleCount; ++t) {
            for (unsigned int k = 0; k < 3; ++k) {
                triangles.push_back(unsigned(positions.size()));
                positions.push_back(vec3(float(t), float(k), 0));
                uvs.push_back(vec2(-1, -1));
            }
        }
        shape.Create(int(positions.size()), positions.data(), nullptr, uvs.data(),
                     {unsigned(triangles.size())}, {triangles.data()});
        shape.pattern = &pattern;
        shape.SetController(garment);
        matShape.CreateShape(&shape, false);
        matShape.CreateMatMesh({-1}, {}, MATMESH_PATTERN, nullptr);
    }
    PatternMatMesh& Mesh() { return dynamic_cast<PatternMatMesh&>(*matShape.GetMatMeshList()[0]); }
    const vec2* TexCoords() const { return shape.GetTexCoord(0); }

    PickedPattern pattern;
    ClothController* garment;
    PieceShape shape;
    MatShape matShape;
};

struct MatMeshKindsTest : QorTestSupport::RegistryFixture {
    void SetUp() override
    {
        QorTestSupport::RegistryFixture::SetUp();
        CommonUtility::EnableThrowWhenAssert(true);
    }
};

TEST_F(MatMeshKindsTest, TheMaterialShapeMakesEachKindsOwnClass)
{
    PieceScene scene(2);
    EXPECT_EQ(scene.Mesh().GetType(), MATMESH_PATTERN);

    MatShape trims;
    trims.CreateShape(&scene.shape, false);
    trims.CreateMatMesh({-1}, {}, MATMESH_TRIM, nullptr);
    auto* trim = dynamic_cast<TrimMatMesh*>(trims.GetMatMeshList()[0]);
    ASSERT_NE(trim, nullptr);
    EXPECT_EQ(trim->GetType(), MATMESH_TRIM);
    scene.shape.SetController(nullptr);
    EXPECT_TRUE(trim->IsClothMatMesh());
    EXPECT_TRUE(trim->IsJointTransformableMatMesh());

    MatShape overlays;
    overlays.CreateShape(&scene.shape, false);
    overlays.CreateMatMesh({-1}, {}, MATMESH_PRINT_OVERLAY, nullptr);
    auto* overlay = dynamic_cast<PrintOverlayMatMesh*>(overlays.GetMatMeshList()[0]);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetPrintOverlayMatMesh(), overlay);
    EXPECT_NE(overlay->GetMaterial(), nullptr);
    EXPECT_EQ(overlay->GetCount2D(), 0u);
    scene.shape.SetMatShape(&scene.matShape);

    // Faces pick their mesh; a garment's print overlay stands for every face. Asking one
    // without meshes is an internal failure.
    MatShape empty;
    EXPECT_THROW(empty.GetMatMesh(MATERIAL_FACE_BACK), std::exception);
    std::vector<unsigned int> second = {0, 1, 2};
    scene.shape.AddIndexedMesh(
        new IndexedMesh(&scene.shape, MESH_TRIANGLE, 3, second.data(), false));
    MatShape pieces;
    pieces.CreateShape(&scene.shape, false);
    pieces.CreateMatMesh({-1, -1}, {}, MATMESH_PATTERN, nullptr);
    EXPECT_EQ(pieces.GetMatMesh(MATERIAL_FACE_BACK), pieces.GetMatMeshList()[1]);
    EXPECT_EQ(pieces.GetMatMesh(MATERIAL_FACE_SIDE), nullptr);
    MatShape prints;
    prints.CreateShape(&scene.shape, false);
    prints.CreateMatMesh({-1, -1}, {}, MATMESH_PRINT_OVERLAY, nullptr);
    scene.shape.SetController(scene.garment);
    EXPECT_EQ(prints.GetMatMesh(MATERIAL_FACE_BACK), prints.GetMatMeshList()[0]);
    scene.shape.SetMatShape(&scene.matShape);
}

TEST_F(MatMeshKindsTest, ClickingAPieceSelectsThePatternAndTellsTheGarment)
{
    PieceScene scene(2);
    PatternMatMesh& mesh = scene.Mesh();
    scene.pattern.triangle = 1;

    mesh.Pick(vec3(0, 0, 10), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_TRUE(scene.pattern.IsSelected());
    EXPECT_TRUE(mesh.IsSelected());
    EXPECT_EQ(mesh.GetPickedTriangleIndex(), 1);
    const ClothController::PickedObject& picked = scene.garment->GetPickedObject();
    EXPECT_EQ(picked.mesh, &mesh);
    EXPECT_EQ(picked.triangle, 1);
    EXPECT_FLOAT_EQ(picked.barycentric.x, 0.6f);
    EXPECT_EQ(picked.vertex, 4); // u = 0.6 is the largest weight: corner 1 of triangle 1

    // Control-clicking the selected piece unselects it without recording the hit.
    library->SetKeyModifierFlag(RenderTestSupport::kControlKey);
    scene.pattern.triangle = 0;
    mesh.Pick(vec3(0, 0, 10), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_FALSE(scene.pattern.IsSelected());
    EXPECT_EQ(mesh.GetPickedTriangleIndex(), -1);
    EXPECT_EQ(scene.garment->GetPickedObject().triangle, 1);

    std::vector<Element*> selected;
    scene.pattern.Select();
    mesh.GetRealSelectedElementList(selected);
    EXPECT_EQ(selected, std::vector<Element*>{&scene.pattern});
}

TEST_F(MatMeshKindsTest, ThickPiecesHandTheBackLayerAsTheFrontAndTheSidesNotAtAll)
{
    // Two 2D triangles: front 0-1, back 2-3, sides from 4 on.
    PieceScene scene(6);
    scene.shape.thick = true;
    struct Case {
        int picked;
        int handed; // -1: nothing is handed over
    };
    const Case cases[] = {{1, 1}, {3, 1}, {2, 0}, {4, -1}, {5, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        scene.garment->SetPickedObject(nullptr, vec3(), -7, vec2(), -7);
        scene.pattern.triangle = c.picked;
        scene.Mesh().Unselect();
        scene.Mesh().Pick(vec3(0, 0, 10), vec3(0, 0, -1), false, false, nullptr);
        EXPECT_EQ(scene.Mesh().GetPickedTriangleIndex(), c.picked);
        EXPECT_EQ(scene.garment->GetPickedObject().triangle, c.handed < 0 ? -7 : c.handed);
    }
}

TEST_F(MatMeshKindsTest, APatternMeshWithoutControllerOrPatternFailsItsChecks)
{
    PieceScene scene(2);
    scene.shape.SetController(nullptr);
    EXPECT_THROW(scene.Mesh().UpDatePickedObjectForClothController(), std::exception);
    scene.shape.pattern = nullptr;
    EXPECT_THROW(scene.Mesh().IsSelected(), std::exception);
    // Without a pattern a pick does nothing.
    scene.pattern.triangle = 0;
    scene.Mesh().Pick(vec3(0, 0, 10), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_EQ(scene.Mesh().GetPickedTriangleIndex(), -1);
}

TEST_F(MatMeshKindsTest, PatternMeshesWriteTheBackFaceWithCorners1And2Exchanged)
{
    PieceScene scene(1);
    vec2 uvs[] = {{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.3f}};
    unsigned int uvIndices[] = {2, 0, 1};
    const PrintOverlayRenderCondition unused = PrintOverlayRenderCondition(0);

    scene.Mesh().SetTexCoord(3, uvs, uvIndices, MATERIAL_FACE_FRONT, unused);
    EXPECT_FLOAT_EQ(scene.TexCoords()[0].x, 0.3f);
    EXPECT_FLOAT_EQ(scene.TexCoords()[1].x, 0.1f);
    EXPECT_FLOAT_EQ(scene.TexCoords()[2].x, 0.2f);

    // Triangle (a, b, c) = (0, 1, 2): a gets entry 0, c entry 1, b entry 2.
    scene.Mesh().SetTexCoord(3, uvs, uvIndices, MATERIAL_FACE_BACK, unused);
    EXPECT_FLOAT_EQ(scene.TexCoords()[0].x, 0.3f);
    EXPECT_FLOAT_EQ(scene.TexCoords()[2].x, 0.1f);
    EXPECT_FLOAT_EQ(scene.TexCoords()[1].x, 0.2f);
}

TEST_F(MatMeshKindsTest, OverlaysWriteByRenderCondition)
{
    // Two triangles: the front layer (0, 1, 2) and the back layer (3, 4, 5).
    PieceScene scene(2);
    MatShape overlays;
    overlays.CreateShape(&scene.shape, false);
    overlays.CreateMatMesh({-1}, {}, MATMESH_PRINT_OVERLAY, nullptr);
    auto& overlay = dynamic_cast<PrintOverlayMatMesh&>(*overlays.GetMatMeshList()[0]);
    vec2 uvs[] = {{1, 0}, {2, 0}, {3, 0}};
    unsigned int uvIndices[] = {0, 1, 2};
    vec2* coordinates = scene.shape.GetTexCoord(0);
    struct Case {
        int condition;
        std::vector<float> expected; // x of the six coordinates after the write
    };
    const std::vector<Case> cases = {
        {0, {1, 2, 3, -1, -1, -1}}, {1, {1, 2, 3, -1, -1, -1}}, {4, {1, 2, 3, -1, -1, -1}},
        {3, {1, 2, 3, 1, 3, 2}},    {5, {1, 3, 2, -1, -1, -1}}, {2, {-1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        for (int i = 0; i < 6; ++i)
            coordinates[i] = vec2(-1, -1);
        overlay.SetTexCoord(3, uvs, uvIndices, MATERIAL_FACE_FRONT,
                            PrintOverlayRenderCondition(c.condition));
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(coordinates[i].x, c.expected[size_t(i)]) << i;
    }
    scene.shape.SetMatShape(&scene.matShape);

    const vec2 positions[] = {{1, 2}, {3, 4}};
    const vec2 normals[] = {{0, 1}, {1, 0}};
    overlay.SetPositionAndNormal(positions, normals, 2);
    overlay.SetPositionAndNormal(positions + 1, normals + 1, 1);
    ASSERT_EQ(overlay.GetCount2D(), 1u);
    EXPECT_FLOAT_EQ(overlay.GetPositions2D()[0].x, 3.0f);
    EXPECT_FLOAT_EQ(overlay.GetNormals2D()[0].x, 1.0f);
}

} // namespace

#include "MatMeshTestSupport.h"

#include "support/RegistryFixture.h"

#include "avatar/Avatar.h"
#include "cloth/ClothController.h"
#include "core/system/CommonUtility.h"
#include "material/Material.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scenegraph/Camera.h"
#include "scene/Transformer3D.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

using Tessaline::IndexedMesh;
using Tessaline::Material;
using Tessaline::MatMesh;
using Tessaline::MatShape;
using Tessaline::Shape;

namespace {

void ExpectVec3(const vec3& actual, const vec3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two triangles of the z = 0 plane: (0,0)-(8,0)-(0,8) and (8,0)-(8,8)-(0,8). Sides of 8 keep
// the weights of the hits below exact.
RenderTestSupport::MeshScene Square()
{
    return RenderTestSupport::MeshScene({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {8, 8, 0}},
                                        {0, 1, 2, 1, 3, 2});
}

struct MatMeshTest : QorTestSupport::RegistryFixture {
    void SetUp() override
    {
        QorTestSupport::RegistryFixture::SetUp();
        Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    }
};

TEST_F(MatMeshTest, ANullMaterialBecomesARegisteredDefaultAndIsSaved)
{
    const std::size_t materialsBefore = library->GetMaterialList().size();
    RenderTestSupport::MeshScene scene = Square();
    MatMesh& mesh = scene.Mesh();

    ASSERT_NE(mesh.GetMaterial(), nullptr);
    EXPECT_EQ(library->GetMaterialList().size(), materialsBefore + 1);
    EXPECT_EQ(library->GetMaterialList().back(), mesh.GetMaterial());
    EXPECT_EQ(mesh.GetMaterial()->GetReferCount(), 1u);
    EXPECT_EQ(mesh.GetElementType(), Tessaline::ElementType::MatMesh);
    EXPECT_EQ(mesh.GetName(), QStringLiteral("Mesh"));

    TSVariantMap map;
    mesh.Save(map);
    TSVariantMap material;
    EXPECT_TRUE(map.toMap("mapMaterial", material));
    bool reinforced = true;
    float alpha = 0.0f;
    EXPECT_TRUE(map.toBool("bReinforced", reinforced));
    EXPECT_FALSE(reinforced);
    EXPECT_TRUE(map.toFloat("fTransparentAlpha", alpha));
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_FALSE(map.isValid("arrUnifiedUVs"));
    EXPECT_TRUE(map.isValid("fMass"));
}

TEST_F(MatMeshTest, MassIsTheWorldBoxVolumeAndARecordMayOverrideIt)
{
    RenderTestSupport::MeshScene box({{0, 0, 0}, {10, 20, 0}, {0, 0, 30}}, {0, 1, 2});
    EXPECT_FLOAT_EQ(box.Mesh().GetMass(), 10.0f * 20.0f * 30.0f * 0.00092f);

    RenderTestSupport::MeshScene empty({}, {});
    EXPECT_FLOAT_EQ(empty.Mesh().GetMass(), 0.0f);

    struct Case {
        const char* name;
        bool withMass;
        float stored;
        float expected;
    };
    const Case cases[] = {
        {"without fMass the mass is computed", false, 0.0f, 5.52f},
        {"an fMass of 0 stays 0", true, 0.0f, 0.0f},
        {"a stored mass is taken", true, 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSVariantMap map;
        map.addKeyVal("fTransparentAlpha", TSVariant(0.25f));
        if (c.withMass)
            map.addKeyVal("fMass", TSVariant(c.stored));
        MatMesh loaded;
        loaded.Load(map, 0, box.matShape.get(), box.shape->GetIndexedMesh(0), QString());
        EXPECT_NEAR(loaded.GetMass(), c.expected, 1e-5f);
        EXPECT_FLOAT_EQ(loaded.GetTransparentAlpha(), 0.25f);
        ASSERT_NE(loaded.GetMaterial(), nullptr);
    }
}

TEST_F(MatMeshTest, RecordRoundTripKeepsFlagsUnifiedCoordinatesAndMaterial)
{
    RenderTestSupport::MeshScene scene = Square();
    MatMesh& mesh = scene.Mesh();
    mesh.SetReinforced(true);
    mesh.SetTransparentAlpha(0.75f);
    mesh.SetMass(3.0f);
    mesh.SetUnifiedUVs({{0.5f, 0.25f}, {-1.0f, 2.0f}});
    mesh.GetMaterial()->SetAlpha(0.3f);

    TSVariantMap map;
    mesh.Save(map);
    MatMesh loaded;
    loaded.Load(map, 0, scene.matShape.get(), scene.shape->GetIndexedMesh(0), QString());

    EXPECT_TRUE(loaded.GetIsReinforced());
    EXPECT_FLOAT_EQ(loaded.GetTransparentAlpha(), 0.75f);
    EXPECT_FLOAT_EQ(loaded.GetMass(), 3.0f);
    ASSERT_EQ(loaded.GetUnifiedUVs().size(), 2u);
    EXPECT_FLOAT_EQ(loaded.GetUnifiedUVs()[1].y, 2.0f);
    ASSERT_NE(loaded.GetMaterial(), mesh.GetMaterial());
    EXPECT_FLOAT_EQ(loaded.GetMaterial()->GetAlpha(), 0.3f);
    EXPECT_EQ(library->GetMaterialList().back(), loaded.GetMaterial());
}

TEST_F(MatMeshTest, TrianglePointsNormalsAndBoxFollowTheNode)
{
    RenderTestSupport::MeshScene scene = Square();
    mat4 placement;
    placement[14] = 100.0f; // moved 100 mm along z
    scene.node.SetMatrix(placement);
    scene.node.ComputeLtoW();
    MatMesh& mesh = scene.Mesh();

    ExpectVec3(mesh.GetLocalPosition(1, vec2(0.5f, 0.5f)), vec3(4, 8, 0));
    ExpectVec3(mesh.GetPosition(0, vec2(0.25f, 0.5f)), vec3(2, 4, 100));
    ExpectVec3(mesh.GetNormal(0), vec3(0, 0, 1));
    // A negative triangle: the local origin, the moved origin, the up vector.
    ExpectVec3(mesh.GetLocalPosition(-1, vec2(0.3f, 0.3f)), vec3(0, 0, 0));
    ExpectVec3(mesh.GetPosition(-1, vec2(0.3f, 0.3f)), vec3(0, 0, 100));
    ExpectVec3(mesh.GetNormal(-1), vec3(0, 1, 0));

    vec3 min;
    vec3 max;
    ASSERT_TRUE(mesh.GetAABB(min, max));
    ExpectVec3(min, vec3(0, 0, 100));
    ExpectVec3(max, vec3(8, 8, 100));
    ExpectVec3(mesh.GetTFCenter(), vec3(4, 4, 100));
    EXPECT_NEAR(mesh.GetBoundingSphereRadius(), std::sqrt(32.0f), 1e-4f);
    ExpectVec3(mesh.GetFirstPosition(), vec3(0, 0, 100));
}

TEST_F(MatMeshTest, AShapeWithoutVerticesGivesNoBox)
{
    RenderTestSupport::MeshScene scene({}, {});
    vec3 min(1, 2, 3);
    vec3 max(4, 5, 6);
    EXPECT_FALSE(scene.Mesh().GetAABB(min, max));
    ExpectVec3(min, vec3(FLT_MAX, FLT_MAX, FLT_MAX), 0.0f);
    ExpectVec3(max, vec3(-FLT_MAX, -FLT_MAX, -FLT_MAX), 0.0f);
    EXPECT_FALSE(scene.Mesh().GetAABB().IsValid());
    EXPECT_FLOAT_EQ(scene.Mesh().GetBoundingSphereRadius(), 0.0f);
    ExpectVec3(scene.Mesh().GetFirstPosition(), vec3(0, 0, 0));

    MatMesh alone;
    vec3 untouched(7, 7, 7);
    EXPECT_FALSE(alone.GetAABB(untouched, max));
    ExpectVec3(untouched, vec3(7, 7, 7), 0.0f);
}

// Rays straight down onto the square; the barycentric of the hit decides the picked vertex.
TEST_F(MatMeshTest, APickRecordsTheTriangleTheWeightsAndTheNearestCorner)
{
    RenderTestSupport::MeshScene scene = Square();
    MatMesh& mesh = scene.Mesh();
    struct Case {
        const char* name;
        vec2 at;
        int triangle;
        int vertex;
    };
    const Case cases[] = {
        {"near corner 0 of triangle 0", {1, 1}, 0, 0},
        {"near corner 1 of triangle 0", {6, 1}, 0, 1},
        {"near corner 2 of triangle 0", {1, 6}, 0, 2},
        // u = w = 0.375 > v = 0.25: the tie goes to the later corner, the third.
        {"u equals w above v", {3, 2}, 0, 2},
        {"far corner of triangle 1", {7, 7}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesh.UpdatePickedInfo(vec3(c.at.x, c.at.y, 50), vec3(0, 0, -1), nullptr);
        EXPECT_EQ(mesh.GetPickedTriangleIndex(), c.triangle);
        EXPECT_EQ(mesh.GetPickedVertexIndex(), c.vertex);
        ExpectVec3(mesh.GetPickedPosition(), vec3(c.at.x, c.at.y, 0));
    }

    // A ray beside the mesh: without a camera the nearest edge would be taken; the camera
    // allows edges only within eight pixels.
    Camera camera;
    mesh.UpdatePickedInfo(vec3(50, 50, 50), vec3(0, 0, -1), &camera);
    EXPECT_EQ(mesh.GetPickedTriangleIndex(), -1);
    EXPECT_EQ(mesh.GetPickedVertexIndex(), -1);
    EXPECT_FALSE(mesh.IsPickedTriangleIndex());
    // The barycentric of the last hit stays; a negative triangle gives the origin.
    EXPECT_FLOAT_EQ(mesh.GetPickedBarycentric().x, 0.75f);
    ExpectVec3(mesh.GetLocalPickedPosition(), vec3(0, 0, 0));
}

TEST_F(MatMeshTest, ControlClickUnselectsASelectedMeshAndStillRecordsTheHit)
{
    RenderTestSupport::MeshScene scene = Square();
    MatMesh& mesh = scene.Mesh();
    mesh.Pick(vec3(1, 1, 50), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_TRUE(mesh.IsSelected());
    EXPECT_EQ(mesh.GetPickedTriangleIndex(), 0);

    library->SetKeyModifierFlag(RenderTestSupport::kControlKey);
    mesh.Pick(vec3(7, 7, 50), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_FALSE(mesh.IsSelected());
    EXPECT_EQ(mesh.GetPickedTriangleIndex(), 1);
    EXPECT_EQ(mesh.GetPickedVertexIndex(), 3);

    // With Control held an unselected mesh is selected.
    mesh.Pick(vec3(1, 1, 50), vec3(0, 0, -1), false, false, nullptr);
    EXPECT_TRUE(mesh.IsSelected());
    mesh.Unselect();
    EXPECT_EQ(mesh.GetPickedTriangleIndex(), -1);
    EXPECT_EQ(mesh.GetPickedVertexIndex(), -1);
}

TEST_F(MatMeshTest, EdgeTableListsEachEdgeOnceWithItsTrianglesInOrder)
{
    // Triangle 0 and 1 share the edge 1-2; triangle 2 has two equal indices (3, 3, 1) and
    // contributes only its edge 3-1.
    RenderTestSupport::MeshScene scene({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                                       {0, 1, 2, 2, 1, 3, 3, 3, 1});
    MatMesh& mesh = scene.Mesh();
    mesh.ComputeEdgeToTriangle();

    const std::vector<unsigned int> edges = {0, 1, 1, 2, 2, 0, 1, 3, 3, 2};
    EXPECT_EQ(mesh.GetEdgeVertexList(), edges);
    const std::vector<std::vector<unsigned int>> triangles = {{0}, {0, 1}, {0}, {1, 2}, {1}};
    EXPECT_EQ(mesh.GetEdgeToTriangleList(), triangles);

    mesh.DeleteEdgeToTriangle();
    EXPECT_TRUE(mesh.GetEdgeVertexList().empty());
    EXPECT_TRUE(mesh.GetEdgeToTriangleList().empty());
}

TEST_F(MatMeshTest, UnifiedCoordinatesTakeTheFractionTowardZero)
{
    RenderTestSupport::MeshScene scene({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2},
                                       {{1.25f, -1.25f}, {0.5f, 2.0f}, {-0.75f, 0.0f}});
    MatMesh& mesh = scene.Mesh();
    // offset (10, 20), height 200, width 100, scale 2
    mesh.UpdateUnifiedUVs(vec2(10, 20), 200.0f, 100.0f, 2.0f);
    const std::vector<vec2>& uvs = mesh.GetUnifiedUVs();
    ASSERT_EQ(uvs.size(), 3u);
    EXPECT_FLOAT_EQ(uvs[0].x, (0.25f * 100 + 10) / 2);
    EXPECT_FLOAT_EQ(uvs[0].y, (-0.25f * 200 + 20) / 2);
    EXPECT_FLOAT_EQ(uvs[1].y, (0.0f * 200 + 20) / 2);
    EXPECT_FLOAT_EQ(uvs[2].x, (-0.75f * 100 + 10) / 2);

    // The UV-editor form: (100 s - 50, 100 t - 50) under the identity placement, / 1000.
    std::vector<vec2> editor = {vec2(9, 9)};
    mesh.GetUnifiedUVsFromUVEditor(editor);
    ASSERT_EQ(editor.size(), 4u);
    EXPECT_FLOAT_EQ(editor[1].x, (125.0f - 50.0f) / 1000.0f);
    EXPECT_FLOAT_EQ(editor[2].y, (200.0f - 50.0f) / 1000.0f);

    const vec2 defaults[] = {{1, 2}, {3, 4}};
    mesh.SetDefaultTextureCoordToUnifiedUVs(defaults, 2);
    ASSERT_EQ(mesh.GetUnifiedUVs().size(), 2u);
    EXPECT_FLOAT_EQ(mesh.GetUnifiedUVs()[1].x, 3.0f);
}

TEST_F(MatMeshTest, ModesRevertAndTheCreateTellsTheGarment)
{
    RenderTestSupport::MeshScene scene = Square();
    MatMesh& mesh = scene.Mesh();
    mesh.SetMode(Material::MODE_ALPHA, true);
    mesh.SetMode(Material::MODE_SELECTED, false);
    EXPECT_EQ(mesh.GetMaterialMode(), Material::MODE_SELECTED);
    EXPECT_EQ(mesh.RevertMode(), Material::MODE_NORMAL);
    EXPECT_EQ(mesh.GetMode(), Material::MODE_NORMAL);

    EXPECT_FALSE(mesh.IsControllerMatMesh());
    EXPECT_FALSE(mesh.IsClothMatMesh());
    EXPECT_TRUE(mesh.IsJointTransformableMatMesh());
    EXPECT_TRUE(mesh.IsGluePossible());
    mesh.SetType(Tessaline::MATMESH_TRIM);
    EXPECT_TRUE(mesh.IsClothMatMesh());

    Tessaline::ClothController garment;
    scene.shape->SetController(&garment);
    EXPECT_TRUE(mesh.IsControllerMatMesh());
    EXPECT_TRUE(mesh.IsClothMatMesh());
    EXPECT_FALSE(mesh.IsGluePossible());
    EXPECT_EQ(mesh.SetGlued(nullptr, 0, vec3(0, 0, 0), scene.node), nullptr);
    scene.shape->SetController(nullptr);
}

// The display state of an avatar whose joints are shown (the X-ray look).
struct JointsShown : Tessaline::AvatarDisplayState {
    JointsShown() { m_bShowJoint = true; }
};

TEST_F(MatMeshTest, TransparentModesAndTheAvatarXRayMakeAMeshTransparent)
{
    RenderTestSupport::MeshScene scene = Square();
    MatMesh& mesh = scene.Mesh();
    struct Case {
        const char* name;
        float alpha;
        Material::MODE mode;
        bool transparent;
    };
    const Case cases[] = {
        {"opaque material", 1.0f, Material::MODE_NORMAL, false},
        {"transparent mode 1", 1.0f, Material::MODE_TRANSPARENT, true},
        {"alpha mode 4", 1.0f, Material::MODE_ALPHA, true},
        {"selected mode 5", 1.0f, Material::MODE_SELECTED, false},
        {"alpha 0.995 counts as opaque", 0.995f, Material::MODE_NORMAL, false},
        {"alpha 0.99 is transparent", 0.99f, Material::MODE_NORMAL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesh.GetMaterial()->SetAlpha(c.alpha);
        mesh.SetMode(c.mode, false);
        EXPECT_EQ(mesh.IsTransparent(), c.transparent);
        EXPECT_FALSE(mesh.IsXRAY());
    }
    mesh.SetMode(Material::MODE_NORMAL, false);
    mesh.GetMaterial()->SetAlpha(1.0f);
    library->GetAvatar()->Set(JointsShown());
    EXPECT_TRUE(mesh.IsTransparent());
    EXPECT_TRUE(mesh.IsXRAY());
}

// A button-head mesh answers its head as its pattern; it stands for the trims' own kind.
class HeadMesh : public MatMesh {
  public:
    using MatMesh::MatMesh;
    Tessaline::ButtonHead* GetButtonHead() const override
    {
        // Only tested against null, never followed.
        return head ? reinterpret_cast<Tessaline::ButtonHead*>(head) : nullptr;
    }
    Tessaline::Pattern* GetPattern() override { return head; }
    Tessaline::Pattern* head = nullptr;
};

TEST_F(MatMeshTest, TheShapesPatternIsTheButtonHeadOfItsFirstMesh)
{
    Shape loose;
    EXPECT_EQ(loose.GetPattern(), nullptr);

    RenderTestSupport::MeshScene scene = Square();
    EXPECT_EQ(scene.shape->GetPattern(), nullptr);
    EXPECT_EQ(scene.Mesh().GetPattern(), nullptr);

    Tessaline::Pattern piece;
    HeadMesh headMesh(scene.matShape.get(), scene.shape->GetIndexedMesh(0), nullptr);
    MatShape holder;
    holder.CreateShape(scene.shape.get(), false);
    // The first mesh of the owner decides; a head mesh without head shows none.
    auto& list = const_cast<Tessaline::SuperVector<MatMesh*>&>(holder.GetMatMeshList());
    list.push_back(&headMesh);
    EXPECT_EQ(scene.shape->GetPattern(), nullptr);
    headMesh.head = &piece;
    EXPECT_EQ(scene.shape->GetPattern(), &piece);
    EXPECT_EQ(static_cast<const Shape&>(*scene.shape).GetPattern(), &piece);
    list.clear();
    holder.CreateShape(nullptr, false);
    scene.shape->SetMatShape(scene.matShape.get());
}

} // namespace

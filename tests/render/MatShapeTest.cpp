// A material shape without drawing: how it splits its render shape into material meshes of
// each kind, copies, mass, lookups, visibility, boxes and its record.
#include "MatShapeFixtures.h"
#include "RenderTestSupport.h"

#include "support/RegistryFixture.h"

#include "avatar/SkinController.h"
#include "core/system/CommonUtility.h"
#include "exchange/ObjLoader.h"
#include "exchange/StlLoader.h"
#include "material/Material.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/mat3.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "cloth/ClothController.h"
#include "registry/Library.h"
#include "render/ButtonHeadMatMesh.h"
#include "render/ClothShape.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/PatternMatMesh.h"
#include "render/PrintOverlayMatMesh.h"
#include "render/Shape.h"
#include "scene/ElementType.h"
#include "scene/Transformer3D.h"
#include "sewingstyle/ThickRegion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

using namespace Tessaline;
using MatShapeFixtures::FillSquares;
using MatShapeFixtures::GarmentShape;

namespace {

bool IsRegisteredMaterial(Material* material)
{
    auto& list = Library::GetInstance()->GetMaterialList();
    return std::find(list.begin(), list.end(), material) != list.end();
}

bool IsRegisteredShape(Shape* shape)
{
    auto& list = Library::GetInstance()->GetShapeList();
    return std::find(list.begin(), list.end(), shape) != list.end();
}

Material* NewRegisteredMaterial(const vec4& colour)
{
    auto* material = new Material();
    material->SetBaseColor(colour);
    Library::GetInstance()->GetMaterialList().push_back(material);
    return material;
}

} // namespace

class MatShapeTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        QorTestSupport::RegistryFixture::SetUp();
        CommonUtility::EnableThrowWhenAssert(true);
    }
    void TearDown() override
    {
        CommonUtility::EnableThrowWhenAssert(false);
        m_Shapes.clear();
        QorTestSupport::RegistryFixture::TearDown();
    }

    // A plain shape of count squares, owned by the test.
    Shape* NewSquares(unsigned int count)
    {
        auto* shape = new Shape();
        std::vector<vec2> corners;
        for (unsigned int i = 0; i < count; ++i)
            corners.push_back(vec2(static_cast<float>(2 * i), 0));
        FillSquares(*shape, corners, 1.0f);
        m_Shapes.emplace_back(shape);
        return shape;
    }

    GarmentShape* NewGarmentShape(Pattern* pattern, unsigned int count)
    {
        auto* shape = new GarmentShape();
        shape->pattern = pattern;
        std::vector<vec2> corners(count, vec2(0, 0));
        FillSquares(*shape, corners, 1.0f);
        m_Shapes.emplace_back(shape);
        return shape;
    }

    // Shapes the objects were built on unregistered stay the test's.
    std::vector<std::unique_ptr<Shape>> m_Shapes;
};

TEST_F(MatShapeTest, InitializeNamesTheObjectAfterItsIdentityAndGivesTheStartValues)
{
    MatShape object;
    EXPECT_EQ(object.GetName(), QStringLiteral("MatShape_%1").arg(object.m_ID));
    EXPECT_EQ(object.GetElementType(), ElementType::MatShape);
    EXPECT_EQ(object.GetShape(), nullptr);
    EXPECT_TRUE(object.GetMatMeshList().empty());
    EXPECT_EQ(object.GetRenderMode(), MATSHAPE_RENDER_FILLED);
    EXPECT_TRUE(object.GetUseTexture());
    EXPECT_TRUE(object.GetRenderShadow());
    EXPECT_FALSE(object.IsShownOnUVEditor());
    EXPECT_EQ(object.GetZOffSet(), 0.0f);
    EXPECT_FALSE(object.GetLocalAABB().IsValid());
    EXPECT_EQ(object.GetMatMeshCenter(), vec3(0, 0, 0));
}

TEST_F(MatShapeTest, ShapeWithoutMaterialsGivesOneMeshPerIndexMeshWithItsOwnDefaultMaterial)
{
    Shape* shape = NewSquares(3);
    MatShape object(shape, nullptr, false);
    ASSERT_EQ(object.GetMatMeshList().size(), 3u);
    EXPECT_EQ(object.GetShape(), shape);
    EXPECT_EQ(shape->GetMatShape(), &object);
    EXPECT_EQ(shape->GetReferCount(), 1u);
    EXPECT_FALSE(IsRegisteredShape(shape));
    for (unsigned int i = 0; i < 3; ++i) {
        MatMesh* mesh = object.GetMatMeshList()[i];
        EXPECT_EQ(mesh->GetIndexedMesh(), shape->GetIndexedMesh(i));
        EXPECT_EQ(mesh->GetMatShape(), &object);
        EXPECT_EQ(mesh->GetType(), MATMESH_PLAIN);
        ASSERT_NE(mesh->GetMaterial(), nullptr);
        EXPECT_TRUE(IsRegisteredMaterial(mesh->GetMaterial()));
        for (unsigned int j = 0; j < i; ++j)
            EXPECT_NE(mesh->GetMaterial(), object.GetMatMeshList()[j]->GetMaterial());
    }
    EXPECT_EQ(object.GetElementCount(), 6u);
}

TEST_F(MatShapeTest, GivenMaterialsGoToTheIndexMeshesInOrder)
{
    Shape* shape = NewSquares(2);
    std::vector<Material*> materials = {NewRegisteredMaterial(vec4(1, 0, 0, 1)),
                                        NewRegisteredMaterial(vec4(0, 0, 1, 1))};
    MatShape object(shape, &materials, true);
    ASSERT_EQ(object.GetMatMeshList().size(), 2u);
    EXPECT_EQ(object.GetMatMeshList()[0]->GetMaterial(), materials[0]);
    EXPECT_EQ(object.GetMatMeshList()[1]->GetMaterial(), materials[1]);
    EXPECT_EQ(materials[1]->GetReferCount(), 1u);
}

TEST_F(MatShapeTest, MaterialCountThatDoesNotMatchTheIndexMeshesIsAnInternalFailure)
{
    Shape* shape = NewSquares(2);
    std::vector<Material*> one = {NewRegisteredMaterial(vec4(1, 1, 1, 1))};
    EXPECT_THROW(MatShape(shape, &one, false), std::exception);
    EXPECT_THROW(MatShape(static_cast<Shape*>(nullptr), nullptr, false), std::exception);
}

TEST_F(MatShapeTest, KindOfMeshFollowsTheShapeAndTheArguments)
{
    Pattern pattern;
    struct Case {
        const char* what;
        bool garment;
        bool withPattern;
        bool asTrim;
        int kind;
    };
    const Case cases[] = {
        {"garment piece", true, true, false, MATMESH_PATTERN},
        {"print overlay", true, false, false, MATMESH_PRINT_OVERLAY},
        {"print overlay even as trim", true, false, true, MATMESH_PRINT_OVERLAY},
        {"trim", false, false, true, MATMESH_TRIM},
        {"imported object", false, false, false, MATMESH_PLAIN},
    };
    for (const Case& c : cases) {
        Shape* shape =
            c.garment ? NewGarmentShape(c.withPattern ? &pattern : nullptr, 2) : NewSquares(2);
        MatShape object(shape, nullptr, c.asTrim);
        ASSERT_EQ(object.GetMatMeshList().size(), 2u) << c.what;
        for (MatMesh* mesh : object.GetMatMeshList()) {
            EXPECT_EQ(mesh->GetType(), c.kind) << c.what;
            EXPECT_EQ(dynamic_cast<PrintOverlayMatMesh*>(mesh) != nullptr,
                      c.kind == MATMESH_PRINT_OVERLAY)
                << c.what;
        }
        EXPECT_EQ(object.IsClothMatShape(), c.kind == MATMESH_TRIM) << c.what;
    }
}

TEST_F(MatShapeTest, GarmentPieceLinksItsFabricShapeUntilTheObjectGoes)
{
    Pattern pattern;
    {
        MatShape object(NewGarmentShape(&pattern, 1), nullptr, false);
        EXPECT_EQ(object.GetFabricShape2D(), &pattern);
        EXPECT_EQ(pattern.GetMatShape(), &object);
        EXPECT_EQ(object.GetPattern(), &pattern);
    }
    EXPECT_EQ(pattern.GetMatShape(), nullptr);
}

TEST_F(MatShapeTest, ThickRegionStripIsAnOverlayThatIsNotThePrintOverlay)
{
    ThickRegion region;
    {
        MatShape strip(NewGarmentShape(nullptr, 1), nullptr, &region);
        EXPECT_EQ(region.GetMatShape(), &strip);
        EXPECT_EQ(strip.GetZOffSet(), region.GetZOffset());
        EXPECT_EQ(strip.GetZOffSet(), 0.75f);
        auto* overlay = dynamic_cast<PrintOverlayMatMesh*>(strip.GetMatMeshList()[0]);
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->IsThickRegion());
        EXPECT_FALSE(overlay->IsButtonHole());
        EXPECT_EQ(strip.GetPrintOverlay(), nullptr);
    }
    EXPECT_EQ(region.GetMatShape(), nullptr);
    // A strip given half thicknesses draws further in front (a band needs no owner line).
    region.SetThickRegionType(THICK_REGION_PROPERTY);
    region.SetHalfThickness(nullptr);
    MatShape thickStrip(NewGarmentShape(nullptr, 1), nullptr, &region);
    EXPECT_EQ(thickStrip.GetZOffSet(), 1.8f);

    MatShape print(NewGarmentShape(nullptr, 1), nullptr, false);
    EXPECT_EQ(print.GetPrintOverlay(), print.GetMatMeshList()[0]);
    EXPECT_EQ(print.GetZOffSet(), 0.0f);
    EXPECT_FALSE(static_cast<PrintOverlayMatMesh*>(print.GetPrintOverlay())->IsButtonHole());

    GarmentShape* holeShape = NewGarmentShape(nullptr, 1);
    holeShape->buttonHole = reinterpret_cast<ButtonHole*>(&region);
    MatShape hole(holeShape, nullptr, false);
    auto* holeOverlay = dynamic_cast<PrintOverlayMatMesh*>(hole.GetPrintOverlay());
    ASSERT_NE(holeOverlay, nullptr);
    EXPECT_TRUE(holeOverlay->IsButtonHole());
    EXPECT_FALSE(holeOverlay->IsThickRegion());
}

TEST_F(MatShapeTest, MassIsSharedEquallyAmongTheMeshes)
{
    MatShape object(NewSquares(2), nullptr, false);
    object.SetMass(3.0f);
    EXPECT_FLOAT_EQ(object.GetMatMeshList()[0]->GetMass(), 1.5f);
    EXPECT_FLOAT_EQ(object.GetMatMeshList()[1]->GetMass(), 1.5f);
    EXPECT_FLOAT_EQ(object.GetMass(), 3.0f);
    MatShape empty;
    empty.SetMass(2.0f);
    EXPECT_EQ(empty.GetMass(), 0.0f);
}

TEST_F(MatShapeTest, MeshOfAFaceWithOneMeshAndWithOnePerFace)
{
    MatShape single(NewSquares(1), nullptr, false);
    MatMesh* only = single.GetMatMeshList()[0];
    EXPECT_EQ(single.GetMatMesh(MATERIAL_FACE_BACK), only);
    EXPECT_EQ(single.GetRealMatMesh(MATERIAL_FACE_FRONT), only);
    EXPECT_EQ(single.GetRealMatMesh(MATERIAL_FACE_BACK), nullptr);

    MatShape faces(NewSquares(3), nullptr, false);
    for (int face = 0; face < 3; ++face) {
        const auto f = static_cast<MaterialFaceType>(face);
        EXPECT_EQ(faces.GetMatMesh(f), faces.GetMatMeshList()[face]);
        EXPECT_EQ(faces.GetRealMatMesh(f), faces.GetMatMeshList()[face]);
    }
    MatShape two(NewSquares(2), nullptr, false);
    EXPECT_EQ(two.GetRealMatMesh(MATERIAL_FACE_SIDE), nullptr);

    MatShape empty;
    EXPECT_THROW(empty.GetMatMesh(MATERIAL_FACE_FRONT), std::exception);

    // A garment overlay of several meshes answers its first for every face.
    ClothController garment;
    GarmentShape* overlayShape = NewGarmentShape(nullptr, 2);
    overlayShape->SetController(&garment);
    MatShape overlay(overlayShape, nullptr, false);
    EXPECT_TRUE(overlay.IsClothMatShape());
    EXPECT_EQ(overlay.GetMatMesh(MATERIAL_FACE_BACK), overlay.GetMatMeshList()[0]);
    EXPECT_EQ(overlay.GetRealMatMesh(MATERIAL_FACE_BACK), overlay.GetMatMeshList()[1]);
    overlayShape->SetController(nullptr);
}

TEST_F(MatShapeTest, ButtonHeadObjectHasButtonHeadMeshesAndIsNeverThinDoubleSided)
{
    // Only whether a head is given is read: a marker pointer stands in for one.
    Element marker;
    auto* head = reinterpret_cast<ButtonHead*>(&marker);
    MatShape button(NewSquares(2), nullptr, head);
    ASSERT_EQ(button.GetMatMeshList().size(), 2u);
    for (MatMesh* mesh : button.GetMatMeshList()) {
        EXPECT_EQ(mesh->GetType(), MATMESH_BUTTON_HEAD);
        EXPECT_EQ(mesh->GetButtonHead(), head);
    }
    EXPECT_TRUE(button.IsButtonHeadMatShape());
    // A button-head mesh without its head answers as none.
    ButtonHeadMatMesh bare(&button, nullptr, button.GetShape()->GetIndexedMesh(0), nullptr);
    EXPECT_EQ(bare.GetType(), MATMESH_BUTTON_HEAD);
    EXPECT_FALSE(bare.IsButtonHeadMatmesh());
    EXPECT_FALSE(button.IsThinDoubleSided());
    MatShape plain(NewSquares(1), nullptr, false);
    EXPECT_FALSE(plain.IsButtonHeadMatShape());
}

TEST_F(MatShapeTest, ElementsAreFoundByIdentityAndSelectionListsTheObjectAndItsMeshes)
{
    MatShape object(NewSquares(2), nullptr, false);
    MatMesh* second = object.GetMatMeshList()[1];
    EXPECT_EQ(object.GetElement(static_cast<int>(object.m_ID)), &object);
    EXPECT_EQ(object.GetElement(static_cast<int>(second->m_ID)), second);
    EXPECT_EQ(object.GetElement(-5), nullptr);

    std::vector<Element*> real;
    std::vector<SelectedElement> selected;
    object.GetRealSelectedElementList(real);
    object.GetSelectedElementList(selected);
    EXPECT_TRUE(real.empty());
    EXPECT_TRUE(selected.empty());

    object.Select();
    second->Select();
    object.GetRealSelectedElementList(real);
    object.GetSelectedElementList(selected);
    EXPECT_EQ(real, (std::vector<Element*>{&object, second}));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].GetElement(), &object);
    object.Unselect();
    EXPECT_FALSE(object.IsSelected());
    EXPECT_TRUE(second->IsSelected());
}

TEST_F(MatShapeTest, GarmentPieceVisibilityIsThePatternsIn3D)
{
    Pattern pattern;
    MatShape piece(NewGarmentShape(&pattern, 2), nullptr, false);
    EXPECT_TRUE(piece.IsVisible());
    piece.SetVisible(false);
    EXPECT_FALSE(pattern.IsVisibility3D());
    EXPECT_FALSE(piece.IsVisible());
    for (MatMesh* mesh : piece.GetMatMeshList())
        EXPECT_FALSE(mesh->IsVisible());
    pattern.SetVisibility3D(true);
    EXPECT_TRUE(piece.IsVisible());

    MatShape plain(NewSquares(1), nullptr, false);
    plain.SetVisible(false);
    EXPECT_FALSE(plain.IsVisible());
}

TEST_F(MatShapeTest, BoxesOfTheShapeAndOfTheMeshes)
{
    MatShape object(NewSquares(2), nullptr, false);
    const TSAABB<vec3> local = object.GetLocalAABB();
    ASSERT_TRUE(local.IsValid());
    EXPECT_EQ(local.GetMin(), vec3(0, 0, 0));
    EXPECT_EQ(local.GetMax(), vec3(3, 1, 0));
    EXPECT_EQ(object.GetMatMeshListAABB().GetMax(), vec3(3, 1, 0));
    EXPECT_EQ(object.GetMatMeshCenter(), vec3(1.5f, 0.5f, 0));
}

TEST_F(MatShapeTest, CopyHasItsOwnShapeAndMaterialCopiesOfTheSourcesKind)
{
    Shape* shape = NewSquares(2);
    std::vector<Material*> materials = {NewRegisteredMaterial(vec4(1, 0, 0, 1)),
                                        NewRegisteredMaterial(vec4(0, 1, 0, 1))};
    MatShape source(shape, &materials, true);
    source.SetMass(4.0f);
    MatShape copy(&source);
    ASSERT_NE(copy.GetShape(), nullptr);
    EXPECT_NE(copy.GetShape(), shape);
    EXPECT_TRUE(IsRegisteredShape(copy.GetShape()));
    EXPECT_EQ(copy.GetShape()->GetVertexCount(), shape->GetVertexCount());
    ASSERT_EQ(copy.GetMatMeshList().size(), 2u);
    for (unsigned int i = 0; i < 2; ++i) {
        Material* copied = copy.GetMatMeshList()[i]->GetMaterial();
        EXPECT_NE(copied, materials[i]);
        EXPECT_TRUE(IsRegisteredMaterial(copied));
        EXPECT_EQ(copied->GetBaseColor(), materials[i]->GetBaseColor());
        EXPECT_EQ(copy.GetMatMeshList()[i]->GetType(), MATMESH_TRIM);
        EXPECT_EQ(copy.GetMatMeshList()[i]->GetIndexedMesh(), copy.GetShape()->GetIndexedMesh(i));
    }
    EXPECT_FLOAT_EQ(copy.GetMass(), 4.0f);

    Pattern pattern;
    MatShape piece(NewGarmentShape(&pattern, 1), nullptr, false);
    EXPECT_THROW(MatShape{&piece}, std::exception);
}

TEST_F(MatShapeTest, ConversionToATrimCopiesShapeAndMaterialsIntoTrimMeshes)
{
    std::vector<Material*> materials = {NewRegisteredMaterial(vec4(0.2f, 0.4f, 0.6f, 1))};
    MatShape source(NewSquares(1), &materials, false);
    MatShape trim;
    trim.CreateToTrimMatShape(&source);
    ASSERT_NE(trim.GetShape(), nullptr);
    EXPECT_NE(trim.GetShape(), source.GetShape());
    EXPECT_EQ(trim.GetShape()->GetMatShape(), &trim);
    ASSERT_EQ(trim.GetMatMeshList().size(), 1u);
    EXPECT_EQ(trim.GetMatMeshList()[0]->GetType(), MATMESH_TRIM);
    EXPECT_NE(trim.GetMatMeshList()[0]->GetMaterial(), materials[0]);
    EXPECT_EQ(trim.GetMatMeshList()[0]->GetMaterial()->GetBaseColor(),
              materials[0]->GetBaseColor());
    EXPECT_TRUE(trim.IsClothMatShape());

    // Each trim mesh takes the texture placement of the source mesh it copies.
    MatShape placed(NewSquares(2), nullptr, false);
    const float first[9] = {2, 0, 0, 0, 2, 0, 1, 1, 1};
    const float second[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    placed.GetMatMeshList()[0]->SetLtoUV(mat3(first));
    placed.GetMatMeshList()[1]->SetLtoUV(mat3(second));
    MatShape placedTrim;
    placedTrim.CreateToTrimMatShape(&placed);
    ASSERT_EQ(placedTrim.GetMatMeshList().size(), 2u);
    for (unsigned int i = 0; i < 2; ++i) {
        const mat3 taken = placedTrim.GetMatMeshList()[i]->GetLtoUV();
        const float* expected = i == 0 ? first : second;
        EXPECT_TRUE(std::equal(expected, expected + 9, taken.data())) << "mesh " << i;
        EXPECT_TRUE(placedTrim.GetMatMeshList()[i]->IsLtoUVComputed()) << "mesh " << i;
    }
}

// ---- record ----

TEST_F(MatShapeTest, ObjectWithoutShapeSavesNothing)
{
    MatShape empty;
    TSVariantMap record;
    empty.Save(record);
    EXPECT_TRUE(record.empty());
}

TEST_F(MatShapeTest, RecordHoldsElementShapeModeKindsAndOneEntryPerMesh)
{
    std::vector<Material*> materials = {NewRegisteredMaterial(vec4(1, 0, 0, 1)),
                                        NewRegisteredMaterial(vec4(0, 1, 0, 1))};
    Shape* shape = NewSquares(2);
    MatShape trim(shape, &materials, true);
    trim.SetRenderMode(MATSHAPE_RENDER_WIREFRAME);
    TSVariantMap record;
    trim.Save(record);
    TSVariantMap element, shapeRecord;
    EXPECT_TRUE(record.toMap("mapElement", element));
    ASSERT_TRUE(record.toMap("mapShape", shapeRecord));
    uint32_t id = 0;
    EXPECT_TRUE(shapeRecord.toUInt("uiID", id));
    EXPECT_EQ(id, shape->m_ID);
    bool visible = false;
    EXPECT_TRUE(record.toBool("bMatShapeVisible", visible));
    EXPECT_TRUE(visible);
    int32_t mode = 0;
    EXPECT_TRUE(record.toInt("enRenderMode", mode));
    EXPECT_EQ(mode, 6913);
    TSVariantArray types;
    std::vector<uint32_t> typeValues;
    ASSERT_TRUE(record.toArray("arrayMatMeshType", types));
    types.toVector(typeValues);
    EXPECT_EQ(typeValues, (std::vector<uint32_t>{1, 1}));
    TSVariantList meshes;
    ASSERT_TRUE(record.toList("listMatMesh", meshes));
    EXPECT_EQ(meshes.size(), 2u);

    TSVariantMap old;
    trim.SaveButtonMatShapeForOldVersion(old);
    ASSERT_TRUE(old.toArray("arrayMatMeshType", types));
    EXPECT_EQ(types.size(), 1u);
    ASSERT_TRUE(old.toList("listMatMesh", meshes));
    EXPECT_EQ(meshes.size(), 1u);
}

TEST_F(MatShapeTest, LoadingRebuildsTheShapeAndPlainOrTrimMeshes)
{
    MatShape source(NewSquares(3), nullptr, false);
    source.SetRenderMode(MATSHAPE_RENDER_CULL_BACK);
    TSVariantMap saved;
    source.Save(saved);

    struct Case {
        const char* what;
        std::vector<uint32_t> types;
        std::vector<int> expected; // the kinds of the loaded meshes
    };
    const Case cases[] = {
        {"kinds as stored", {1, 0, 1}, {MATMESH_TRIM, MATMESH_PLAIN, MATMESH_TRIM}},
        {"no kinds: plain meshes", {}, {MATMESH_PLAIN, MATMESH_PLAIN, MATMESH_PLAIN}},
        {"kind 3 makes no mesh", {0, 3, 1}, {MATMESH_PLAIN, MATMESH_TRIM}},
    };
    for (const Case& c : cases) {
        TSVariantMap record = saved;
        record.addKeyVal("arrayMatMeshType", TSVariantArray(c.types));
        std::map<unsigned int, Shape*> shapes;
        MatShape loaded;
        loaded.Load(record, 1, shapes, QString());
        ASSERT_NE(loaded.GetShape(), nullptr) << c.what;
        EXPECT_TRUE(IsRegisteredShape(loaded.GetShape())) << c.what;
        EXPECT_EQ(loaded.GetShape()->GetMatShape(), &loaded) << c.what;
        EXPECT_EQ(loaded.GetShape()->GetIndexedMeshCount(), 3u) << c.what;
        EXPECT_EQ(loaded.GetRenderMode(), MATSHAPE_RENDER_CULL_BACK) << c.what;
        ASSERT_EQ(loaded.GetMatMeshList().size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(loaded.GetMatMeshList()[i]->GetType(), c.expected[i]) << c.what << " " << i;
            EXPECT_NE(loaded.GetMatMeshList()[i]->GetMaterial(), nullptr) << c.what;
        }
        EXPECT_EQ(shapes.size(), 1u) << c.what;
    }
}

TEST_F(MatShapeTest, LoadingIgnoresEntriesPastTheIndexMeshesAndKeepsTheFirstShapeOfAnIdentity)
{
    MatShape source(NewSquares(1), nullptr, false);
    TSVariantMap record;
    source.Save(record);
    TSVariantList meshes;
    ASSERT_TRUE(record.toList("listMatMesh", meshes));
    meshes.appendVal(TSVariantMap());
    meshes.appendVal(TSVariant(int32_t(7)));
    record.addKeyVal("listMatMesh", meshes);
    record.addKeyVal("arrayMatMeshType", TSVariantArray(std::vector<uint32_t>{0, 0, 0}));
    record.addKeyVal("enRenderMode", int32_t(12345));

    std::map<unsigned int, Shape*> shapes;
    MatShape first, second;
    first.Load(record, 1, shapes, QString());
    second.Load(record, 1, shapes, QString());
    EXPECT_EQ(first.GetMatMeshList().size(), 1u);
    EXPECT_EQ(second.GetMatMeshList().size(), 1u);
    EXPECT_EQ(first.GetRenderMode(), MATSHAPE_RENDER_FILLED) << "an unknown mode is not taken";
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes.begin()->first, source.GetShape()->m_ID);
    EXPECT_EQ(shapes.begin()->second, first.GetShape());
    EXPECT_NE(first.GetShape(), second.GetShape());
}

TEST_F(MatShapeTest, StlModelGivesARegisteredShapeAndPlainMeshesPerPart)
{
    StlLoader loader;
    loader.m_PositionList = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    loader.m_MeshList.resize(2);
    loader.m_MeshList[0].m_PolygonSizeList = {3};
    loader.m_MeshList[0].m_PositionIndexList = {0, 1, 2};
    loader.m_MeshList[1].m_PolygonSizeList = {3, 3};
    loader.m_MeshList[1].m_PositionIndexList = {0, 1, 3, 1, 2, 3};
    MatShape model(loader);
    ASSERT_NE(model.GetShape(), nullptr);
    EXPECT_TRUE(IsRegisteredShape(model.GetShape()));
    EXPECT_EQ(model.GetShape()->GetReferCount(), 1u);
    ASSERT_EQ(model.GetMatMeshList().size(), 2u);
    for (MatMesh* mesh : model.GetMatMeshList()) {
        EXPECT_EQ(mesh->GetType(), MATMESH_PLAIN);
        EXPECT_NE(mesh->GetMaterial(), nullptr);
    }
    EXPECT_EQ(model.GetLocalAABB().GetMax(), vec3(1, 1, 1));
}

TEST_F(MatShapeTest, ObjModelWithoutPatternGivesARegisteredShapeWithPlainOrTrimMeshes)
{
    ObjLoader loader;
    loader.m_PositionList = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (const std::vector<unsigned int>& corners :
         {std::vector<unsigned int>{0, 1, 2}, std::vector<unsigned int>{2, 1, 3}}) {
        ObjMesh part;
        part.m_PositionIndexList = corners;
        part.m_PolygonSizeList = {3};
        loader.m_MeshList.push_back(part);
    }
    MatShape trim(loader, false, nullptr, nullptr, true);
    ASSERT_NE(trim.GetShape(), nullptr);
    EXPECT_TRUE(IsRegisteredShape(trim.GetShape()));
    ASSERT_EQ(trim.GetMatMeshList().size(), 2u);
    for (MatMesh* mesh : trim.GetMatMeshList())
        EXPECT_EQ(mesh->GetType(), MATMESH_TRIM);

    MatShape part(loader, loader.m_MeshList[1], nullptr, nullptr);
    ASSERT_EQ(part.GetMatMeshList().size(), 2u) << "the whole model without pattern";
    EXPECT_EQ(part.GetMatMeshList()[0]->GetType(), MATMESH_PLAIN);

    // With a pattern both forms show a garment part's shape through pattern meshes.
    Pattern pattern;
    MatShape whole(loader, false, &pattern, &pattern, true);
    MatShape piece(loader, loader.m_MeshList[1], &pattern, &pattern);
    for (MatShape* object : {&whole, &piece}) {
        ASSERT_NE(object->GetShape(), nullptr);
        EXPECT_NE(dynamic_cast<ClothShape*>(object->GetShape()), nullptr);
        EXPECT_TRUE(IsRegisteredShape(object->GetShape()));
        EXPECT_EQ(object->GetPattern(), &pattern);
        ASSERT_FALSE(object->GetMatMeshList().empty());
        for (MatMesh* mesh : object->GetMatMeshList())
            EXPECT_NE(dynamic_cast<PatternMatMesh*>(mesh), nullptr);
    }
    EXPECT_EQ(piece.GetMatMeshList().size(), 1u) << "the part only";
}

TEST_F(MatShapeTest, TrianglesGiveAGarmentPartsShapeWithPatternMeshesOnlyWithAPattern)
{
    Pattern pattern;
    struct Case {
        const char* what;
        Pattern* pattern;
        MatMesh_Type kind;
    };
    for (const Case& c : {Case{"with a pattern", &pattern, MATMESH_PATTERN},
                          Case{"without", nullptr, MATMESH_PLAIN}}) {
        std::vector<vec3> positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        std::vector<vec2> uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        std::vector<unsigned int> indices = {0, 1, 2, 2, 1, 3};
        MatShape object(positions, uvs, indices, c.pattern, c.pattern);
        auto* shape = dynamic_cast<ClothShape*>(object.GetShape());
        ASSERT_NE(shape, nullptr) << c.what;
        EXPECT_TRUE(IsRegisteredShape(shape)) << c.what;
        EXPECT_EQ(shape->GetMatShape(), &object) << c.what;
        EXPECT_EQ(shape->GetParentPattern(), c.pattern) << c.what;
        EXPECT_EQ(shape->GetVertexCount(), 4u) << c.what;
        ASSERT_EQ(object.GetMatMeshList().size(), 1u) << c.what;
        MatMesh* mesh = object.GetMatMeshList()[0];
        EXPECT_EQ(mesh->GetType(), c.kind) << c.what;
        EXPECT_EQ(dynamic_cast<PatternMatMesh*>(mesh) != nullptr, c.pattern != nullptr) << c.what;
        EXPECT_NE(mesh->GetMaterial(), nullptr) << c.what;
        EXPECT_EQ(object.GetElementCount(), 2u) << c.what;
    }
}

// ---- kept body for smoothing ----

TEST_F(MatShapeTest, SmoothedBodyKeepsItsMaterialsAndGetsItsTextureCoordinatesBackAtLevelZero)
{
    // Two squares of eight vertices, one index mesh each, with texture coordinates.
    std::vector<vec3> positions;
    std::vector<vec2> uvs;
    for (unsigned int v = 0; v < 8; ++v) {
        const float x = static_cast<float>((v / 4) * 2 + v % 2);
        const float y = static_cast<float>((v % 4) / 2);
        positions.push_back(vec3(x, y, 0));
        uvs.push_back(vec2(0.1f * static_cast<float>(v), 0.5f));
    }
    std::vector<std::vector<unsigned int>> lists = {{0, 1, 2, 2, 1, 3}, {4, 5, 6, 6, 5, 7}};
    auto* shape = new Shape();
    m_Shapes.emplace_back(shape);
    shape->Create(8, positions.data(), nullptr, uvs.data(), {6, 6},
                  {lists[0].data(), lists[1].data()});
    std::vector<Material*> materials = {NewRegisteredMaterial(vec4(1, 0, 0, 1)),
                                        NewRegisteredMaterial(vec4(0, 0, 1, 1))};
    SkinController skin;
    skin.SetJointTable({nullptr}, {});
    ASSERT_TRUE(skin.AttachShape(shape));
    MatShape body(shape, &materials, false);

    body.UpdateOriginalShapeData();
    ASSERT_EQ(body.GetOriginalUVs().size(), 8u);
    EXPECT_EQ(body.GetOriginalUVs()[3], uvs[3]);
    EXPECT_EQ(body.GetOriginalTexcoordCount(), 8u);
    EXPECT_EQ(body.GetOriginalMaterial(0), materials[0]);
    EXPECT_EQ(body.GetOriginalMaterial(1), materials[1]);
    EXPECT_EQ(body.GetOriginalMaterial(2), nullptr);
    EXPECT_EQ(body.GetOriginalTexcoordIndexMap().size(), 2u);

    // Each mesh is rebuilt on its own refined index mesh with its own material.
    const auto expectMeshes = [&](unsigned int indexCount, const char* what) {
        ASSERT_EQ(shape->GetIndexedMeshCount(), 2u) << what;
        ASSERT_EQ(body.GetMatMeshList().size(), 2u) << what;
        for (unsigned int k = 0; k < 2; ++k) {
            MatMesh* mesh = body.GetMatMeshList()[k];
            EXPECT_EQ(mesh->GetIndexedMesh(), shape->GetIndexedMesh(k)) << what << " " << k;
            EXPECT_EQ(mesh->GetMaterial(), materials[k]) << what << " " << k;
            EXPECT_EQ(shape->GetIndexedMesh(k)->GetIndexCount(), indexCount) << what << " " << k;
        }
    };
    ASSERT_TRUE(body.SetAvatarSmooth(1));
    expectMeshes(24, "level 1");
    EXPECT_EQ(shape->GetTexCoordCount(0), 0u);

    ASSERT_TRUE(body.SetAvatarSmooth(0));
    expectMeshes(6, "level 0");
    ASSERT_EQ(shape->GetTexCoordCount(0), 8u);
    EXPECT_EQ(shape->GetTexCoord(0)[5], uvs[5]);
    EXPECT_EQ(shape->GetNormal(), nullptr) << "no normals, and the coordinates are none";
    const IndexedMesh* second = shape->GetIndexedMesh(1);
    ASSERT_FALSE(second->GetTexCoordIndexList().empty());
    EXPECT_EQ(second->GetTexCoordIndexList()[0][2], 6u);

    body.SetOriginalUVs(uvs.data(), 0);
    EXPECT_TRUE(body.GetOriginalUVs().empty());
    body.DeleteOriginalSourceData();
    EXPECT_EQ(body.GetOriginalMaterial(0), nullptr);
    EXPECT_EQ(body.GetOriginalTexcoordCount(), 0u);
    EXPECT_TRUE(body.GetOriginalTexcoordIndexMap().empty());
}

TEST_F(MatShapeTest, ButtonHeadMeshMovesGluesAndReportsPicksThroughItsNodeOnlyWithItsHead)
{
    // The garment drives the shape, so a plain mesh would refuse to move or glue its node.
    auto* garment = new ClothController();
    Library::GetInstance()->AddController(garment);
    Shape* shape = NewSquares(1);
    shape->SetController(garment);
    Element marker;
    auto* head = reinterpret_cast<ButtonHead*>(&marker);
    MatShape button(shape, nullptr, head);
    Transformer3D node;
    node.AddSceneObject(&button);
    ButtonHeadMatMesh bare(&button, nullptr, shape->GetIndexedMesh(0), nullptr);

    struct Case {
        const char* what;
        MatMesh* mesh;
        bool forwarded;
    };
    for (const Case& c : {Case{"with its head", button.GetMatMeshList()[0], true},
                          Case{"without a head", &bare, false}}) {
        const mat4 before = node.GetLocalToWorldMatrix();
        c.mesh->TranslateInWorld(vec3(1, 2, 3), false);
        const mat4 after = node.GetLocalToWorldMatrix();
        EXPECT_EQ(after[12] - before[12], c.forwarded ? 1.0f : 0.0f) << c.what;
        EXPECT_EQ(after[14] - before[14], c.forwarded ? 3.0f : 0.0f) << c.what;

        Transformer3D record;
        EXPECT_EQ(c.mesh->SetGlued(nullptr, 0, vec3(0, 0, 0), record),
                  c.forwarded ? &node : nullptr)
            << c.what;

        garment->SetPickedObject(nullptr, vec3(), -7, vec2(), -7);
        c.mesh->UpDatePickedObjectForClothController();
        EXPECT_EQ(garment->GetPickedObject().mesh, c.forwarded ? c.mesh : nullptr) << c.what;
    }
    node.DetachSceneObject(&button);
    shape->SetController(nullptr);
}

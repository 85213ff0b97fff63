// The fabric-bearing shape: the fabric each kind carries, the record's keys per kind, binding
// library fabrics on load, the UV transform and the selected brothers.
#include "registry/FabricDocumentFixture.h"

#include "ColourwayCount.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/FabricLibrary.h"
#include "fabric/FabricShape2D.h"
#include "fabric/Material2D.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using QorTestSupport::FabricDocumentFixture;

class FabricShape2DTest : public FabricDocumentFixture {};

namespace {

struct Kind {
    const char* what;
    bool printTexture, buttonStyle, buttonHead, buttonHole, zipper;
};

// The shape of a kind; the zipper flag is set afterwards, as a zipper's teeth pattern does.
std::unique_ptr<FabricShape2D> MakeShape(const Kind& kind)
{
    auto shape = std::make_unique<FabricShape2D>(kind.printTexture, kind.buttonStyle,
                                                 kind.buttonHead, kind.buttonHole);
    if (kind.zipper)
        shape->SetUsedZipper();
    return shape;
}

} // namespace

TEST_F(FabricShape2DTest, EachKindCarriesItsFabric)
{
    const std::shared_ptr<Fabric> current = library->GetCurrentFabric();
    ASSERT_NE(current, nullptr);
    struct Case {
        Kind kind;
        bool wearsCurrent;
        const char* privateName; // null: no private fabric
        bool none;
    };
    const Case cases[] = {
        {{"ordinary", false, false, false, false, false}, true, nullptr, false},
        {{"print texture", true, false, false, false, false}, false, "PT_FABRIC", false},
        {{"button style", false, true, false, false, false}, false, "BTN_FABRIC", false},
        {{"button head", false, false, true, false, false}, false, nullptr, true},
        {{"button hole", true, false, false, true, false}, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.what);
        auto shape = MakeShape(c.kind);
        const std::shared_ptr<Fabric> fabric = shape->GetFabric();
        if (c.none) {
            EXPECT_EQ(fabric, nullptr);
            continue;
        }
        ASSERT_NE(fabric, nullptr);
        EXPECT_EQ(fabric == current, c.wearsCurrent);
        if (c.privateName) {
            EXPECT_EQ(fabric->GetName(), QString::fromLatin1(c.privateName));
            EXPECT_EQ(fabric->IsPrintTextureFabric(), c.kind.printTexture);
            EXPECT_EQ(library->GetFabricLibrary().GetIndex(fabric), FabricLibrary::kNotFound);
        }
    }
    EXPECT_TRUE(MakeShape({"head", false, false, true, false, false})->IsButtonItem());
    EXPECT_TRUE(MakeShape({"hole", true, false, false, true, false})->IsButtonItem());
    EXPECT_FALSE(MakeShape({"plain", false, false, false, false, false})->IsButtonItem());
}

TEST_F(FabricShape2DTest, RecordKeysFollowTheKind)
{
    const Kind kinds[] = {
        {"ordinary", false, false, false, false, false},
        {"print texture", true, false, false, false, false},
        {"button style", false, true, false, false, false},
        {"button hole", true, false, false, true, false},
        {"zipper teeth", false, false, false, false, true},
    };
    const bool writesIndex[] = {true, false, false, false, false};
    const bool writesFabric[] = {false, true, true, false, false};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kinds[i].what);
        auto shape = MakeShape(kinds[i]);
        TSVariantMap map;
        shape->Save(map);
        EXPECT_EQ(map.isValid("iFabricIndex"), writesIndex[i]);
        EXPECT_EQ(map.isValid("mapFabric"), writesFabric[i]);
        EXPECT_TRUE(map.isValid("m3LtoUV"));
        EXPECT_TRUE(map.isValid("v2Boxlength"));
    }
}

TEST_F(FabricShape2DTest, LoadBindsALibraryFabricOnlyWhenAskedAndInRange)
{
    const std::shared_ptr<Fabric> first = library->GetFabricLibrary()[0];
    const std::shared_ptr<Fabric> second = NewFabric("Second");
    library->AddFabric(second, false, false);
    ASSERT_EQ(library->GetFabricLibrary().size(), 2u);
    struct Case {
        const char* what;
        int32_t index;
        unsigned base;
        bool bind;
        std::shared_ptr<Fabric> expected;
    };
    const Case cases[] = {
        {"in range", 1, 0, true, second},
        {"offset by the base", 0, 1, true, second},
        {"not asked to bind", 1, 0, false, first},
        {"at the library size less the base", 1, 1, true, first},
        {"far beyond", 7, 0, true, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FabricShape2D shape;
        shape.SetFabric(first);
        TSVariantMap map;
        map.addKeyVal("iFabricIndex", c.index);
        shape.Load(map, 270, QString(), c.base, c.bind);
        EXPECT_EQ(shape.GetFabric(), c.expected);
    }
}

TEST_F(FabricShape2DTest, PrivateFabricAndPlacementRoundTrip)
{
    FabricShape2D source(true, false, false, false);
    source.GetFabric()->SetName("Printed");
    mat3 placement;
    placement.setTranslation(vec3(3.0f, -2.0f, 0.0f));
    source.SetLtoUV(placement);
    source.SetCornerRatios(vec2(0.1f, 0.2f), vec2(0.6f, 0.9f), vec2(120.0f, 80.0f));
    TSVariantMap map;
    source.Save(map);
    std::vector<char> bytes;
    ASSERT_TRUE(map.writeToMemory(bytes));
    TSVariantMap stored;
    ASSERT_TRUE(stored.readFromMemory(bytes));

    FabricShape2D read(true, false, false, false);
    read.Load(stored, 270, WorkFolder(), 0, true);
    EXPECT_EQ(read.GetFabric()->GetName(), QString("Printed"));
    EXPECT_NE(read.GetFabric(), source.GetFabric());
    EXPECT_TRUE(read.IsLtoUVComputed());
    EXPECT_EQ(read.GetLtoUV()[6], 3.0f);
    EXPECT_EQ(read.GetLtoUV()[7], -2.0f);
    EXPECT_EQ(read.GetMinCornerRatio(), vec2(0.1f, 0.2f));
    EXPECT_EQ(read.GetMaxCornerRatio(), vec2(0.6f, 0.9f));
    EXPECT_EQ(read.GetBoxLength(), vec2(120.0f, 80.0f));

    // A record without the placement key leaves the placement to be made anew.
    FabricShape2D fresh;
    EXPECT_FALSE(fresh.IsLtoUVComputed());
    EXPECT_EQ(fresh.GetLtoUV()[0], 1.0f);
    fresh.SetLtoUV(placement);
    fresh.Load(TSVariantMap(), 270, QString(), 0, false);
    EXPECT_FALSE(fresh.IsLtoUVComputed());
}

TEST_F(FabricShape2DTest, PlacementsOfEveryColourwayTravelInTheRecord)
{
    QorTestSupport::SetColourwayCount(library, 2);
    FabricShape2D source;
    ASSERT_EQ(source.GetGrainLineInfoListSize(), 2u);
    source.SetGrainLineTranslation(0, vec2(4.0f, -1.5f));
    source.SetGrainLineTranslation(1, vec2(-7.0f, 2.0f));
    source.GetGrainLineInfo(1).SetAngle(30.0f);
    TSVariantMap map;
    source.Save(map);
    TSVariantList stored;
    ASSERT_TRUE(map.toList("listGrainLineInfo", stored));
    EXPECT_EQ(stored.size(), 2u);

    FabricShape2D read;
    read.Load(map, 270, QString(), 0, false);
    ASSERT_EQ(read.GetGrainLineInfoListSize(), 2u);
    EXPECT_EQ(read.GetConstGrainLineTranslation(0), vec2(4.0f, -1.5f));
    EXPECT_EQ(read.GetConstGrainLineTranslation(1), vec2(-7.0f, 2.0f));
    EXPECT_EQ(read.GetConstGrainLineInfo(1).GetAngle(), 30.0f);
    EXPECT_EQ(read.GetConstGrainLineInfo(0).GetAngle(), 0.0f);

    // A record without placements keeps the ones the shape has.
    read.Load(TSVariantMap(), 270, QString(), 0, false);
    EXPECT_EQ(read.GetConstGrainLineTranslation(1), vec2(-7.0f, 2.0f));
}

TEST_F(FabricShape2DTest, ImageSetHoldsTheFabricsPicturesAndNothingWithoutFabric)
{
    const std::shared_ptr<Fabric> fabric = NewFabric("Pictured");
    Texture* texture = library->CreateTexture(WritePicture("pictured.png", 8, 4), QString());
    ASSERT_NE(texture, nullptr);
    fabric->GetColorwayInfo(0)
        ->GetMaterial2D()
        ->GetFaceMaterial(MATERIAL_FACE_FRONT)
        ->SetBaseColorMap(texture);

    FabricShape2D shape;
    shape.SetFabric(fabric);
    std::set<Image*> images;
    shape.GetImageSet(images);
    EXPECT_EQ(images, std::set<Image*>{texture->GetImage()});

    FabricShape2D bare;
    bare.Initialize();
    ASSERT_EQ(bare.GetFabric(), nullptr);
    std::set<Image*> untouched{texture->GetImage()};
    bare.GetImageSet(untouched);
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(FabricShape2DTest, SelectedBrothersAreTheSelectedFabricShapesOfTheParent)
{
    Transformer2D parent;
    FabricShape2D a, b, c;
    // Each shape gets an outline: a shape's selection is held by its points and lines.
    for (FabricShape2D* shape : {&a, &b, &c})
        shape->Shape2D::Create({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true, false, false);
    Transformer2D other;
    for (Transformer* child : std::initializer_list<Transformer*>{&a, &other, &b, &c})
        parent.AddChild(child);
    a.ForceSelect();
    c.ForceSelect();
    std::vector<FabricShape2D*> brothers{&b};
    b.GetSelectedBrother(brothers);
    EXPECT_EQ(brothers, (std::vector<FabricShape2D*>{&a, &c}));

    FabricShape2D orphan;
    std::vector<FabricShape2D*> untouched{&a};
    orphan.GetSelectedBrother(untouched);
    EXPECT_EQ(untouched, std::vector<FabricShape2D*>{&a});
    parent.DetachAllChildren();
}

TEST_F(FabricShape2DTest, OpacityAndWeightAreTheFabrics)
{
    FabricShape2D shape;
    ASSERT_NE(shape.GetFabric(), nullptr);
    shape.SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(shape.GetAlpha(), 0.4f);
    EXPECT_FLOAT_EQ(shape.GetFabric()->GetAlpha(), 0.4f);
    std::vector<float> alphas;
    shape.GetAlpha(alphas);
    EXPECT_EQ(alphas, (std::vector<float>{0.4f, 0.4f, 0.4f})); // back and side show the front

    FabricShape2D head(false, false, true, false);
    EXPECT_EQ(head.GetAlpha(), 0.0f);
    head.GetAlpha(alphas);
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 1.0f, 1.0f}));

    // 30 x 30 mm in two triangles.
    std::vector<vec2> flat{{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    std::vector<vec3> draped(4);
    std::vector<unsigned int> triangles{0, 1, 2, 0, 2, 3};
    shape.MakeMesh(draped, flat, triangles);
    ASSERT_TRUE(shape.SetWeight(0.18f));
    EXPECT_FLOAT_EQ(shape.GetWeight(), 0.18f);
    EXPECT_FLOAT_EQ(shape.GetFabric()->GetDensity(), 0.18f / 900.0f);

    FabricShape2D empty;
    const float density = empty.GetFabric()->GetDensity();
    EXPECT_FALSE(empty.SetWeight(1.0f)); // no area to spread it over
    EXPECT_EQ(empty.GetFabric()->GetDensity(), density);
    EXPECT_EQ(empty.GetWeight(), 0.0f);
}

#include "registry/FabricDocumentFixture.h"

#include "fabric/FabricLibrary.h"
#include "fabric/FabricShape2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::FabricLibrary;
using Tessaline::FabricShape2D;
using Tessaline::Pattern;

namespace {

std::vector<FabricShape2D*> Sorted(std::vector<FabricShape2D*> shapes)
{
    std::sort(shapes.begin(), shapes.end());
    return shapes;
}

TEST_F(FabricDocumentFixture, FabricsOfShapesComeOnceInShapeOrder)
{
    const std::shared_ptr<Fabric> a = library->GetFabric(0);
    const std::shared_ptr<Fabric> b = NewFabric("B");
    library->AddFabric(b, false, false);
    std::vector<FabricShape2D*> shapes{AddPattern(a), AddPattern(b), AddPattern(a)};
    FabricLibrary fabrics;
    fabrics.push_back(b); // emptied first
    library->GetFabricList(shapes, fabrics);
    ASSERT_EQ(fabrics.size(), 2u);
    EXPECT_EQ(fabrics[0], a);
    EXPECT_EQ(fabrics[1], b);
}

TEST_F(FabricDocumentFixture, FabricsOfMaterialsComeOncePerMaterialFromAnyColourway)
{
    const std::shared_ptr<Fabric> fabric = library->GetFabric(0);
    AddPattern(fabric);
    Tessaline::Material2D* faces = fabric->GetColorwayInfo(0)->GetMaterial2D();
    Tessaline::FaceMaterial* back = faces->CreateFaceMaterial(Tessaline::MATERIAL_FACE_BACK);
    FabricLibrary fabrics;
    library->GetFabricList(std::vector<Tessaline::FaceMaterial*>{Front(fabric, 0), back}, fabrics);
    ASSERT_EQ(fabrics.size(), 2u);
    EXPECT_EQ(fabrics[0], fabric);
    EXPECT_EQ(fabrics[1], fabric);

    // A material of a colourway other than the current one still names its fabric.
    library->GetColorWay().InsertCoordination(1, Tessaline::Coordination("Colorway B"));
    fabric->InsertColorwayInfo(1, std::make_shared<Tessaline::ColorwayInfo>());
    std::set<std::shared_ptr<Fabric>> all;
    library->GetAllFabricSet(all);
    EXPECT_EQ(library->GetFabricFrom(Front(fabric, 1), all), fabric);
    EXPECT_EQ(library->GetFabricFrom(library->GetDefaultMaterial(), all), nullptr);
}

TEST_F(FabricDocumentFixture, SelectedShapesAreTakenOnceByTypeInAddressOrder)
{
    Pattern* first = AddPattern(library->GetFabric(0));
    Pattern* second = AddPattern(library->GetFabric(0));
    AddPattern(library->GetFabric(0)); // not selected
    second->Select();
    first->Select();
    std::vector<FabricShape2D*> shapes;
    library->GetSelectedFabricShape2DList(Tessaline::ElementType::Pattern, shapes, true);
    EXPECT_EQ(shapes, Sorted({first, second}));
    library->GetSelectedFabricShape2DList(Tessaline::ElementType::Any, shapes, true); // appends
    EXPECT_EQ(shapes.size(), 4u);
    shapes.clear();
    library->GetSelectedFabricShape2DList(Tessaline::ElementTypeFromInt(16), shapes, true);
    EXPECT_TRUE(shapes.empty());
}

TEST_F(FabricDocumentFixture, ShapesOfFabricsAndOfFaceMaterials)
{
    const std::shared_ptr<Fabric> a = library->GetFabric(0);
    const std::shared_ptr<Fabric> b = NewFabric("B");
    library->AddFabric(b, false, false);
    Pattern* onA = AddPattern(a);
    Pattern* onB = AddPattern(b);
    Pattern* alsoA = AddPattern(a);
    std::vector<FabricShape2D*> shapes;
    FabricLibrary onlyA;
    onlyA.push_back(a);
    library->GetFabricShape2DList(onlyA, shapes);
    EXPECT_EQ(shapes, Sorted({onA, alsoA}));

    // The back has no material of its own: each shape of the fabric once.
    library->GetFabricShape2DList(std::vector<Tessaline::FaceMaterial*>{Front(b, 0)}, shapes);
    EXPECT_EQ(shapes, std::vector<FabricShape2D*>{onB});

    std::vector<FabricShape2D*> all;
    library->GetAllFabricShape2DList(all);
    EXPECT_EQ(all, Sorted({onA, onB, alsoA}));

    // Every shape wearing a fabric of the selected patterns.
    onA->Select();
    library->GetProperMode2DFabricShape2DList(onA, shapes);
    EXPECT_EQ(shapes, Sorted({onA, alsoA}));
}

TEST_F(FabricDocumentFixture, UsingFabricsAreShownAndWorn)
{
    const std::shared_ptr<Fabric> worn = library->GetFabric(0);
    const std::shared_ptr<Fabric> unworn = NewFabric("Unworn");
    const std::shared_ptr<Fabric> hiddenWorn = NewFabric("Hidden");
    library->AddFabric(unworn, false, false);
    library->AddFabric(hiddenWorn, false, false);
    AddPattern(worn);
    Pattern* wearsHidden = AddPattern(hiddenWorn);
    hiddenWorn->Hide();
    FabricLibrary using_;
    library->GetUsingFabricList(using_);
    ASSERT_EQ(using_.size(), 1u);
    EXPECT_EQ(using_[0], worn);
    EXPECT_TRUE(hiddenWorn->IsReferred());
    EXPECT_FALSE(unworn->IsReferred());

    FabricLibrary partial;
    library->GetPartialFabricList(partial, {wearsHidden, wearsHidden});
    ASSERT_EQ(partial.size(), 1u);
    EXPECT_EQ(partial[0], hiddenWorn);
}

TEST_F(FabricDocumentFixture, SameFabricIsFoundAmongTheShownOnes)
{
    // Fabrics compare by content, not by name: the twill text tells these from the default.
    const std::shared_ptr<Fabric> existing = NewFabric("Twill");
    existing->SetFabricTypeByProperty("Twill");
    library->AddFabric(existing, false, false);
    const std::shared_ptr<Fabric> twin = NewFabric("Other name");
    twin->SetFabricTypeByProperty("Twill");
    EXPECT_EQ(library->FindSameFabricInFabricLibrary(twin), existing);
    Front(twin, 0)->SetBaseColor(vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(library->FindSameFabricInFabricLibrary(twin), nullptr);
    Front(twin, 0)->SetBaseColor(Front(existing, 0)->GetBaseColor());
    existing->Hide();
    EXPECT_EQ(library->FindSameFabricInFabricLibrary(twin), nullptr);
}

} // namespace

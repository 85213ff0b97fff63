#include "registry/FabricDocumentFixture.h"

#include "core/system/CommonUtility.h"
#include "fabric/Material2D.h"
#include "fabric/Material2DList.h"

#include <gtest/gtest.h>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Material2D;
using Tessaline::Material2DList;

using Material2DListTest = FabricDocumentFixture;

TEST_F(Material2DListTest, OneSetPerColourwayAndLookupsStayInsideTheList)
{
    Material2DList list;
    ASSERT_EQ(list.GetMaterial2DCount(), library->GetColorWayCount());
    Material2D* const only = list.GetMaterial2D(0);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(list.GetMaterial2D(1), nullptr);
    // A list shorter than the colourways answers the current one with its first set.
    Tessaline::Coordination made = Tessaline::Library::CreateCoordination();
    library->AddCoordination(made);
    ASSERT_EQ(library->GetCurrentCoordinationIndex(), 1u);
    EXPECT_EQ(list.GetMaterial2D(), only);
}

TEST_F(Material2DListTest, InsertAndEraseMoveSharedSetsOnly)
{
    Material2DList list;
    list.Initialize(2);
    Material2D* const second = list.GetMaterial2D(1);
    auto inserted = std::make_shared<Material2D>();
    list.InsertMaterial2D(1, inserted);
    list.InsertMaterial2D(3, std::make_shared<Material2D>()); // at the count: appended
    list.InsertMaterial2D(0, nullptr);                        // ignored
    // Beyond the count is an internal error.
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_THROW(list.InsertMaterial2D(9, std::make_shared<Material2D>()), std::exception);
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    ASSERT_EQ(list.GetMaterial2DCount(), 4u);
    EXPECT_EQ(list.GetMaterial2D(1), inserted.get());
    EXPECT_EQ(list.GetMaterial2D(2), second);
    list.EraseMaterial2D(1);
    list.EraseMaterial2D(7); // nothing beyond the list
    EXPECT_EQ(list.GetMaterial2DCount(), 3u);
    EXPECT_EQ(list.GetMaterial2D(1), second);
    // The erased set lives on with whoever handed it over.
    EXPECT_EQ(inserted.use_count(), 1);
}

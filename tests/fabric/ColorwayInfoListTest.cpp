#include "ColourwayCount.h"
#include "registry/FabricDocumentFixture.h"

#include "core/system/CommonUtility.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/ColorwayInfoList.h"
#include "fabric/Material2D.h"
#include "fabric/Material2DList.h"
#include "material/FaceMaterial.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using Tessaline::ColorwayInfo;
using Tessaline::ColorwayInfoList;
using Tessaline::FaceMaterial;
using Tessaline::Material2DList;
using Tessaline::MATERIAL_FACE_BACK;
using Tessaline::MATERIAL_FACE_FRONT;

namespace {

class ColorwayInfoListTest : public QorTestSupport::FabricDocumentFixture {
  protected:
    void Colourways(unsigned int count) { QorTestSupport::SetColourwayCount(library, count); }

    // Entry i gets the red value i / 10, a back of its own and, on entry 0, a texture and
    // face names.
    void Dress(ColorwayInfoList& list)
    {
        for (unsigned int i = 0; i < list.GetColorwayInfoListSize(); ++i) {
            Tessaline::Material2D* set = list.GetMaterial2D(i);
            set->GetRealFaceMaterial(MATERIAL_FACE_FRONT)
                ->SetBaseColor(vec4(i / 10.0f, 0.0f, 0.0f, 1.0f));
            set->CreateFaceMaterial(MATERIAL_FACE_BACK);
        }
        FaceMaterial* front = list.GetRealFaceMaterial(0u, MATERIAL_FACE_FRONT);
        front->SetBaseColorMap(library->CreateTexture(WritePicture("weave.png", 8, 8), QString()));
        front->SetName("Cloth_FRONT");
        list.GetRealFaceMaterial(0u, MATERIAL_FACE_BACK)->SetName("Cloth_BACK");
    }

    static float Red(const ColorwayInfoList& list, unsigned int i)
    {
        return list.GetRealFaceMaterial(i, MATERIAL_FACE_FRONT)->GetBaseColor().x;
    }
};

TEST_F(ColorwayInfoListTest, FewerStoredEntriesBecomeDeepCopiesOfTheFirst)
{
    Colourways(2);
    ColorwayInfoList saved;
    Dress(saved);
    TSVariantMap map;
    saved.Save(map);

    Colourways(3);
    ColorwayInfoList read;
    read.Load(map, QString(), 300, true, false);
    ASSERT_EQ(read.GetColorwayInfoListSize(), 3u);
    EXPECT_FLOAT_EQ(Red(read, 1), 0.1f);
    EXPECT_FLOAT_EQ(Red(read, 2), 0.0f);
    Tessaline::Texture* first =
        read.GetRealFaceMaterial(0u, MATERIAL_FACE_FRONT)->GetBaseColorMap();
    Tessaline::Texture* third =
        read.GetRealFaceMaterial(2u, MATERIAL_FACE_FRONT)->GetBaseColorMap();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(first, third);
    EXPECT_EQ(first->GetRealImageFilePath(), third->GetRealImageFilePath());
    EXPECT_NE(read.GetRealFaceMaterial(2u, MATERIAL_FACE_BACK),
              read.GetRealFaceMaterial(0u, MATERIAL_FACE_BACK));
}

TEST_F(ColorwayInfoListTest, EveryEntryTakesTheNamesOfTheFirst)
{
    Colourways(3);
    ColorwayInfoList list;
    Dress(list);
    list.MakeHaveSameMaterialName();
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetRealFaceMaterial(i, MATERIAL_FACE_FRONT)->GetName(), "Cloth_FRONT");
        EXPECT_EQ(list.GetRealFaceMaterial(i, MATERIAL_FACE_BACK)->GetName(), "Cloth_BACK");
    }
}

TEST_F(ColorwayInfoListTest, SurplusStoredEntriesAreDropped)
{
    Colourways(4);
    ColorwayInfoList saved;
    Dress(saved);
    TSVariantMap map;
    saved.Save(map);
    Colourways(2);
    ColorwayInfoList read;
    read.Load(map, QString(), 300, true, false);
    ASSERT_EQ(read.GetColorwayInfoListSize(), 2u);
    EXPECT_FLOAT_EQ(Red(read, 1), 0.1f);
}

TEST_F(ColorwayInfoListTest, MaterialSetListsReconcileLikeTheEntryLists)
{
    Colourways(2);
    Material2DList saved;
    saved.GetMaterial2D(1)
        ->GetRealFaceMaterial(MATERIAL_FACE_FRONT)
        ->SetBaseColor(vec4(0.4f, 0, 0, 1));
    TSVariantMap map;
    saved.Save(map);
    Colourways(3);
    Material2DList read;
    read.Load(map, QString(), 300, false, false);
    ASSERT_EQ(read.GetMaterial2DCount(), 3u);
    EXPECT_FLOAT_EQ(read.GetMaterial2D(1)->GetFaceMaterial(MATERIAL_FACE_FRONT)->GetBaseColor().x,
                    0.4f);
    EXPECT_FLOAT_EQ(read.GetMaterial2D(2)->GetFaceMaterial(MATERIAL_FACE_FRONT)->GetBaseColor().x,
                    1.0f);
    Colourways(1);
    read.Load(map, QString(), 300, false, false);
    EXPECT_EQ(read.GetMaterial2DCount(), 1u);
    // Without the list, a set list stays empty.
    read.Load(TSVariantMap(), QString(), 300, false, false);
    EXPECT_EQ(read.GetMaterial2DCount(), 0u);
}

TEST_F(ColorwayInfoListTest, RecordHandsTheSavedIndexOnAndNeverLeavesTheListEmpty)
{
    Colourways(2);
    TSVariantMap map;
    map.addKeyVal("uiCurrentCoordinationIndex", 1u);
    ColorwayInfoList read;
    read.Load(map, QString(), 300, false, false);
    EXPECT_EQ(library->GetSavedCoordinationIndexForGrainLineInfo(), 1u);
    EXPECT_EQ(read.GetColorwayInfoListSize(), 2u);
    // A stored element that is no map gives a fresh entry.
    TSVariantList stored;
    stored.appendVal(TSVariant(1.0f));
    map.addKeyVal("listColorwayInfo", stored);
    read.Load(map, QString(), 300, false, false);
    ASSERT_EQ(read.GetColorwayInfoListSize(), 2u);
    EXPECT_FLOAT_EQ(Red(read, 0), 1.0f);
}

TEST_F(ColorwayInfoListTest, CopyFromAShorterListGivesIndependentEntries)
{
    Colourways(1);
    ColorwayInfoList source(true);
    Dress(source);
    Colourways(3);
    ColorwayInfoList copy;
    copy.Copy(&source, true);
    EXPECT_TRUE(copy.IsButtonStyle());
    ASSERT_EQ(copy.GetColorwayInfoListSize(), 3u);
    std::set<Tessaline::Material*> materials;
    copy.GetMaterialSet(materials);
    EXPECT_EQ(materials.size(), 6u); // front and back of three entries, none shared
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_TRUE(copy.GetColorwayInfo(i)->IsEqual(source.GetColorwayInfo(0)));
    EXPECT_FALSE(copy.IsEqual(&source)); // lists of different lengths
}

TEST_F(ColorwayInfoListTest, InsertedEntriesStayWithTheirOwner)
{
    Colourways(2);
    auto list = std::make_unique<ColorwayInfoList>();
    ColorwayInfo* const formerSecond = list->GetColorwayInfo(1);
    auto inserted = std::make_shared<ColorwayInfo>();
    list->InsertColorwayInfo(1, inserted);
    EXPECT_EQ(list->GetColorwayInfo(1), inserted.get());
    EXPECT_EQ(list->GetColorwayInfo(2), formerSecond);
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_THROW(list->InsertColorwayInfo(9, std::make_shared<ColorwayInfo>()), std::exception);
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    list.reset();
    EXPECT_EQ(inserted.use_count(), 1);
    EXPECT_NE(inserted->GetMaterial2D()->GetRealFaceMaterial(MATERIAL_FACE_FRONT), nullptr);
}

TEST_F(ColorwayInfoListTest, CurrentColourwayLookups)
{
    Colourways(2);
    ColorwayInfoList list;
    Dress(list);
    ASSERT_TRUE(library->SetCurrentCoordination(1, false, false));
    EXPECT_FLOAT_EQ(list.GetFaceMaterial(MATERIAL_FACE_FRONT)->GetBaseColor().x, 0.1f);
    EXPECT_TRUE(list.IsDifferentFrontBackMaterial());
    std::set<Tessaline::Material*> current;
    list.GetMaterialSetForCurrentColorway(current);
    EXPECT_EQ(current.size(), 2u);

    // A current colourway without entry adds nothing and reads entry 0.
    list.EraseColorwayInfo(1);
    std::set<Tessaline::Material*> none;
    list.GetMaterialSetForCurrentColorway(none);
    EXPECT_TRUE(none.empty());
    EXPECT_FLOAT_EQ(list.GetFaceMaterial(MATERIAL_FACE_FRONT)->GetBaseColor().x, 0.0f);
}

TEST_F(ColorwayInfoListTest, ButtonStyleFlagIsNotSaved)
{
    ColorwayInfoList styled(true);
    EXPECT_TRUE(styled.IsButtonStyle());
    TSVariantMap map;
    styled.Save(map);
    EXPECT_EQ(map.size(), 2u);
    ColorwayInfoList read;
    read.Load(map, QString(), 300, false, false);
    EXPECT_FALSE(read.IsButtonStyle());
}

} // namespace

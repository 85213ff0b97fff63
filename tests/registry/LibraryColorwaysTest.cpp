#include "registry/FabricDocumentFixture.h"

#include "fabric/ColorWay.h"
#include "fabric/FabricShape2D.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Coordination;
using Tessaline::Fabric;

namespace {

constexpr float kRed = 0.9f;
constexpr float kBlue = 0.1f;

} // namespace

class ColorwayFixture : public FabricDocumentFixture {
  protected:
    void SetUp() override
    {
        FabricDocumentFixture::SetUp();
        first = library->GetFabric(0);
        second = NewFabric("Second");
        library->AddFabric(second, false, false);
        pattern = AddPattern(first);
        Front(first, 0)->SetBaseColor(vec4(kRed, 0.0f, 0.0f, 1.0f));
        pattern->SetGrainLineAngle(30.0f);
    }

    // A copy of the current colourway added with undo; its index.
    unsigned int AddCopy()
    {
        Coordination made = Tessaline::Library::CreateCoordination();
        library->AddCoordination(made);
        return library->GetCurrentCoordinationIndex();
    }

    std::shared_ptr<Fabric> first;
    std::shared_ptr<Fabric> second;
    Tessaline::Pattern* pattern = nullptr;
};

TEST_F(ColorwayFixture, DefaultColourwayIsMadeOnlyOnce)
{
    library->CreateDefaultCoordination();
    EXPECT_EQ(library->GetColorWayCount(), 1u);
    library->GetColorWay().clear();
    library->CreateDefaultCoordination();
    ASSERT_EQ(library->GetColorWayCount(), 1u);
    EXPECT_EQ(library->GetColorWay()[0].GetName(), QString("Colorway A"));
}

TEST_F(ColorwayFixture, AddedCopyIsCurrentWithCopiedEntriesAndUndoRemovesIt)
{
    const unsigned int index = AddCopy();
    EXPECT_EQ(index, 1u);
    ASSERT_EQ(library->GetColorWayCount(), 2u);
    EXPECT_EQ(library->GetColorWay()[1].GetIndex(), 1u);
    ASSERT_EQ(first->GetColorwayInfoListSize(), 2u);
    ASSERT_EQ(second->GetColorwayInfoListSize(), 2u);
    EXPECT_NE(Front(first, 1), Front(first, 0));
    EXPECT_FLOAT_EQ(Front(first, 1)->GetBaseColor().x, kRed);
    EXPECT_FLOAT_EQ(pattern->GetGrainLineInfo(1).GetAngle(), 30.0f);
    // The references of every colourway point to that colourway's entries.
    EXPECT_EQ(library->GetColorWay()[1].m_FabricInfoList[0].get(), first->GetColorwayInfo(1));
    EXPECT_EQ(library->GetColorWay()[0].m_FabricInfoList[1].get(), second->GetColorwayInfo(0));

    editor->GetUnReFunction(editor->GetUnReStackSize() - 1)->Undo(editor.get());
    EXPECT_EQ(library->GetColorWayCount(), 1u);
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 0u);
    EXPECT_EQ(first->GetColorwayInfoListSize(), 1u);
    EXPECT_EQ(pattern->GetGrainLineInfoListSize(), 1u);

    editor->GetUnReFunction(editor->GetUnReStackSize() - 1)->Redo(editor.get());
    EXPECT_EQ(library->GetColorWayCount(), 2u);
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 1u);
    EXPECT_EQ(first->GetColorwayInfoListSize(), 2u);
}

TEST_F(ColorwayFixture, EachColourwayKeepsItsOwnValuesAcrossSwitches)
{
    AddCopy();
    // Colourway 1 is current: change its values only.
    first->GetMaterial(Tessaline::MATERIAL_FACE_FRONT)->SetBaseColor(vec4(kBlue, 0.0f, 1.0f, 1.0f));
    pattern->SetGrainLineAngle(90.0f);

    ASSERT_TRUE(library->SetCurrentCoordination(0, true, true));
    EXPECT_FLOAT_EQ(first->GetMaterial(Tessaline::MATERIAL_FACE_FRONT)->GetBaseColor().x, kRed);
    EXPECT_FLOAT_EQ(pattern->GetGrainLineInfo().GetAngle(), 30.0f);

    // The switch is undone to colourway 1 and its values.
    editor->GetUnReFunction(editor->GetUnReStackSize() - 1)->Undo(editor.get());
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 1u);
    EXPECT_FLOAT_EQ(first->GetMaterial(Tessaline::MATERIAL_FACE_FRONT)->GetBaseColor().x, kBlue);
    EXPECT_FLOAT_EQ(pattern->GetGrainLineInfo().GetAngle(), 90.0f);
}

TEST_F(ColorwayFixture, SwitchingBeyondTheColourwaysIsRefused)
{
    EXPECT_FALSE(library->SetCurrentCoordination(library->GetColorWayCount(), true, true));
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 0u);
    EXPECT_EQ(editor->GetUnReStackSize(), 0);
}

TEST_F(ColorwayFixture, ErasedColourwayEntriesComeBackWhenInsertedAgain)
{
    AddCopy();
    AddCopy();
    Front(first, 1)->SetBaseColor(vec4(kBlue, 0.0f, 0.0f, 1.0f));
    library->UpdateColorWay(false);
    Coordination saved = library->GetColorWay()[1];
    Tessaline::ColorwayInfo* entry = first->GetColorwayInfo(1);

    // Deleting colourway 1: its entries leave every item.
    library->EraseCoordination(1);
    library->GetColorWay().EraseCoordination(1);
    ASSERT_TRUE(library->SetCurrentCoordination(0, false, true));
    EXPECT_EQ(first->GetColorwayInfoListSize(), 2u);
    EXPECT_EQ(pattern->GetGrainLineInfoListSize(), 2u);
    EXPECT_FLOAT_EQ(Front(first, 1)->GetBaseColor().x, kRed);

    library->GetColorWay().InsertCoordination(1, saved);
    library->InsertCoordination(1, saved);
    EXPECT_EQ(first->GetColorwayInfo(1), entry);
    EXPECT_FLOAT_EQ(Front(first, 1)->GetBaseColor().x, kBlue);
    EXPECT_EQ(library->GetColorWay()[2].GetIndex(), 2u);
}

TEST_F(ColorwayFixture, MovedColourwayTakesItsEntriesAlongAndBecomesCurrent)
{
    library->GetColorWay()[0].SetName("A");
    AddCopy();
    library->GetColorWay()[1].SetName("B");
    AddCopy();
    library->GetColorWay()[2].SetName("C");
    Tessaline::ColorwayInfo* entryA = first->GetColorwayInfo(0);
    pattern->SetGrainLineAngle(45.0f); // colourway C

    library->ChangeCoordination(0, 2, false, false);
    EXPECT_EQ(library->GetColorWay()[0].GetName(), QString("B"));
    EXPECT_EQ(library->GetColorWay()[1].GetName(), QString("C"));
    EXPECT_EQ(library->GetColorWay()[2].GetName(), QString("A"));
    EXPECT_EQ(first->GetColorwayInfo(2), entryA);
    EXPECT_FLOAT_EQ(pattern->GetGrainLineInfo(1).GetAngle(), 45.0f);
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 2u);
}

TEST_F(ColorwayFixture, RebuildingTheReferencesTwiceGivesTheSameLists)
{
    AddCopy();
    library->UpdateColorWay(false);
    const auto fabricsOnce = library->GetColorWay()[1].m_FabricInfoList;
    const auto grainOnce = library->GetColorWay()[1].m_GrainLineInfoList;
    library->UpdateColorWay(false);
    EXPECT_EQ(library->GetColorWay()[1].m_FabricInfoList, fabricsOnce);
    ASSERT_EQ(library->GetColorWay()[1].m_GrainLineInfoList.size(), grainOnce.size());
}

TEST_F(ColorwayFixture, ARecordWithoutColourwaysReadsAsTheDefaultColourway)
{
    // A stored count of 0, and no list at all.
    TSVariantMap empty;
    empty.addKeyVal("listColorway", TSVariantList());
    empty.addKeyVal("uiCurrentCoordinationIndex", 3u);
    for (const TSVariantMap& record : {empty, TSVariantMap()}) {
        AddCopy();
        library->LoadColorWay(record, 1);
        ASSERT_EQ(library->GetColorWayCount(), 1u);
        EXPECT_EQ(library->GetColorWay()[0].GetName(), QString("Colorway A"));
        EXPECT_EQ(library->GetCurrentCoordinationIndex(), 0u);
        // Items with more entries than colourways still answer their first one.
        EXPECT_EQ(first->GetMaterial(Tessaline::MATERIAL_FACE_FRONT), Front(first, 0));
    }
}

TEST_F(ColorwayFixture, StoredColourwaysGiveEveryItemOneEntryEach)
{
    TSVariantMap record;
    library->GetColorWay()[0].SetName("Navy");
    library->GetColorWay().Save(record);
    AddCopy();
    library->GetColorWay()[1].SetName("Sand");
    TSVariantMap two;
    library->GetColorWay().Save(two);

    // Start over from a one-colourway document.
    library->EraseCoordination(1);
    library->GetColorWay().EraseCoordination(1);
    library->SetCurrentCoordination(0, false, false);
    library->LoadColorWay(two, 1);
    ASSERT_EQ(library->GetColorWayCount(), 2u);
    EXPECT_EQ(library->GetColorWay()[1].GetName(), QString("Sand"));
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 1u);
    EXPECT_EQ(first->GetColorwayInfoListSize(), 2u);
    EXPECT_EQ(library->GetLoadedColorWay().size(), 1u);
}

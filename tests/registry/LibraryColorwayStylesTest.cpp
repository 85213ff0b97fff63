#include "registry/FabricDocumentFixture.h"

#include "fabric/ColorWay.h"
#include "fabric/Material2D.h"
#include "scene/UnReHelper.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyle.h"

#include <gtest/gtest.h>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Coordination;
using Tessaline::Material2D;
using Tessaline::TopStitchStyleProperty;

namespace {

constexpr int kKinds = Tessaline::MultiStitchProperty::kSlotCount;

float FrontRed(const Material2D* material)
{
    return material->GetFaceMaterial(Tessaline::MATERIAL_FACE_FRONT)->GetBaseColor().x;
}

void SetFrontRed(Material2D* material, float red)
{
    material->GetFaceMaterial(Tessaline::MATERIAL_FACE_FRONT)
        ->SetBaseColor(vec4(red, 0.0f, 0.0f, 1.0f));
}

class ColorwayStylesFixture : public FabricDocumentFixture {
  protected:
    void SetUp() override
    {
        FabricDocumentFixture::SetUp();
        first = AddStyle("First");
        second = AddStyle("Second");
        library->AddButtonHeadStyle(new Tessaline::ButtonHeadStyle(), false, false, nullptr);
        library->AddButtonHoleStyle(new Tessaline::ButtonHoleStyle(), false, false, nullptr);
        SetFrontRed(first->GetMaterial2D(0, 0), 0.9f);
    }

    TopStitchStyleProperty* AddStyle(const QString& name)
    {
        auto* style = new TopStitchStyleProperty(name);
        library->GetCurrentTopStitchStyleList().InsertElement(style);
        style->MinusRefer();
        return style;
    }

    unsigned int AddCopy()
    {
        Coordination made = Tessaline::Library::CreateCoordination();
        library->AddCoordination(made);
        return library->GetCurrentCoordinationIndex();
    }

    std::size_t HeadStyleCount() const
    {
        Tessaline::ButtonHeadStyleLibrary current(false);
        library->GetCurrentButtonHeadStyleList(current);
        return current.size();
    }

    const Coordination& Colourway(unsigned int index) { return library->GetColorWay()[index]; }

    // Every colourway's topstitch references are the styles' entries of that colourway.
    void ExpectTopStitchReferencesMatch()
    {
        const auto& styles = library->GetCurrentTopStitchStyleList();
        for (unsigned int c = 0; c < library->GetColorWayCount(); ++c) {
            const Coordination& colourway = Colourway(c);
            ASSERT_EQ(colourway.m_TopStitchMaterialList.size(), styles.size() * kKinds);
            ASSERT_EQ(colourway.m_StitchInfoList.size(), styles.size() * kKinds);
            for (std::size_t s = 0; s < styles.size(); ++s) {
                for (int kind = 0; kind < kKinds; ++kind)
                    EXPECT_EQ(colourway.m_TopStitchMaterialList[s * kKinds + kind].get(),
                              styles[s]->GetMaterial2D(kind, c));
            }
        }
    }

    TopStitchStyleProperty* first = nullptr;
    TopStitchStyleProperty* second = nullptr;
};

TEST_F(ColorwayStylesFixture, AddedColourwayGivesEveryStyleACopiedEntryAndUndoTakesItBack)
{
    ASSERT_EQ(AddCopy(), 1u);
    for (TopStitchStyleProperty* style : {first, second}) {
        for (int kind = 0; kind < kKinds; ++kind) {
            const Tessaline::StitchProperty* stitch =
                style->GetMultiStitchProperty()->GetStitchPropertyListItem(kind);
            ASSERT_EQ(stitch->GetMaterial2DCount(), 2u);
            EXPECT_NE(style->GetMaterial2D(kind, 1), style->GetMaterial2D(kind, 0));
        }
    }
    EXPECT_FLOAT_EQ(FrontRed(first->GetMaterial2D(0, 1)), 0.9f);
    ExpectTopStitchReferencesMatch();
    // One list per head style, none of whose entries exist yet; no hole style wears a fabric.
    for (unsigned int c = 0; c < 2; ++c) {
        EXPECT_EQ(Colourway(c).m_ButtonHeadInfoList.size(), HeadStyleCount());
        EXPECT_TRUE(Colourway(c).m_ButtonHoleInfoList.empty());
    }

    TopCommand()->Undo(editor.get());
    EXPECT_EQ(first->GetMultiStitchProperty()->GetStitchPropertyListItem(0)->GetMaterial2DCount(),
              1u);
    TopCommand()->Redo(editor.get());
    EXPECT_EQ(second->GetMultiStitchProperty()->GetStitchPropertyListItem(4)->GetMaterial2DCount(),
              2u);
    ExpectTopStitchReferencesMatch();
}

TEST_F(ColorwayStylesFixture, SwitchingColourwaysRestoresEachStylesMaterial)
{
    AddCopy();
    SetFrontRed(first->GetMaterial2D(0), 0.2f);
    SetFrontRed(second->GetMaterial2D(3), 0.4f);
    ASSERT_TRUE(library->SetCurrentCoordination(0, false, false));
    EXPECT_FLOAT_EQ(FrontRed(first->GetMaterial2D(0)), 0.9f);
    EXPECT_FLOAT_EQ(FrontRed(second->GetMaterial2D(3)), 1.0f);
    ASSERT_TRUE(library->SetCurrentCoordination(1, false, false));
    EXPECT_FLOAT_EQ(FrontRed(first->GetMaterial2D(0)), 0.2f);
    EXPECT_FLOAT_EQ(FrontRed(second->GetMaterial2D(3)), 0.4f);
}

TEST_F(ColorwayStylesFixture, MovedErasedAndReinsertedColourwaysCarryTheStyleEntries)
{
    AddCopy();
    AddCopy();
    Material2D* const entries[3] = {first->GetMaterial2D(2, 0), first->GetMaterial2D(2, 1),
                                    first->GetMaterial2D(2, 2)};
    library->ChangeCoordination(0, 2, false, false);
    EXPECT_EQ(first->GetMaterial2D(2, 0), entries[1]);
    EXPECT_EQ(first->GetMaterial2D(2, 1), entries[2]);
    EXPECT_EQ(first->GetMaterial2D(2, 2), entries[0]);

    library->UpdateColorWay(false);
    Coordination saved = Colourway(1);
    library->EraseCoordination(1);
    EXPECT_EQ(first->GetMultiStitchProperty()->GetStitchPropertyListItem(2)->GetMaterial2DCount(),
              2u);
    EXPECT_EQ(first->GetMaterial2D(2, 1), entries[0]);
    library->InsertCoordination(1, saved);
    EXPECT_EQ(first->GetMaterial2D(2, 1), entries[2]);
    EXPECT_EQ(first->GetMaterial2D(2, 2), entries[0]);
}

TEST_F(ColorwayStylesFixture, UpdateColorWayByTypeRefreshesOnlyTopStitchStyles)
{
    AddCopy();
    AddStyle("Third");
    // The colourways still describe two styles until the references are rebuilt.
    for (Tessaline::ElementType type :
         {Tessaline::ElementType::PuckeringProperty, Tessaline::ElementType::Fabric}) {
        Tessaline::UpdateColorWay(type);
        EXPECT_EQ(Colourway(1).m_TopStitchMaterialList.size(), 2u * kKinds)
            << Tessaline::ToInt(type);
    }
    Tessaline::UpdateColorWay(TopStitchStyleProperty::kElementType);
    ExpectTopStitchReferencesMatch();
    // A second run leaves the same lists.
    const auto before = Colourway(1).m_TopStitchMaterialList;
    Tessaline::UpdateColorWay(TopStitchStyleProperty::kElementType);
    EXPECT_EQ(Colourway(1).m_TopStitchMaterialList, before);
}

TEST_F(ColorwayStylesFixture, StyleListChangesRebuildTheReferences)
{
    AddCopy();
    AddStyle("Third");
    library->DeleteTopstitchStyleList({second}, nullptr);
    ExpectTopStitchReferencesMatch();

    library->AddButtonHeadStyle(new Tessaline::ButtonHeadStyle(), false, false, nullptr);
    EXPECT_EQ(Colourway(1).m_ButtonHeadInfoList.size(), HeadStyleCount());
}

} // namespace

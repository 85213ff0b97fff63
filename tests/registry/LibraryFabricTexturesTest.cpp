#include "registry/FabricDocumentFixture.h"

#include "fabric/FabricLibrary.h"
#include "material/Texture.h"

#include <gtest/gtest.h>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::FabricLibrary;
using Tessaline::MATERIAL_FACE_FRONT;
using Tessaline::Texture;

TEST_F(FabricDocumentFixture, TextureOfSelectedPatternsIsLoadedWithUndo)
{
    const std::shared_ptr<Fabric> a = library->GetFabric(0);
    const std::shared_ptr<Fabric> b = NewFabric("B");
    library->AddFabric(b, false, false);
    Tessaline::Pattern* onA = AddPattern(a);
    Tessaline::Pattern* onB = AddPattern(b);
    AddPattern(a)->Select();
    onB->Select();
    const QString picture = WritePicture("print.png", 10, 10);
    EXPECT_FALSE(
        library->LoadFabricListTexture(onA, WorkFolder() + "notes.txt", MATERIAL_FACE_FRONT));

    ASSERT_TRUE(library->LoadFabricListTexture(onA, picture, MATERIAL_FACE_FRONT));
    ASSERT_NE(a->GetTexture(MATERIAL_FACE_FRONT), nullptr);
    EXPECT_EQ(a->GetTexture(MATERIAL_FACE_FRONT)->GetRealImageFilePath(), picture);
    EXPECT_NE(b->GetTexture(MATERIAL_FACE_FRONT), a->GetTexture(MATERIAL_FACE_FRONT));
    ASSERT_EQ(editor->GetUnReStackSize(), 1);
    EXPECT_EQ(TopCommand()->m_Name, QString("Texture"));

    // Loading the same file again changes nothing but is still a step.
    ASSERT_TRUE(library->LoadFabricListTexture(onA, picture, MATERIAL_FACE_FRONT));
    EXPECT_EQ(editor->GetUnReStackSize(), 2);
    editor->GetUnReFunction(0)->Undo(editor.get());
    EXPECT_EQ(a->GetTexture(MATERIAL_FACE_FRONT), nullptr);
    EXPECT_EQ(b->GetTexture(MATERIAL_FACE_FRONT), nullptr);
    editor->GetUnReFunction(0)->Redo(editor.get());
    EXPECT_EQ(a->GetTexture(MATERIAL_FACE_FRONT)->GetRealImageFilePath(), picture);
}

TEST_F(FabricDocumentFixture, NormalMapSetsAZeroIntensityToTen)
{
    const std::shared_ptr<Fabric> zero = library->GetFabric(0);
    const std::shared_ptr<Fabric> set = NewFabric("Set");
    library->AddFabric(set, false, false);
    Front(set, 0)->SetNormalIntensityInPercentage(35);
    FabricLibrary both;
    both.push_back(zero);
    both.push_back(set);
    const QString map = WritePicture("normal.png", 4, 4);
    ASSERT_TRUE(library->LoadFabricListTexture(map, both, Tessaline::TEXTURE_TYPE_NORMAL_MAP,
                                               MATERIAL_FACE_FRONT, false));
    EXPECT_EQ(Front(zero, 0)->GetNormalIntensityInPercentage(), 10);
    EXPECT_EQ(Front(set, 0)->GetNormalIntensityInPercentage(), 35);
    EXPECT_EQ(Front(zero, 0)->GetTexture(Tessaline::TEXTURE_TYPE_NORMAL_MAP)->GetTextureType(),
              Tessaline::TEXTURE_TYPE_NORMAL_MAP);
    EXPECT_EQ(Front(zero, 0)->GetBaseColorMap(), nullptr);
    EXPECT_EQ(editor->GetUnReStackSize(), 0);

    // Nothing to change, an unreadable file, an artwork the PDF layer refuses: false.
    EXPECT_FALSE(library->LoadFabricListTexture(map, FabricLibrary(), MATERIAL_FACE_FRONT));
    EXPECT_FALSE(
        library->LoadFabricListTexture(WorkFolder() + "gone.png", both, MATERIAL_FACE_FRONT));
    EXPECT_FALSE(library->LoadFabricListTextureForAI(
        map, 1, both, Tessaline::TEXTURE_TYPE_BASE_COLOR, MATERIAL_FACE_FRONT, true));
}

TEST_F(FabricDocumentFixture, DeletedTextureSlotComesBackOnUndo)
{
    const std::shared_ptr<Fabric> fabric = library->GetFabric(0);
    const QString picture = WritePicture("gone-soon.png", 4, 4);
    ASSERT_TRUE(library->LoadFabricListTexture(picture, library->GetFabricLibrary(),
                                               Tessaline::TEXTURE_TYPE_BASE_COLOR,
                                               MATERIAL_FACE_FRONT, false));
    Texture* texture = fabric->GetTexture(MATERIAL_FACE_FRONT);
    ASSERT_NE(texture, nullptr);
    const unsigned int references = fabric->GetMaterial(MATERIAL_FACE_FRONT)->GetReferCount();
    library->DeleteFabricListTexture(library->GetFabricLibrary(),
                                     Tessaline::TEXTURE_TYPE_BASE_COLOR, {MATERIAL_FACE_FRONT});
    EXPECT_EQ(fabric->GetTexture(MATERIAL_FACE_FRONT), nullptr);
    ASSERT_EQ(editor->GetUnReStackSize(), 1);
    TopCommand()->Undo(editor.get());
    EXPECT_EQ(fabric->GetTexture(MATERIAL_FACE_FRONT), texture);
    TopCommand()->Redo(editor.get());
    EXPECT_EQ(fabric->GetTexture(MATERIAL_FACE_FRONT), nullptr);
    // Undo and redo put values into the material; those who hold it still do.
    EXPECT_EQ(fabric->GetMaterial(MATERIAL_FACE_FRONT)->GetReferCount(), references);
}

#include "registry/FabricDocumentFixture.h"

#include "cloth/ClothController.h"
#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "material/Texture.h"
#include "pattern/Pattern.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include <memory>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::FabricLibrary;
using Tessaline::MATERIAL_FACE_FRONT;
using Tessaline::Pattern;

class FabricLibraryFixture : public FabricDocumentFixture {
  protected:
    void TearDown() override
    {
        editor->patternList.clear();
        if (controller)
            controller->GetPatternList().clear();
        patterns.clear();
        FabricDocumentFixture::TearDown();
    }

    // A 10 mm square pattern wearing the fabric; its outline holds its selection.
    Pattern* Wearing(const std::shared_ptr<Fabric>& fabric)
    {
        patterns.push_back(std::make_unique<Pattern>());
        patterns.back()->Shape2D::Create({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true, false,
                                         false);
        patterns.back()->SetFabric(fabric);
        return patterns.back().get();
    }

    std::vector<std::unique_ptr<Pattern>> patterns;
    Tessaline::ClothController* controller = nullptr;
};

TEST_F(FabricLibraryFixture, IndexesInsertionAndErasure)
{
    auto a = NewFabric("A");
    auto b = NewFabric("B");
    FabricLibrary list(true);
    list.InsertFabric(0, a);
    list.InsertFabric(1, b); // at the size: appended
    list.InsertFabric(0, b); // first
    EXPECT_EQ(list.GetIndex(b), 0u);
    EXPECT_EQ(list.GetIndex(a), 1u);
    EXPECT_EQ(list.GetIndex(NewFabric("C")), FabricLibrary::kNotFound);
    list.EraseFabric(0);
    EXPECT_EQ(list.GetIndex(b), 1u);
    list.EraseFabric(FabricLibrary::kNotFound); // past the end: nothing
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(FabricLibraryFixture, FilesBecomeFabricsUpToTheFirstEmptyPath)
{
    auto source = NewFabric("Source");
    source->SetFabricTypeByProperty("Twill");
    const QString fabricFile = WorkFolder() + "a.zfab";
    ASSERT_TRUE(source->SaveFile(fabricFile));
    const QString picture = WritePicture("b.png", 30, 10);
    const QString text = WorkFolder() + "notes.txt";
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    }

    FabricLibrary stopped;
    FabricLibrary::AddElementListFromFileImplement({fabricFile, "", picture}, stopped);
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0]->GetFabricName(), QString("Source"));
    EXPECT_EQ(stopped[0]->GetFabricTypeData(), QString("Twill"));
    EXPECT_EQ(stopped[0]->GetPhysicalPropertyName(), QString("a"));

    FabricLibrary pictures;
    FabricLibrary::AddElementListFromFileImplement({text, picture}, pictures);
    ASSERT_EQ(pictures.size(), 1u);
    const Tessaline::Texture* texture = pictures[0]->GetTexture(MATERIAL_FACE_FRONT);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetRealImageFilePath(), picture);
    // The 30-pixel picture's real size in millimetres at its resolution.
    EXPECT_FLOAT_EQ(Front(pictures[0], 0)->Material::GetTextureSize().x,
                    30.0f * 1000.0f / texture->GetDpiX());
    // Named by the registry's naming of new fabrics.
    EXPECT_TRUE(pictures[0]->GetFabricName().startsWith("FABRIC"))
        << pictures[0]->GetFabricName().toStdString();

    // A fabric file that does not read still gives its fabric, named after the file.
    FabricLibrary broken;
    const QString missing = WorkFolder() + "missing.fab";
    FabricLibrary::AddElementListFromFileImplement({missing}, broken);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]->GetFabricName(), QString("missing"));
}

TEST_F(FabricLibraryFixture, OneFileLoadsIntoEveryFabricOfTheLibrary)
{
    auto source = NewFabric("Source");
    source->SetSvK(777777.0f);
    const QString path = WorkFolder() + "Stiff.zfab";
    ASSERT_TRUE(source->SaveFile(path));
    FabricLibrary list;
    list.push_back(NewFabric("One"));
    list.push_back(NewFabric("Two"));
    EXPECT_TRUE(list.LoadFile(path, false, false, true));
    for (const auto& fabric : list) {
        EXPECT_FLOAT_EQ(fabric->GetSvK(), 777777.0f);
        EXPECT_EQ(fabric->GetPhysicalPropertyName(), QString("Stiff"));
    }
    EXPECT_EQ(list[0]->GetFabricName(), QString("One")); // physics only
    EXPECT_FALSE(list.LoadFile(WorkFolder() + "absent.zfab", false, false, false));
}

TEST_F(FabricLibraryFixture, APictureDroppedOnAFabricBecomesTheFrontTextureOfTheSelection)
{
    const std::shared_ptr<Fabric> fabric = library->GetFabric(0);
    ASSERT_NE(fabric, nullptr);
    const QString picture = WritePicture("drop.png", 12, 12);
    library->GetFabricLibrary().LoadFile(0, picture, false);
    EXPECT_TRUE(fabric->IsSelected());
    const Tessaline::Texture* texture = fabric->GetTexture(MATERIAL_FACE_FRONT);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetRealImageFilePath(), picture);
}

TEST_F(FabricLibraryFixture, HighlightsAndReferencesFollowTheGarment)
{
    auto selected = NewFabric("Selected");
    auto snapping = NewFabric("Snapping");
    auto controllerOnly = NewFabric("Cloth");
    library->AddFabric(selected, false, false);
    library->AddFabric(snapping, false, false);
    library->AddFabric(controllerOnly, false, false);
    Pattern* first = Wearing(selected);
    first->Select();
    Pattern* second = Wearing(snapping);
    second->SetTextureSnapping(true);
    editor->patternList.push_back(first);
    editor->patternList.push_back(second);
    controller = new Tessaline::ClothController();
    library->AddController(controller);
    controller->GetPatternList().push_back(Wearing(controllerOnly));

    snapping->SetUsingPatternSelected(true); // stale: cleared by the update
    FabricLibrary working;                   // a working list still updates the document's
    working.UpdateHighlighted();
    EXPECT_TRUE(selected->IsUsingPatternSelected());
    EXPECT_TRUE(selected->isHighlighted());
    EXPECT_FALSE(snapping->IsUsingPatternSelected());
    EXPECT_TRUE(snapping->GetUsingPatternTextureSnapping());
    EXPECT_FALSE(controllerOnly->IsUsingPatternSelected());
}

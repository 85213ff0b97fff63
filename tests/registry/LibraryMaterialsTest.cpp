#include "registry/FabricDocumentFixture.h"

#include "core/text/StringIO.h"
#include "core/system/ProductInfo.h"
#include "exchange/MtlLoader.h"
#include "gui/MainFrameBase.h"
#include "material/Image.h"
#include "material/ImageFileKind.h"
#include "material/ImageLibrary.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::ImageFileKind;
using Tessaline::Material;
using Tessaline::Texture;

TEST_F(FabricDocumentFixture, TexturesAreRegisteredAndFoundAgainByPath)
{
    const QString path = WritePicture("weave.png", 32, 16);
    Texture* texture = library->CreateTexture(path, QString());
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(library->GetTextureList().size(), 1u);
    EXPECT_EQ(library->GetTexture(0u), texture);
    EXPECT_EQ(library->GetTexture(path), texture);
    EXPECT_EQ(library->GetTexture(path.toUpper()), nullptr); // exact comparison
    // Millimetres at the picture's resolution.
    EXPECT_FLOAT_EQ(texture->GetRealSize().x, 32.0f * 1000.0f / texture->GetDpiX());
    EXPECT_EQ(library->GetCurrentTextureFileInfo().filePath(), path);
    QSettings settings(ProductInfo::GetInstance()->getName(), "Path");
    EXPECT_EQ(settings.value("LastLoadedTextureImageFilePath").toString(), WorkFolder());

    // One picture per file, shared by its textures.
    Texture* again = library->CreateTexture(path, QString());
    EXPECT_EQ(again->GetImage(), texture->GetImage());
    EXPECT_EQ(library->GetImageLibrary().size(), 1u);

    // Deleting gives back the holder's reference; the picture stays while a texture of
    // it is held, and goes with the last one.
    again->PlusRefer();
    texture->PlusRefer();
    library->DeleteTexture(texture);
    ASSERT_EQ(library->GetTextureList().size(), 1u);
    EXPECT_EQ(library->GetTexture(path), again);
    EXPECT_EQ(library->GetImageLibrary().size(), 1u);
    library->DeleteTexture(again);
    EXPECT_TRUE(library->GetTextureList().empty());
    EXPECT_TRUE(library->GetImageLibrary().empty());
    library->DeleteTexture(nullptr);
}

TEST_F(FabricDocumentFixture, FilesThatMakeNoTextureAddNothing)
{
    EXPECT_EQ(library->CreateTexture(WorkFolder() + "missing.png", QString()), nullptr);
    // The PDF layer opens no document.
    const QString artwork = WritePicture("page.pdf", 4, 4);
    EXPECT_EQ(library->CreateTexture(artwork, 1), nullptr);
    EXPECT_TRUE(library->GetTextureList().empty());
    EXPECT_TRUE(library->GetImageLibrary().empty());
    EXPECT_EQ(library->GetCurrentTextureFileInfo().filePath(), QStringLiteral("NULL"));

    // A picture missing at its path is looked for in the folder.
    const QString elsewhere = WritePicture("found.png", 8, 8);
    Texture* found = library->CreateTexture("/nowhere/found.png", WorkFolder());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRealImageFilePath(), elsewhere);
}

TEST_F(FabricDocumentFixture, MaterialsAreRegisteredAndClearedWhenUnreferenced)
{
    auto* plain = new Material();
    auto* other = new Material();
    library->AddMaterial(plain);
    library->AddMaterial(other);
    EXPECT_FALSE(plain->IsSelected());
    EXPECT_TRUE(other->IsSelected());
    Texture* texture = library->CreateTexture(WritePicture("m.png", 2, 2), QString());
    Material* textured = library->CreateMaterial(texture);
    EXPECT_EQ(textured->GetBaseColorMap(), texture);
    EXPECT_EQ(texture->GetReferCount(), 1u);
    ASSERT_EQ(library->GetMaterialList().size(), 3u);

    plain->PlusRefer();
    library->ClearDanglingAllMaterialRelated();
    ASSERT_EQ(library->GetMaterialList().size(), 1u);
    EXPECT_EQ(library->GetMaterialList()[0], plain);
    EXPECT_TRUE(library->GetTextureList().empty()); // its material went first
    plain->MinusRefer();
}

TEST_F(FabricDocumentFixture, TextureWorkingStateAndCounters)
{
    EXPECT_EQ(library->GetTextureSnapshotNumber(), 1);
    EXPECT_EQ(library->GetTextureSnapshotNumber(), 2);
    EXPECT_EQ(library->GetTextureSnapshotNumber(), 3);
    EXPECT_TRUE(library->DoesSaveTexture());
    EXPECT_FALSE(library->IsBakingTexture());
    library->BeginBakingTexture();
    EXPECT_TRUE(library->IsBakingTexture());
    library->EndBakingTexture();
    EXPECT_FALSE(library->IsBakingTexture());
    EXPECT_EQ(library->GetCurrentRefreshTextureType(), 1);
    EXPECT_EQ(library->GetMaxTextureSize(), 0);
    EXPECT_EQ(library->CreateImageForWebcam(640, 480), -1);
    EXPECT_EQ(library->GetImageForWebcam(), nullptr);
    library->UnlinkImageForWebcam();
    library->SetPlayMode(3);
    EXPECT_TRUE(library->IsTextureModeIn2D());
    library->SetPlayMode(1);
    EXPECT_FALSE(library->IsTextureModeIn2D());

    Texture* texture = library->CreateTexture(WritePicture("gl.png", 2, 2), QString());
    texture->GetImage()->SetAIPageNumber(1);
    library->DisposeAllGLTexture2D();
    EXPECT_TRUE(texture->GetImage()->NeedsUpload());
}

TEST(ImageFileKindTest, DocumentPathsStayInsideTheDocumentFolderExceptForPictures)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path() + "/doc";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString outsidePicture = root.path() + "/shared.png";
    QImage(2, 2, QImage::Format_ARGB32).save(outsidePicture, "PNG");
    const QString outsideText = root.path() + "/notes";
    QFile text(outsideText);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("private");
    text.close();

    struct Case {
        QString stored;
        QString expected;
    };
    const Case cases[] = {
        {"weave.png", folder + "/weave.png"},
        {"textures/weave.png", folder + "/textures/weave.png"},
        {"../../etc/passwd", folder + "/passwd"},
        {"textures\\weave.png", folder + "/textures/weave.png"},
        {folder + "/inside.png", folder + "/inside.png"},
        {outsidePicture, outsidePicture},
        {outsideText, folder + "/notes"},
        {"/etc/passwd", folder + "/passwd"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        EXPECT_EQ(ImageFileKind::ResolveDocumentFilePath(c.stored, folder), c.expected);
    }
    EXPECT_EQ(ImageFileKind::ResolveDocumentFilePath("/any/file.png", QString()), "/any/file.png");
}

TEST_F(FabricDocumentFixture, AFabricRecordReadsItsTexturesOnlyFromAllowedFiles)
{
    // A garment unpacked into its folder, naming one picture of its own, one picture
    // elsewhere on the machine and one file that is no picture.
    const QString documentFolder = WorkFolder() + "unpacked/";
    QDir().mkpath(documentFolder);
    QImage(4, 4, QImage::Format_ARGB32).save(documentFolder + "own.png", "PNG");
    const QString elsewhere = WritePicture("shared.png", 6, 6);
    const QString privateFile = WorkFolder() + "private.txt";
    QFile text(privateFile);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("secret");
    text.close();

    const auto recordWith = [](const QString& texturePath) {
        TSVariantMap texture;
        texture.addKeyVal("qsTexturePath", texturePath.toStdString());
        texture.addKeyVal("enTextureType", 0);
        TSVariantList textures;
        textures.appendVal(texture);
        TSVariantMap front;
        front.addKeyVal("listTexture", textures);
        TSVariantList faces;
        faces.appendVal(front);
        TSVariantMap entry;
        entry.addKeyVal("listFaceMaterial", faces);
        TSVariantList entries;
        entries.appendVal(entry);
        TSVariantMap colourways;
        colourways.addKeyVal("listColorwayInfo", entries);
        TSVariantMap fabric;
        Tessaline::WriteString(fabric, "qsFabricName", QStringLiteral("Stored"));
        fabric.addKeyVal("mapColorwayInfo", colourways);
        return fabric;
    };
    const struct {
        QString stored;
        QString loaded;
    } cases[] = {
        {"own.png", documentFolder + "own.png"},
        {elsewhere, elsewhere},
        {privateFile, QString()},
        {"../private.txt", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        Tessaline::Fabric fabric(recordWith(c.stored), documentFolder, 1);
        Texture* texture = fabric.GetTexture(Tessaline::MATERIAL_FACE_FRONT);
        EXPECT_EQ(texture ? texture->GetRealImageFilePath() : QString(), c.loaded);
    }
}

TEST_F(FabricDocumentFixture, MtlMaterialsBecomeMaterialsWithTheirMapTextures)
{
    const QString folder = WorkFolder() + "model/";
    QDir().mkpath(folder);
    QImage(2, 2, QImage::Format_ARGB32).save(folder + "shine.png", "PNG");
    QImage(2, 2, QImage::Format_ARGB32).save(folder + "colour.png", "PNG");
    QFile mtl(folder + "model.mtl");
    ASSERT_TRUE(mtl.open(QIODevice::WriteOnly | QIODevice::Text));
    mtl.write("# exported\n"
              "Kd 0.5 0.5 0.5\n" // before any material: ignored
              "newmtl Shiny Cloth\n"
              "Kd 0.2 1.5 -1\n"
              "Ns 40\n"
              "Tr 0.2\n"
              "map_Ks shine.png\n"
              "newmtl Opaque\n"
              "d 0.5\n"
              "Tr 0.2\n"
              "map_Ka missing.png\n"
              "map_Kd colour.png\n"
              "map_Ks shine.png\n");
    mtl.close();
    Tessaline::MtlLoader loader;
    loader.Load(folder + "model.mtl");
    ASSERT_TRUE(loader.IsLoaded());
    ASSERT_EQ(loader.GetMaterialList().size(), 2u);
    const Tessaline::MtlMaterial& shiny = loader.GetMaterialList()[0];
    EXPECT_EQ(shiny.m_Name, QString("Shiny Cloth"));
    EXPECT_EQ(shiny.m_Material.GetName(), QString("Shiny Cloth"));
    EXPECT_EQ(shiny.m_Folder, folder);
    EXPECT_FLOAT_EQ(shiny.m_Material.GetBaseColor().y, 1.0f);
    EXPECT_FLOAT_EQ(shiny.m_Material.GetBaseColor().z, 0.0f);
    EXPECT_FLOAT_EQ(shiny.m_Material.GetShininess(), 40.0f);
    EXPECT_FLOAT_EQ(shiny.m_Material.GetAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(loader.GetMaterialList()[1].m_Material.GetAlpha(), 0.5f);

    // Only map_Ks: one base colour texture, or one glossiness texture.
    Material* single = library->CreateMaterial(shiny, true);
    ASSERT_EQ(single->GetTextureList().size(), 1u);
    EXPECT_EQ(single->GetTextureList()[0]->GetTextureType(), Tessaline::TEXTURE_TYPE_BASE_COLOR);
    const std::size_t registered = library->GetMaterialList().size();
    Material* face = library->CreateMaterial(shiny, false, true);
    EXPECT_EQ(library->GetMaterialList().size(), registered); // face materials stay out
    ASSERT_EQ(face->GetTextureList().size(), 1u);
    EXPECT_EQ(face->GetTextureList()[0]->GetTextureType(), Tessaline::TEXTURE_TYPE_GLOSSINESS);
    EXPECT_NE(dynamic_cast<Tessaline::FaceMaterial*>(face), nullptr);
    delete face;

    // The first map that makes a texture is the single one; all maps otherwise.
    Material* opaque = library->CreateMaterial(loader.GetMaterialList()[1], true);
    ASSERT_EQ(opaque->GetTextureList().size(), 1u);
    EXPECT_EQ(opaque->GetBaseColorMap()->GetRealImageFilePath(), folder + "colour.png");
    Material* all = library->CreateMaterial(loader.GetMaterialList()[1], false);
    EXPECT_EQ(all->GetTextureList().size(), 2u);
    EXPECT_NE(all->GetTexture(Tessaline::TEXTURE_TYPE_GLOSSINESS), nullptr);
}

TEST_F(FabricDocumentFixture, MtlMapTexturesAreTakenFromBesideTheMtlFile)
{
    const QString folder = WorkFolder() + "beside/";
    const QString other = WorkFolder() + "other/";
    QDir().mkpath(folder);
    QDir().mkpath(other);
    QImage(2, 2, QImage::Format_ARGB32).save(folder + "colour.png", "PNG");
    QImage(4, 4, QImage::Format_ARGB32).save(other + "colour.png", "PNG");
    QImage(4, 4, QImage::Format_ARGB32).save(other + "elsewhere.png", "PNG");
    QFile mtl(folder + "model.mtl");
    ASSERT_TRUE(mtl.open(QIODevice::WriteOnly | QIODevice::Text));
    mtl.write(QString("newmtl Paths\n"
                      "map_Kd -s 1 1 1 ../other/colour.png\n"
                      "map_Ks %1elsewhere.png\n")
                  .arg(other)
                  .toUtf8());
    mtl.close();
    Tessaline::MtlLoader loader;
    loader.Load(folder + "model.mtl");
    ASSERT_TRUE(loader.IsLoaded());
    Material* material = library->CreateMaterial(loader.GetMaterialList()[0], false);
    // The diffuse map is the file beside the MTL file; the absolute path of the specular
    // map names no file there, so it makes no texture.
    ASSERT_EQ(material->GetTextureList().size(), 1u);
    EXPECT_EQ(material->GetBaseColorMap()->GetRealImageFilePath(), folder + "colour.png");
    EXPECT_EQ(material->GetTexture(Tessaline::TEXTURE_TYPE_GLOSSINESS), nullptr);
}

TEST(MtlLoaderTest, AMalformedNumberStopsTheReading)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile mtl(folder.path() + "/broken.mtl");
    ASSERT_TRUE(mtl.open(QIODevice::WriteOnly | QIODevice::Text));
    mtl.write("newmtl First\nKd 1 x 0\nnewmtl Second\n");
    mtl.close();
    Tessaline::MtlLoader loader;
    loader.Load(mtl.fileName());
    EXPECT_FALSE(loader.IsLoaded());
    ASSERT_EQ(loader.GetMaterialList().size(), 1u);
    loader.Load(folder.path() + "/missing.mtl");
    EXPECT_FALSE(loader.IsLoaded());
}

namespace {

// A main frame that counts the material and property notifications.
struct MaterialMainFrame : Tessaline::MainFrameBase {
    int thumbnails = 0;
    int materialPanels = 0;
    int texturePanels = 0;
    int elementPanels = 0;
    std::vector<Tessaline::Element*> propertyElements{};
    void UpdateFabricThumbnail(const std::shared_ptr<Tessaline::Fabric>&) override { ++thumbnails; }
    void RefreshMaterialPropertyWidget() override { ++materialPanels; }
    void RefreshTexturePropertyWidget() override { ++texturePanels; }
    void UpdatePropertyWidget(Tessaline::Element*) override { ++elementPanels; }
    void UpdatePropertyWidgetForElements(const std::vector<Tessaline::Element*>& elements) override
    {
        propertyElements = elements;
    }
};

} // namespace

TEST_F(FabricDocumentFixture, ReloadedPicturesRenewTheFabricsThatShowThem)
{
    MaterialMainFrame frame;
    library->SetMainFrameBase(&frame);
    // The fixture's main frame comes back however the test ends.
    const std::unique_ptr<void, std::function<void(void*)>> restore(
        &frame, [this](void*) { library->SetMainFrameBase(&MainFrame()); });
    const std::shared_ptr<Tessaline::Fabric> fabric = library->GetFabric(0);
    ASSERT_TRUE(library->LoadFabricListTexture(
        WritePicture("reload.png", 2, 2), library->GetFabricLibrary(),
        Tessaline::TEXTURE_TYPE_BASE_COLOR, Tessaline::MATERIAL_FACE_FRONT, false));
    frame.materialPanels = 0;
    std::vector<Tessaline::Image*> none;
    fabric->Select();
    library->RefreshTextures(none);
    EXPECT_EQ(frame.thumbnails, 0);
    EXPECT_TRUE(frame.propertyElements.empty());

    std::vector<Tessaline::Image*> reloaded{
        fabric->GetTexture(Tessaline::MATERIAL_FACE_FRONT)->GetImage()};
    library->RefreshTextures(reloaded);
    EXPECT_EQ(frame.thumbnails, 1);
    EXPECT_EQ(frame.materialPanels, 1);
    ASSERT_EQ(frame.propertyElements.size(), 1u);
    EXPECT_EQ(frame.propertyElements[0], fabric.get());

    library->UpdateForTextureLoad(nullptr);
    EXPECT_EQ(frame.texturePanels, 0);
    library->UpdateForTextureLoad(fabric.get());
    EXPECT_EQ(frame.texturePanels, 1);
    EXPECT_EQ(frame.elementPanels, 2);
}

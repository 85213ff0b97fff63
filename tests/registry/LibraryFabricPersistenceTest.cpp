#include "registry/FabricDocumentFixture.h"

#include "core/text/StringIO.h"
#include "fabric/FabricLibrary.h"
#include "macos/MacBundle.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "support/RepositoryRoot.h"

#include <QtCore/QDir>
#include <QtGui/QPixmap>

#include <gtest/gtest.h>

#include <memory>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::FabricLibrary;

TEST_F(FabricDocumentFixture, SavedFabricListHoldsTheShownWornFabricsAndShapesNameThem)
{
    const std::shared_ptr<Fabric> worn = library->GetFabric(0);
    const std::shared_ptr<Fabric> hidden = NewFabric("Hidden");
    const std::shared_ptr<Fabric> unworn = NewFabric("Unworn");
    library->AddFabric(hidden, false, false);
    library->AddFabric(unworn, false, false);
    Tessaline::Pattern* pattern = AddPattern(worn);
    AddPattern(hidden);
    hidden->Hide();

    TSVariantList list;
    library->SaveFabricList(list);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(library->GetSaveFabricList().size(), 1u);
    EXPECT_EQ(library->GetSaveFabricList()[0], worn);
    TSVariantMap shape;
    pattern->Save(shape);
    int32_t index = -1;
    ASSERT_TRUE(shape.toInt("iFabricIndex", index));
    EXPECT_EQ(index, 0);

    // The clipboard form: fabrics of the selected patterns only.
    TSVariantList selected;
    library->SaveSelectedFabricList(selected);
    EXPECT_EQ(selected.size(), 0u);
    EXPECT_TRUE(library->GetSaveFabricList().empty());
    unworn->SetUsingPatternSelected(true);
    library->SaveSelectedFabricList(selected);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(FabricDocumentFixture, BlockFabricListHoldsTheUsedFabricsOfItsPatterns)
{
    const std::shared_ptr<Fabric> inBlock = library->GetFabric(0);
    const std::shared_ptr<Fabric> outside = NewFabric("Outside");
    library->AddFabric(outside, false, false);
    Tessaline::PatternList block(false);
    block.push_back(AddPattern(inBlock));
    AddPattern(outside);
    EXPECT_FALSE(block.IsFabricReferred(nullptr));
    TSVariantList list;
    library->SaveFabricList_PB(block, list);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(library->GetSaveFabricList().size(), 1u);
    EXPECT_EQ(library->GetSaveFabricList()[0], inBlock);
    inBlock->Hide();
    TSVariantList none;
    library->SaveFabricList_PB(block, none);
    EXPECT_EQ(none.size(), 0u);
}

TEST_F(FabricDocumentFixture, FabricListRoundTripKeepsNamesColoursAndTextures)
{
    const QString picture = WritePicture("twill.png", 16, 8);
    const std::shared_ptr<Fabric> first = library->GetFabric(0);
    first->SetName("Twill");
    Front(first, 0)->SetBaseColor(vec4(0.1f, 0.2f, 0.3f, 1.0f));
    ASSERT_TRUE(library->LoadFabricListTexture(picture, library->GetFabricLibrary(),
                                               Tessaline::TEXTURE_TYPE_BASE_COLOR,
                                               Tessaline::MATERIAL_FACE_FRONT, false));
    const std::shared_ptr<Fabric> second = NewFabric("Satin");
    library->AddFabric(second, false, false);
    second->GetColorwayInfo(0)
        ->GetMaterial2D()
        ->CreateFaceMaterial(Tessaline::MATERIAL_FACE_BACK)
        ->SetBaseColor(vec4(0.9f, 0.8f, 0.7f, 1.0f));
    AddPattern(first);
    AddPattern(second);
    TSVariantList list;
    library->SaveFabricList(list);
    ASSERT_EQ(list.size(), 2u);

    FabricLibrary loaded;
    unsigned int countBefore = 77;
    library->LoadFabricList(list, WorkFolder() + "garment.zpac", 1, loaded, countBefore, false);
    EXPECT_EQ(countBefore, 77u); // not written without append
    ASSERT_EQ(library->GetFabricListSize(), 2u);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(library->GetFabric(0), loaded[0]);
    EXPECT_EQ(library->GetCurrentFabric(), loaded[1]);
    EXPECT_EQ(loaded[0]->GetName(), QString("Twill"));
    EXPECT_FLOAT_EQ(Front(loaded[0], 0)->GetBaseColor().z, 0.3f);
    Tessaline::Texture* texture = loaded[0]->GetTexture(Tessaline::MATERIAL_FACE_FRONT);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetRealImageFilePath(), picture);
    const Tessaline::FaceMaterial* back =
        loaded[1]->GetRealFaceMaterial(Tessaline::MATERIAL_FACE_BACK);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->GetBaseColor().x, 0.9f);
    EXPECT_EQ(loaded[1]->GetRealFaceMaterial(Tessaline::MATERIAL_FACE_SIDE), nullptr);

    // Appending follows the fabrics there; entries that are no maps are skipped.
    TSVariantList withNoise = list;
    withNoise.appendVal(TSVariant(3));
    FabricLibrary appended;
    library->AddFabric(NewFabric("Third"), false, false);
    library->LoadFabricList(withNoise, WorkFolder() + "garment.zpac", 1, appended, countBefore,
                            true);
    EXPECT_EQ(countBefore, 3u);
    EXPECT_EQ(appended.size(), 2u);
    EXPECT_EQ(library->GetFabricListSize(), 5u);
}

TEST_F(FabricDocumentFixture, AFabricRecordWithoutColourwayEntriesReadsAsOneDefaultEntry)
{
    TSVariantMap bare;
    Tessaline::WriteString(bare, "qsFabricName", QStringLiteral("Bare"));
    TSVariantMap emptyList = bare;
    TSVariantMap colourways;
    colourways.addKeyVal("listColorwayInfo", TSVariantList());
    emptyList.addKeyVal("mapColorwayInfo", colourways);
    for (const TSVariantMap& record : {bare, emptyList}) {
        Fabric fabric(record, WorkFolder(), 1);
        EXPECT_EQ(fabric.GetName(), QString("Bare"));
        ASSERT_EQ(fabric.GetColorwayInfoListSize(), 1u);
        EXPECT_NE(fabric.GetMaterial(Tessaline::MATERIAL_FACE_FRONT), nullptr);
        // Lookups beyond the entries never read past them.
        EXPECT_EQ(fabric.GetColorwayInfo(1), nullptr);
        EXPECT_EQ(fabric.GetMaterial(5, Tessaline::MATERIAL_FACE_FRONT), nullptr);
    }
}

class FabricThumbnailFixture : public FabricDocumentFixture {
  protected:
    void SetUp() override
    {
        FabricDocumentFixture::SetUp();
        setMacAppBundlePath(WorkFolder() + "Qor.app");
        const QString folder = WorkFolder() + "Qor.app/Contents/Resources/Preset/DefaultImage/";
        ASSERT_TRUE(QDir().mkpath(folder));
        // Base (blue 40, green 100, red 200); the cover is opaque in the first column only.
        QImage base(8, 4, QImage::Format_ARGB32);
        base.fill(QColor(200, 100, 40));
        QImage cover(8, 4, QImage::Format_ARGB32);
        cover.fill(Qt::transparent);
        for (int y = 0; y < 4; ++y)
            cover.setPixelColor(0, y, QColor(1, 2, 3, 255));
        ASSERT_TRUE(base.save(folder + "fab_base.png", "PNG"));
        ASSERT_TRUE(cover.save(folder + "fab_cover.png", "PNG"));
    }

    void TearDown() override
    {
        setMacAppBundlePath(QString());
        FabricDocumentFixture::TearDown();
    }
};

TEST_F(FabricThumbnailFixture, SwatchTintsTheBaseWhereTheCoverIsTransparent)
{
    std::unique_ptr<QPixmap> swatch(
        library->CreateFabricThumbnailImage(QString(), vec3(1.0f, 0.0f, 0.0f), false));
    ASSERT_NE(swatch, nullptr);
    const QImage image = swatch->toImage();
    EXPECT_EQ(image.size(), QSize(8, 4));
    EXPECT_EQ(image.pixelColor(3, 2), QColor(200, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(1, 2, 3));

    // A tint above 1 saturates; a texture multiplies in.
    const QString texture = WritePicture("half.png", 2, 2, QColor(255, 128, 255));
    swatch.reset(library->CreateFabricThumbnailImage(texture, vec3(2.0f, 1.0f, 0.5f), false));
    ASSERT_NE(swatch, nullptr);
    const QColor tinted = swatch->toImage().pixelColor(5, 1);
    EXPECT_EQ(tinted.red(), 255);
    EXPECT_EQ(tinted.green(), 50); // (128 * 100) / 255 = 50, times 255, / 255
    EXPECT_EQ(tinted.blue(), 19);  // 127 * 40 / 255 = 19
    swatch.reset(library->CreateFabricThumbnailImage(WorkFolder() + "missing.png",
                                                     vec3(1.0f, 1.0f, 1.0f), false));
    EXPECT_EQ(swatch, nullptr);
}

TEST_F(FabricThumbnailFixture, InformationThumbnailKeepsTheAspectAtFiveHundredPixels)
{
    const QString wide = WritePicture("wide.png", 1000, 400, QColor(100, 100, 100));
    const QString tall = WritePicture("tall.png", 400, 1000);
    std::unique_ptr<QPixmap> info(
        library->CreateFabricInfoThumbnailImage(wide, vec3(1.0f, 0.5f, 0.0f), false));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size(), QSize(500, 200));
    EXPECT_EQ(info->toImage().pixelColor(10, 10), QColor(100, 49, 0));
    info.reset(library->CreateFabricInfoThumbnailImage(tall, vec3(1.0f, 1.0f, 1.0f), true));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size(), QSize(200, 500));
    info.reset(library->CreateFabricInfoThumbnailImage(QString(), vec3(1.0f, 1.0f, 1.0f), false));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isNull());
}

TEST_F(FabricDocumentFixture, SwatchNeedsItsPresetPictures)
{
    setMacAppBundlePath(WorkFolder() + "Empty.app");
    EXPECT_EQ(library->CreateFabricThumbnailImage(QString(), vec3(1.0f, 1.0f, 1.0f), false),
              nullptr);
    // The shipped pictures make a swatch.
    const QString resources = QorTestSupport::FindResourcesFolder();
    ASSERT_FALSE(resources.isEmpty());
    const QString bundle = WorkFolder() + "Shipped.app/Contents/Resources/Preset/";
    ASSERT_TRUE(QDir().mkpath(bundle + "DefaultImage"));
    for (const char* name : {"fab_base.png", "fab_cover.png"})
        ASSERT_TRUE(QFile::copy(resources + "Preset/DefaultImage/" + name,
                                bundle + "DefaultImage/" + name));
    setMacAppBundlePath(WorkFolder() + "Shipped.app");
    std::unique_ptr<QPixmap> swatch(
        library->CreateFabricThumbnailImage(QString(), vec3(1.0f, 1.0f, 1.0f), false));
    EXPECT_NE(swatch, nullptr);
    setMacAppBundlePath(QString());
}

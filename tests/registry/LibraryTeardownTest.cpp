#include "FabricDocumentFixture.h"

#include "macos/MacBundle.h"
#include "support/RepositoryRoot.h"

#include "cloth/ClothController.h"
#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "material/Material.h"
#include "material/Texture.h"
#include "registry/UIDElement.h"
#include "render/MatShape.h"
#include "render/Shape.h"
#include "scene/Controller.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHoleStyle.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>

using QorTestSupport::FabricDocumentFixture;
using QorTestSupport::RegistrySandbox;
using Tessaline::Element;
using Tessaline::Library;

namespace {

bool IsElementAlive(unsigned int id)
{
    return Tessaline::UIDElement::GetInstance()->GetElement(id) != nullptr;
}

// An item of the garment that, when the teardown deletes it, notes which of the elements
// it points to are still alive.
template <typename Base> struct Watching : Base {
    std::vector<unsigned int> watched;
    std::vector<unsigned int>* gone = nullptr;
    ~Watching() override
    {
        for (unsigned int id : watched) {
            if (!IsElementAlive(id))
                gone->push_back(id);
        }
    }
};

QString WriteTeardownPicture(const QString& path)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::gray);
    image.save(path, "PNG");
    return path;
}

// A main frame that counts the renewals of the button style lists.
struct RenewCountingMainFrame : Tessaline::MainFrameBase {
    int headRenewals = 0;
    int holeRenewals = 0;
    void RenewButtonHeadStyleListWidget() override { ++headRenewals; }
    void RenewButtonHoleStyleListWidget() override { ++holeRenewals; }
};

// A whole document: patterns wearing fabrics, a sewing, button styles of both kinds, a
// topstitch style, materials with a texture, material and render shapes, a camera and a
// garment controller; the garment's items watch what they point to. The document holds
// one reference on what it made until LetGo, as owners do.
struct FullDocument {
    explicit FullDocument(Library* library, std::vector<unsigned int>* gone)
    {
        library->CreateDefaultLibrary();
        auto fabric = std::make_shared<Tessaline::Fabric>(QString(), true, false, false, false);
        library->AddFabric(fabric, false, false);

        auto* head = new Tessaline::ButtonHeadStyle();
        auto* hole = new Tessaline::ButtonHoleStyle();
        Hold(head);
        Hold(hole);
        library->AddButtonHeadStyle(head, false, false, nullptr);
        library->AddButtonHoleStyle(hole, false, false, nullptr);
        library->SetCurrentButtonHeadStyle(head, false);
        library->SetCurrentButtonHoleStyle(hole, false);

        auto* topStitch = new Tessaline::TopStitchStyleProperty(QStringLiteral("Topstitch"));
        Hold(topStitch);
        library->GetTopStitchStyleContainerLibrary()->push_back(topStitch);
        library->GetCurrentTopStitchStyleList().push_back(topStitch);

        Tessaline::Texture* texture = library->CreateTexture(
            WriteTeardownPicture(QDir::tempPath() + "/qor_teardown.png"), QString());
        Tessaline::Material* material = library->CreateMaterial(texture);
        Hold(material);
        auto* matShape = new Tessaline::MatShape;
        library->GetMatShapeList().push_back(matShape);
        auto* shape = new Tessaline::Shape;
        Hold(shape);
        library->GetShapeList().push_back(shape);
        library->GetCameraList().push_back(new Tessaline::Camera);

        const std::vector<unsigned int> held = {head->m_ID,     hole->m_ID,    topStitch->m_ID,
                                                material->m_ID, texture->m_ID, matShape->m_ID,
                                                shape->m_ID,    fabric->m_ID};
        for (int i = 0; i < 2; ++i) {
            auto* pattern = new Watching<Tessaline::Pattern>;
            pattern->watched = held;
            pattern->gone = gone;
            pattern->SetFabric(fabric);
            Hold(pattern);
            library->AddPattern(pattern);
            patterns.push_back(pattern);
        }
        auto* sewing = new Watching<Tessaline::SeamLinePairGroup>;
        sewing->watched = held;
        sewing->gone = gone;
        Hold(sewing);
        library->AddSeamLinePairGroup(sewing);

        auto* garment = new Watching<Tessaline::ClothController>;
        garment->watched = held;
        for (Tessaline::Pattern* pattern : patterns)
            garment->watched.push_back(pattern->m_ID);
        garment->gone = gone;
        garment->GetPatternList() = patterns;
        library->AddController(garment);
    }

    void Hold(Element* element)
    {
        element->PlusRefer();
        held.push_back(element);
    }
    void LetGo()
    {
        for (Element* element : held)
            element->MinusRefer();
        held.clear();
    }

    std::vector<Tessaline::Pattern*> patterns;
    std::vector<Element*> held;
};

} // namespace

TEST(LibraryTeardownTest, TheGarmentGoesBeforeEverythingItPointsTo)
{
    std::vector<unsigned int> gone;
    {
        RegistrySandbox sandbox;
        ASSERT_TRUE(sandbox.IsValid());
        sandbox.library->SetShowMessageBox(false);
        FullDocument document(sandbox.library, &gone);
        document.LetGo();
        Library::DestroyInstance();
    }
    EXPECT_TRUE(gone.empty()) << gone.size() << " elements were deleted before their users";
}

TEST(LibraryTeardownTest, DefaultItemsRenewTheButtonStyleLists)
{
    RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.IsValid());
    // A bundle whose resources folder is the repository's, with the default button styles.
    const QString bundle = sandbox.WorkFolder() + "Qor.app";
    ASSERT_TRUE(QDir().mkpath(bundle + "/Contents"));
    ASSERT_TRUE(QFile::link(QorTestSupport::FindResourcesFolder(), bundle + "/Contents/Resources"));
    setMacAppBundlePath(bundle);
    RenewCountingMainFrame mainFrame;
    sandbox.library->SetMainFrameBase(&mainFrame);
    sandbox.library->SetShowMessageBox(false);
    sandbox.library->CreateDefaultLibrary();
    setMacAppBundlePath(QString());
    // Each default style renews its list once made; the default document renews both once
    // more when all its items are there.
    ASSERT_EQ(sandbox.library->GetButtonHeadStyleLibrary().size(), 1u);
    ASSERT_EQ(sandbox.library->GetButtonHoleStyleLibrary().size(), 1u);
    EXPECT_EQ(mainFrame.headRenewals, 2);
    EXPECT_EQ(mainFrame.holeRenewals, 2);
    // The colourways refer to the default fabric's entry.
    ASSERT_EQ(sandbox.library->GetColorWayCount(), 1u);
    EXPECT_EQ(sandbox.library->GetColorWay()[0].m_FabricInfoList.size(), 1u);
}

TEST(LibraryTeardownTest, EveryCurrentFileRecordStartsAsNull)
{
    RegistrySandbox sandbox(false);
    Library* library = sandbox.library;
    for (const Tessaline::TSFileInfo* record :
         {&library->GetCurrentProjectFileInfo(), &library->GetCurrentGarmentFileInfo(),
          &library->GetCurrentAvatarFileInfo(), &library->GetCurrentAvatarSizeFileInfo(),
          &library->GetCurrentPoseFileInfo(), &library->GetCurrentMeasureFileInfo(),
          &library->GetCurrentTapeFileInfo(), &library->GetCurrentAnimationFileInfo(),
          &library->GetCurrentPanFileInfo(), &library->GetCurrentArrangementFileInfo(),
          &library->GetCurrentTextureFileInfo()}) {
        EXPECT_EQ(record->fileName(), QStringLiteral("NULL"));
        EXPECT_FALSE(record->exists());
    }
}

TEST_F(FabricDocumentFixture, ClearDanglingSweepsEveryListOfTheRegistry)
{
    // One unreferenced element in each list, and one referenced beside it.
    std::vector<unsigned int> unreferenced, referenced;
    const auto add = [&](Element* element, bool keep) {
        if (keep)
            element->PlusRefer();
        (keep ? referenced : unreferenced).push_back(element->m_ID);
    };
    for (bool keep : {false, true}) {
        auto* controller = new Tessaline::Controller;
        add(controller, keep);
        library->AddController(controller);
        auto* pattern = new Tessaline::Pattern;
        add(pattern, keep);
        library->AddPattern(pattern);
        auto* sewing = new Tessaline::SeamLinePairGroup;
        add(sewing, keep);
        library->AddSeamLinePairGroup(sewing);
        auto* head = new Tessaline::ButtonHeadStyle;
        add(head, keep);
        library->AddButtonHeadStyle(head, false, false, nullptr);
        auto* hole = new Tessaline::ButtonHoleStyle;
        add(hole, keep);
        library->AddButtonHoleStyle(hole, false, false, nullptr);
        auto* matShape = new Tessaline::MatShape;
        add(matShape, keep);
        library->GetMatShapeList().push_back(matShape);
        auto* shape = new Tessaline::Shape;
        add(shape, keep);
        library->GetShapeList().push_back(shape);
        auto* material = new Tessaline::Material;
        add(material, keep);
        library->AddMaterial(material);
        Tessaline::Texture* texture = library->CreateTexture(
            WritePicture(QString("texture%1.png").arg(keep), 2, 2), QString());
        ASSERT_NE(texture, nullptr);
        add(texture, keep);
        auto* image = new Tessaline::Image;
        add(image, keep);
        library->GetImageLibrary().push_back(image);
        auto* camera = new Tessaline::Camera;
        add(camera, keep);
        library->GetCameraList().push_back(camera);
        auto* topStitch = new Tessaline::TopStitchStyleProperty(QString("Topstitch %1").arg(keep));
        add(topStitch, keep);
        library->GetTopStitchStyleContainerLibrary()->push_back(topStitch);
        library->GetCurrentTopStitchStyleList().push_back(topStitch);
    }
    // The textures' pictures are held by their textures; only the unreferenced image counts.
    library->ClearDangling();
    for (unsigned int id : unreferenced)
        EXPECT_FALSE(IsElementAlive(id)) << "element " << id;
    for (unsigned int id : referenced)
        EXPECT_TRUE(IsElementAlive(id)) << "element " << id;
    // The lists that only point to the swept elements let go of them too.
    for (Tessaline::TopStitchStyleProperty* style : library->GetCurrentTopStitchStyleList())
        EXPECT_TRUE(IsElementAlive(style->m_ID));
    Tessaline::ButtonHeadStyleLibrary heads(false);
    library->GetCurrentButtonHeadStyleList(heads);
    for (Tessaline::ButtonHeadStyle* style : heads)
        EXPECT_TRUE(IsElementAlive(style->m_ID));
    // Let the registry delete the rest with its lists.
    for (unsigned int id : referenced)
        Tessaline::UIDElement::GetInstance()->GetElement(id)->MinusRefer();
}

TEST_F(FabricDocumentFixture, ReleasingTheCurrentButtonStyleForgetsItEverywhere)
{
    Tessaline::ButtonHeadStyleLibrary before(false);
    library->GetCurrentButtonHeadStyleList(before);
    auto* head = new Tessaline::ButtonHeadStyle;
    head->PlusRefer();
    library->AddButtonHeadStyle(head, false, false, nullptr);
    library->SetCurrentButtonHeadStyle(head, false);
    const unsigned int id = head->m_ID;
    library->UnlinkButtonHeadStyle(head);
    EXPECT_FALSE(IsElementAlive(id));
    EXPECT_EQ(library->GetCurrentButtonHeadStyle(), nullptr);
    Tessaline::ButtonHeadStyleLibrary current(false);
    library->GetCurrentButtonHeadStyleList(current);
    EXPECT_EQ(current.size(), before.size());
    for (Tessaline::ButtonHeadStyle* style : current)
        EXPECT_TRUE(IsElementAlive(style->m_ID));
}

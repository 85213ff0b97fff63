// The copy buffer and the system clipboard: Copy fills the buffer with independent copies
// of the selected patterns (with the sewings and sublayers among them) or of inner shapes
// of patterns not copied whole; Copy to the clipboard writes the selection under the
// product's format, which the reader ignores when this process wrote it or when it cannot
// be read, and loads for the ghost when another process wrote it.
#include "TeeGarment.h"

#include "core/files/TemporaryFolder.h"
#include "core/system/ProductInfo.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/Fabric.h"
#include "fabric/Material2D.h"
#include "material/FaceMaterial.h"
#include "material/PrintTexture.h"
#include "material/PrintTextureList.h"
#include "material/Texture.h"
#include "mathsim/TSVariantList.h"
#include "sewingstyle/ThickParametricLine.h"
#include "mathsim/TSVariantMap.h"
#include "scene/SymmetryPairVector.h"
#include "support/DialogDriver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

class CopyBufferTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void SetUp() override
    {
        TeeEditorFixture::SetUp();
        tee->front.SetName(QStringLiteral("Front"));
        tee->back.SetName(QStringLiteral("Back"));
        library->ClearSelection();
    }
    void TearDown() override
    {
        editor->ClearCopiedData();
        editor->subLayerList.clear();
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        TeeEditorFixture::TearDown();
    }

    // The clipboard entry as written, read back.
    TSVariantMap ClipboardRecord()
    {
        TSVariantMap root;
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        if (!mime)
            return root;
        const QByteArray bytes = mime->data(PatternEditor::GetClipBoardCopyFormat());
        root.readFromMemory(bytes.constData(), std::size_t(bytes.size()));
        return root;
    }

    static void PutOnClipboard(const QString& format, const QByteArray& bytes)
    {
        auto* mime = new QMimeData();
        mime->setData(format, bytes);
        QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    }

    static QByteArray Bytes(const TSVariantMap& root)
    {
        std::vector<char> bytes;
        root.writeToMemory(bytes);
        return QByteArray(bytes.data(), int(bytes.size()));
    }
};

TEST_F(CopyBufferTest, WholePatternsAreCopiedWithTheSewingsAndSublayersAmongThem)
{
    editor->subLayerList.emplace_back(unsigned(tee->front.GetID().toInt()),
                                      unsigned(tee->back.GetID().toInt()), false);
    tee->front.Select();
    tee->back.Select();
    editor->Copy(false);

    PatternList& copies = editor->GetCopiedPatternList();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(editor->GetCopiedPatternMap().at(&tee->front), copies[0]);
    EXPECT_EQ(editor->GetCopiedPatternMap().at(&tee->back), copies[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        Pattern* source = editor->patternList[i];
        EXPECT_NE(copies[i], source);
        EXPECT_EQ(copies[i]->GetName(), source->GetName());
        EXPECT_EQ(copies[i]->GetCopiedShape2D(), source);
        EXPECT_EQ(copies[i]->GetInnerShapeList().size(), source->GetInnerShapeList().size());
    }
    // Both side seams now join the two copies, never the garment's patterns.
    SeamLinePairGroupList& sewings = editor->GetCopiedSeamLinePairGroupList();
    ASSERT_EQ(sewings.size(), 2u);
    for (SeamLinePairGroup* sewing : sewings) {
        EXPECT_EQ(sewing->operator[](0)[0]->GetPattern(), copies[0]);
        EXPECT_EQ(sewing->operator[](1)[0]->GetPattern(), copies[1]);
    }
    ASSERT_EQ(editor->GetCopiedSubLayerList().size(), 1u);
    EXPECT_EQ(editor->GetCopiedSubLayerList()[0].GetMainPattern(), copies[0]);
    EXPECT_EQ(editor->GetCopiedSubLayerList()[0].GetSubPattern(), copies[1]);
    EXPECT_FALSE(editor->GetCopiedSubLayerList()[0].GetDirection());
    EXPECT_TRUE(editor->IsCopiedPatternList());
    EXPECT_TRUE(editor->IsCopiedPatternExistInPatternEditor());
    EXPECT_FALSE(editor->IsCopiedSymmetricPatternList());
    // The garment keeps its own two sewings.
    EXPECT_EQ(editor->seamLinePairGroupList.size(), 2u);
    // A source that left the garment makes the buffer stale.
    editor->patternList.pop_back();
    EXPECT_FALSE(editor->IsCopiedPatternExistInPatternEditor());
    editor->patternList.push_back(&tee->back);

    // One pattern alone: no sewing and no sublayer leads to a pattern left behind.
    library->ClearSelection();
    tee->front.Select();
    editor->Copy(false);
    EXPECT_EQ(editor->GetCopiedPatternList().size(), 1u);
    EXPECT_TRUE(editor->GetCopiedSeamLinePairGroupList().empty());
    EXPECT_TRUE(editor->GetCopiedSubLayerList().empty());

    // Nothing selected: the previous content is gone.
    library->ClearSelection();
    editor->Copy(false);
    EXPECT_FALSE(editor->IsCopiedPatternList());
    EXPECT_TRUE(editor->GetCopiedPatternMap().empty());
}

TEST_F(CopyBufferTest, ASymmetricCloneOfTheBufferSewingsMirrorsTheGarmentSewings)
{
    tee->front.Select();
    tee->back.Select();
    editor->Copy(false);
    PatternList& copies = editor->GetCopiedPatternList();
    SeamLinePairGroupList& buffered = editor->GetCopiedSeamLinePairGroupList();
    ASSERT_EQ(buffered.size(), 2u);
    for (bool symmetric : {false, true}) {
        editor->SetSymmetricPaste(symmetric);
        SeamLinePairGroupList clones(true);
        editor->TransferSeamLinePairGroupList(copies, buffered, copies, clones);
        ASSERT_EQ(clones.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(clones[i]->GetSymmetry(),
                      symmetric ? editor->seamLinePairGroupList[i] : nullptr)
                << symmetric;
            SymmetryPairVector removed;
            clones[i]->UnlinkSymmetry(removed);
        }
    }
    editor->SetSymmetricPaste(false);
}

TEST_F(CopyBufferTest, InnerShapesAreCopiedOnlyFromPatternsNotCopiedWhole)
{
    tee->back.ForceSelect();
    tee->yoke->ForceSelect();
    editor->Copy(false);
    EXPECT_EQ(editor->GetCopiedPatternList().size(), 1u);
    EXPECT_FALSE(editor->IsCopiedInnerShapeList());

    library->ClearSelection();
    tee->yoke->ForceSelect();
    editor->Copy(false);
    EXPECT_FALSE(editor->IsCopiedPatternList());
    ASSERT_EQ(editor->GetCopiedShapeList().size(), 1u);
    Shape2D* copy = editor->GetCopiedShapeList()[0];
    EXPECT_EQ(copy->GetParentPattern(), nullptr);
    // In world coordinates: the back lies 1000 to the right.
    const vec2 start = copy->GetLtoW() * copy->GetPointList()[0]->GetPosition();
    EXPECT_NEAR(start.x, 1002.0f, 1e-3f);
    EXPECT_NEAR(start.y, 452.0f, 1e-3f);
    // An open line is placed by its middle.
    const vec2 centre = editor->GetCenterPositionToCopiedShape();
    EXPECT_NEAR(centre.x, 1250.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 452.0f, 1e-3f);
}

TEST_F(CopyBufferTest, SewingsAmongEachPatternsCopiedShapesGoToTheCopiesOfThoseShapes)
{
    // A second line on the back, sewn to the yoke; the pocket sewn to the label; the pocket
    // also sewn to the front's hem, which is not copied.
    auto* facing = new Shape2D({{2, 430}, {498, 430}}, nullptr, false, false, false);
    tee->back.AddInnerShape(facing);
    tee->back.UpdateLengthParam(true);
    std::vector<std::unique_ptr<SeamLinePairGroup>> sewings;
    const auto sew = [&](Shape2D* a, Shape2D* b) {
        sewings.push_back(std::make_unique<SeamLinePairGroup>());
        auto* first = new ThickParametricLine();
        first->Create(a, a->GetLineList()[0], a->GetLineList()[0], 0.0f, 1.0f, true);
        auto* second = new ThickParametricLine();
        second->Create(b, b->GetLineList()[0], b->GetLineList()[0], 0.0f, 1.0f, true);
        sewings.back()->AddThickParamLine(first, 0, false);
        sewings.back()->AddThickParamLine(second, 1, false);
        editor->seamLinePairGroupList.push_back(sewings.back().get());
    };
    sew(tee->pocket, tee->label);
    sew(tee->yoke, facing);
    sew(tee->pocket, &tee->front);

    for (Shape2D* shape : {tee->pocket, tee->label, tee->yoke, facing})
        shape->ForceSelect();
    editor->Copy(false);
    Shape2DList& copies = editor->GetCopiedShapeList();
    ASSERT_EQ(copies.size(), 4u);
    SeamLinePairGroupList& copied = editor->GetCopiedSeamLinePairGroupList();
    ASSERT_EQ(copied.size(), 2u);
    // In the order of the patterns and of their inner shapes: pocket, label, yoke, facing.
    EXPECT_EQ(copied[0]->operator[](0)[0]->GetShape2D(), copies[0]);
    EXPECT_EQ(copied[0]->operator[](1)[0]->GetShape2D(), copies[1]);
    EXPECT_EQ(copied[1]->operator[](0)[0]->GetShape2D(), copies[2]);
    EXPECT_EQ(copied[1]->operator[](1)[0]->GetShape2D(), copies[3]);
    for (SeamLinePairGroup* sewing : copied)
        EXPECT_NE(sewing->GetCopySource(), nullptr);
    EXPECT_FALSE(editor->IsCopiedPatternList());

    editor->ClearCopiedData();
    editor->seamLinePairGroupList.resize(2);
}

TEST_F(CopyBufferTest, TheClipboardCarriesTheSelectionAndOurOwnEntryIsIgnored)
{
    editor->subLayerList.emplace_back(unsigned(tee->front.GetID().toInt()),
                                      unsigned(tee->back.GetID().toInt()), true);
    tee->front.Select();
    editor->Copy(true);

    const TSVariantMap root = ClipboardRecord();
    uint32_t pid = 0;
    ASSERT_TRUE(root.toUInt("uiPID", pid));
    EXPECT_EQ(pid, ProductInfo::GetInstance()->getPID());
    uint32_t version = 0;
    EXPECT_TRUE(root.toUInt("uiVersion", version));
    EXPECT_EQ(version, 1000u);
    bool innerOnly = true;
    EXPECT_TRUE(root.toBool("bOnlyInnerShapeOrPrintTexture", innerOnly));
    EXPECT_FALSE(innerOnly);
    TSVariantMap data, patternEditor, patterns;
    ASSERT_TRUE(root.toMap("mapData", data));
    EXPECT_FALSE(data.isValid("mapClothController"));
    ASSERT_TRUE(data.toMap("mapPatternEditor", patternEditor));
    EXPECT_TRUE(patternEditor.toMap("mapPatternList", patterns));
    EXPECT_FALSE(patterns.empty());
    // The sublayer leads to the back, which was not copied.
    TSVariantList subLayers;
    ASSERT_TRUE(patternEditor.toList("listSubLayer", subLayers));
    EXPECT_EQ(subLayers.size(), 0u);

    // Read back by the process that wrote it: the buffer stays as Copy left it.
    Pattern* bufferCopy = editor->GetCopiedPatternList()[0];
    editor->ReadClipBoardCopyDataForGhost();
    ASSERT_EQ(editor->GetCopiedPatternList().size(), 1u);
    EXPECT_EQ(editor->GetCopiedPatternList()[0], bufferCopy);
    EXPECT_FALSE(editor->IsGhostFromOthersData());
}

TEST_F(CopyBufferTest, AnotherProcessesEntryReplacesTheBufferByItsPatterns)
{
    editor->subLayerList.emplace_back(unsigned(tee->front.GetID().toInt()),
                                      unsigned(tee->back.GetID().toInt()), true);
    tee->front.Select();
    tee->back.Select();
    editor->Copy(true);
    TSVariantMap root = ClipboardRecord();
    ASSERT_FALSE(root.empty());
    // The sublayer between the two copied patterns goes with them, by element index.
    TSVariantMap data, patternEditor, subLayer;
    TSVariantList subLayers;
    ASSERT_TRUE(root.toMap("mapData", data));
    ASSERT_TRUE(data.toMap("mapPatternEditor", patternEditor));
    ASSERT_TRUE(patternEditor.toList("listSubLayer", subLayers));
    ASSERT_EQ(subLayers.size(), 1u);
    ASSERT_TRUE(subLayers[0].toMap(subLayer));
    uint32_t main = 99, sub = 99;
    EXPECT_TRUE(subLayer.toUInt("uiMainPatternSelfIndex", main));
    EXPECT_TRUE(subLayer.toUInt("uiSubPatternSelfIndex", sub));
    EXPECT_EQ(main, tee->front.GetIndex());
    EXPECT_EQ(sub, tee->back.GetIndex());
    root.addKeyVal("uiPID", uint32_t(ProductInfo::GetInstance()->getPID() + 1));
    PutOnClipboard(PatternEditor::GetClipBoardCopyFormat(), Bytes(root));

    library->ClearSelection();
    tee->front.Select();
    editor->Copy(false);
    ASSERT_EQ(editor->GetCopiedPatternList().size(), 1u);
    editor->ReadClipBoardCopyDataForGhost();
    EXPECT_TRUE(editor->IsGhostFromOthersData());
    EXPECT_EQ(editor->GetCopiedPatternList().size(), 2u);
    EXPECT_TRUE(editor->GetCopiedSeamLinePairGroupList().empty());
    EXPECT_TRUE(editor->GetCopiedPatternMap().empty());
}

TEST_F(CopyBufferTest, ForeignOrUnreadableEntriesLeaveTheBufferAlone)
{
    tee->front.Select();
    editor->Copy(true);
    TSVariantMap written = ClipboardRecord();
    TSVariantMap withoutPid;
    for (const TSVariantMap::Entry& entry : written)
        if (entry.key != "uiPID")
            withoutPid.addKeyVal(entry.key, entry.value);
    TSVariantMap textPid = withoutPid;
    textPid.addKeyVal("uiPID", "4242");
    TSVariantMap otherProcess = written;
    otherProcess.addKeyVal("uiPID", uint32_t(ProductInfo::GetInstance()->getPID() + 1));
    const QByteArray whole = Bytes(written);

    const struct {
        const char* what;
        QString format;
        QByteArray bytes;
        bool message;
    } cases[] = {
        // Another product's entry is under its own format name: not ours to read.
        {"another product", QString::number(ProductInfo::GetInstance()->getID() + 1) + "_copy",
         Bytes(otherProcess), false},
        {"empty entry", PatternEditor::GetClipBoardCopyFormat(), QByteArray(), false},
        {"no uiPID", PatternEditor::GetClipBoardCopyFormat(), Bytes(withoutPid), true},
        {"uiPID of another kind", PatternEditor::GetClipBoardCopyFormat(), Bytes(textPid), true},
        {"cut short", PatternEditor::GetClipBoardCopyFormat(), whole.left(whole.size() / 2), true},
        {"not a record", PatternEditor::GetClipBoardCopyFormat(), QByteArray("garbage bytes"),
         true},
    };
    Pattern* bufferCopy = editor->GetCopiedPatternList()[0];
    library->SetShowMessageBox(true);
    for (const auto& c : cases) {
        PutOnClipboard(c.format, c.bytes);
        QorTestSupport::DialogDriver driver("OK");
        editor->ReadClipBoardCopyDataForGhost();
        EXPECT_EQ(driver.SeenDialogs().size(), c.message ? 1u : 0u) << c.what;
        ASSERT_EQ(editor->GetCopiedPatternList().size(), 1u) << c.what;
        EXPECT_EQ(editor->GetCopiedPatternList()[0], bufferCopy) << c.what;
        EXPECT_FALSE(editor->IsGhostFromOthersData()) << c.what;
    }
}

TEST_F(CopyBufferTest, WithoutACopyFolderTheClipboardStaysEmptyAndTheBufferIsFilled)
{
    PutOnClipboard(PatternEditor::GetClipBoardCopyFormat(), QByteArray("earlier entry"));
    // A file where the copy folder belongs.
    const QString folder = GetCopyTmpPath();
    ASSERT_FALSE(folder.isEmpty());
    ClearCopyTmp();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.chopped(1)).absolutePath()));
    QFile blocker(folder.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    tee->front.Select();
    library->SetShowMessageBox(true);
    {
        QorTestSupport::DialogDriver driver("OK");
        editor->Copy(true);
        ASSERT_EQ(driver.SeenDialogs().size(), 1u);
        EXPECT_EQ(driver.SeenDialogs()[0].message,
                  QString("Failed to copy to the temporary folder. Access denied."));
    }
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    EXPECT_TRUE(!mime || !mime->hasFormat(PatternEditor::GetClipBoardCopyFormat()));
    EXPECT_EQ(editor->GetCopiedPatternList().size(), 1u);
    QFile::remove(folder.chopped(1));
}

TEST_F(CopyBufferTest, ThePicturesOfTheCopiedPatternsGoToTheCopyFolderByFileName)
{
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const auto picturedFabric = [&](const QString& name) {
        const QString path = pictures.filePath(name);
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        EXPECT_TRUE(image.save(path, "PNG"));
        auto fabric = std::make_shared<Fabric>(QString(), false, false, false, false);
        Texture* texture = library->CreateTexture(path, QString());
        EXPECT_NE(texture, nullptr);
        fabric->GetColorwayInfo(0)
            ->GetMaterial2D()
            ->GetFaceMaterial(MATERIAL_FACE_FRONT)
            ->SetBaseColorMap(texture);
        return fabric;
    };
    tee->front.SetFabric(picturedFabric("front.png"));
    tee->back.SetFabric(picturedFabric("back.png"));

    tee->front.Select();
    editor->Copy(true);
    const QString folder = GetCopyTmpPath();
    EXPECT_TRUE(QFileInfo::exists(folder + "front.png"));
    EXPECT_FALSE(QFileInfo::exists(folder + "back.png"));
    EXPECT_EQ(int(QFileInfo(folder).permissions() & 0x7077), 0x7000);
}

TEST_F(CopyBufferTest, GraphicsAreCopiedInWorldPlaceWithTheirRepeatBeside)
{
    auto* graphic = new PrintTexture();
    graphic->Shape2D::Create({{50, 100}, {150, 100}, {150, 150}, {50, 150}}, {0, 0, 0, 0}, nullptr,
                             true, false, false);
    tee->back.AddPrintTexture(graphic);
    graphic->SetParentPattern(&tee->back);
    graphic->SetRepeatType(2);
    graphic->ReflectShapeModification(true, false);

    // Without its pattern: copied unrepeated, the repeat kept beside and on the source.
    graphic->ForceSelect();
    editor->Copy(true);
    PrintTextureList& copies = editor->GetCopiedPrintTextureList();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FALSE(editor->IsCopiedPatternList());
    EXPECT_TRUE(editor->IsCopiedPrintTextureList());
    EXPECT_EQ(editor->GetCopiedRepeatTypeList(), std::vector<int32_t>{2});
    EXPECT_EQ(copies[0]->GetRepeatType(), 0);
    EXPECT_EQ(graphic->GetRepeatType(), 2);
    EXPECT_EQ(copies[0]->GetParentPattern(), &tee->back);
    EXPECT_EQ(copies[0]->GetCopiedShape2D(), graphic);
    const vec2 corner = copies[0]->GetLtoW() * copies[0]->GetPointList()[0]->GetPosition();
    EXPECT_NEAR(corner.x, 1050.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 100.0f, 1e-3f);
    const vec2 centre = editor->GetCenterPositionToCopiedShape();
    EXPECT_NEAR(centre.x, 1100.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 125.0f, 1e-3f);
    // The clipboard says that the copy needs the pattern it lies on.
    bool needsPattern = false;
    EXPECT_TRUE(ClipboardRecord().toBool("bOnlyInnerShapeOrPrintTexture", needsPattern));
    EXPECT_TRUE(needsPattern);

    // With its pattern selected as well the graphic keeps its repeat.
    tee->back.ForceSelect();
    editor->Copy(false);
    ASSERT_EQ(editor->GetCopiedPrintTextureList().size(), 1u);
    EXPECT_EQ(editor->GetCopiedPrintTextureList()[0]->GetRepeatType(), 2);
    EXPECT_EQ(editor->GetCopiedRepeatTypeList(), std::vector<int32_t>{2});
}

} // namespace

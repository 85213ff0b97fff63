// The copy buffer and the system clipboard: Copy fills the buffer with independent copies
// of the selected patterns (with the sewings and sublayers among them) or of inner shapes
// of patterns not copied whole; Copy to the clipboard writes the selection under the
// product's format, which the reader ignores when this process wrote it or when it cannot
// be read, and loads for the ghost when another process wrote it.
#include "TeeGarment.h"

#include "core/system/ProductInfo.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "support/DialogDriver.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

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
    tee->front.Select();
    tee->back.Select();
    editor->Copy(true);
    TSVariantMap root = ClipboardRecord();
    ASSERT_FALSE(root.empty());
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

} // namespace

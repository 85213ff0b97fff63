#include "editor/PatternEditor.h"

#include "annotation/SubLayer.h"
#include "core/files/PathText.h"
#include "core/files/TemporaryFolder.h"
#include "core/system/MessageBox.h"
#include "core/system/ProductInfo.h"
#include "material/Image.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <set>
#include <vector>

namespace Tessaline {

namespace {

constexpr char kClipboardFormatSuffix[] = "_copy";
constexpr uint32_t kClipboardFormatVersion = 1000;
const char* const kUnreadableClipboardText = QT_TRANSLATE_NOOP(
    "Tessaline", "The copied garment data on the clipboard cannot be read. It is ignored.");

// The garment's patterns that a copy writes as whole patterns: selected whole, and not
// curved (button heads among them), piping, zipper-teeth or binding patterns.
PatternList SelectedWholePatterns(const PatternList& patterns)
{
    PatternList selected(false);
    for (Pattern* pattern : patterns) {
        if (pattern && !pattern->IsCurvedPattern() && !pattern->IsPipingPattern() &&
            !pattern->IsZipperTeethPattern() && !pattern->IsBindingPattern() &&
            pattern->IsSelectedAllPointLine(true))
            selected.push_back(pattern);
    }
    return selected;
}

bool Contains(const PatternList& patterns, const Pattern* pattern)
{
    return pattern && std::find(patterns.begin(), patterns.end(), pattern) != patterns.end();
}

} // namespace

QString PatternEditor::GetClipBoardCopyFormat()
{
    return QString::number(ProductInfo::GetInstance()->getID()) +
           QLatin1String(kClipboardFormatSuffix);
}

void PatternEditor::SaveSelectedPatternToMap(TSVariantMap& map)
{
    UpdateIndex();
    PatternList selected = SelectedWholePatterns(patternList);

    TSVariantMap patterns;
    selected.SavePac(patterns, true);
    map.addKeyVal("mapPatternList", patterns);

    SeamLinePairGroupList sewings(false);
    GetSeamLinePairGroupListIn(selected, sewings);
    TSVariantMap sewingRecord;
    sewings.SavePac(sewingRecord);
    map.addKeyVal("mapSeamLinePairGroup", sewingRecord);

    TSVariantList subLayers;
    for (const SubLayer& subLayer : subLayerList) {
        if (subLayer.GetMainPattern() == subLayer.GetSubPattern() ||
            !Contains(selected, subLayer.GetMainPattern()) ||
            !Contains(selected, subLayer.GetSubPattern()))
            continue;
        TSVariantMap record;
        subLayer.Save(record);
        subLayers.appendVal(record);
    }
    map.addKeyVal("listSubLayer", subLayers);
}

void PatternEditor::CopyToClipBoard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    ClearCopyTmp();
    if (!CreateCopyTmp())
        return;

    TSVariantMap root;
    root.addKeyVal("uiPID", uint32_t(ProductInfo::GetInstance()->getPID()));
    root.addKeyVal("uiVersion", kClipboardFormatVersion);
    // Inner shapes, and graphics copied without patterns, need the patterns they lie on;
    // the buffer holds no buttons here.
    root.addKeyVal("bOnlyInnerShapeOrPrintTexture",
                   !m_CopiedShapeList.empty() ||
                       (!m_CopiedPrintTextureList.empty() && m_CopiedPatternList.empty()));
    root.addKeyVal("bButton", false);
    root.addKeyVal("bOnlyButton", false);

    Library* library = Library::GetInstance();
    TSVariantMap data;
    TSVariantList fabrics;
    library->SaveSelectedFabricList(fabrics);
    data.addKeyVal("listFabric", fabrics);
    TSVariantList topStitchStyles;
    library->SaveSelectedTopStitchStylePropertyList(topStitchStyles);
    data.addKeyVal("listTopStitchStyleProperty", topStitchStyles);
    TSVariantList puckeringStyles;
    library->SaveSelectedPuckeringPropertyList(puckeringStyles);
    data.addKeyVal("listPuckeringProperty", puckeringStyles);
    TSVariantMap editorRecord;
    SaveSelectedPatternToMap(editorRecord);
    data.addKeyVal("mapPatternEditor", editorRecord);
    // The garment controller writes nothing of its own into the copy.
    if (library->GetClothController())
        data.addKeyVal("mapClothController", TSVariantMap());
    root.addKeyVal("mapData", data);

    std::vector<char> bytes;
    if (root.writeToMemory(bytes) && !bytes.empty()) {
        auto* mime = new QMimeData();
        mime->setData(GetClipBoardCopyFormat(), QByteArray(bytes.data(), int(bytes.size())));
        clipboard->setMimeData(mime, QClipboard::Clipboard);
    }

    // The pictures the copied patterns use, under their bare file names; a file that cannot
    // be copied is left out.
    std::set<Image*> images;
    library->GetSelectedClothImageSet(images);
    std::set<QString> paths;
    for (const Image* image : images) {
        if (image && !image->GetBitmapFilePath().isEmpty())
            paths.insert(image->GetBitmapFilePath());
    }
    const QString folder = GetCopyTmpPath();
    for (const QString& path : paths)
        QFile::copy(path, folder + GetOnlyFileName(path));
}

void PatternEditor::ReadClipBoardCopyDataForGhost()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime)
        return;
    const QByteArray bytes = mime->data(GetClipBoardCopyFormat());
    if (bytes.isEmpty())
        return;
    // Another program may have put anything there: the reader is bounded by the bytes, and
    // an entry that does not read or names no process is only reported.
    TSVariantMap root;
    uint32_t pid = 0;
    if (!root.readFromMemory(bytes.constData(), std::size_t(bytes.size())) ||
        !root.toUInt("uiPID", pid)) {
        ShowMessageBox(QCoreApplication::translate("Tessaline", kUnreadableClipboardText),
                       QSize(-1, -1));
        return;
    }
    if (pid == ProductInfo::GetInstance()->getPID())
        return;

    ClearCopiedData();
    m_bGhostFromOthersData = true;
    TSVariantMap data;
    TSVariantMap editorRecord;
    TSVariantMap patterns;
    if (root.toMap("mapData", data) && data.toMap("mapPatternEditor", editorRecord) &&
        editorRecord.toMap("mapPatternList", patterns))
        m_CopiedPatternList.LoadCopiedPacForGhost(patterns);
}

} // namespace Tessaline

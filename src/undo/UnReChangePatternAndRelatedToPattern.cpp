#include "undo/UnReChangePatternAndRelatedToPattern.h"

#include "core/system/Assertion.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ParametricLine.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"
#include "shape/UndoShapePointLine.h"
#include "pattern/UndoPatternAndShape.h"

#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kSnapshotCommandFile = "undo/UnReChangePatternAndRelatedToPattern.cpp";

// The host of the editor, when it has one.
MainFrameBase* EditorMainFrame(Editor2D* editor)
{
    return editor ? editor->GetMainFrame() : nullptr;
}

// Exchanges the registry's list with the stored one through a copy.
template <typename List, typename Getter, typename Setter>
void ExchangeThroughCopy(List& stored, Getter get, Setter set)
{
    List current(false);
    get(current);
    set(stored);
    stored = current;
}

// Exchanges the entries only: the registry's list keeps its container library.
template <typename List> void ExchangeEntries(List& stored, List& current)
{
    const std::vector<typename List::value_type> held(current.begin(), current.end());
    current.assign(stored.begin(), stored.end());
    stored.assign(held.begin(), held.end());
}

// Frees the items that only the state after the change has. The command's list copies
// are borrowed (the caller put the items into its own container), so they go through a
// container that holds them directly and therefore owns them.
void FreeAddedItems(const ClothItems& added)
{
    ClothItems owner;
    owner.patternList.assign(added.patternList.begin(), added.patternList.end());
    owner.seamLinePairGroupList.assign(added.seamLinePairGroupList.begin(),
                                       added.seamLinePairGroupList.end());
    owner.pipingList = added.pipingList;
    owner.zipperList = added.zipperList;
    owner.bindingList = added.bindingList;
    owner.bastingList = added.bastingList;
    owner.tackLinePairList = added.tackLinePairList;
    owner.buttonArbiterList = added.buttonArbiterList;
    owner.cutLineShapeList.assign(added.cutLineShapeList.begin(), added.cutLineShapeList.end());
    owner.garmentMeasureList = added.garmentMeasureList;
    owner.trimObjectList = added.trimObjectList;
    owner.FreeMemory();
}

// Marks every pattern of the list, and the shapes both sides of every sewing run on.
void MarkItems(const ClothItems& items)
{
    for (Pattern* pattern : items.patternList) {
        if (pattern)
            pattern->SetSafeModifMode(6, true);
    }
    for (SeamLinePairGroup* sewing : items.seamLinePairGroupList) {
        if (!sewing)
            continue;
        for (unsigned side = 0; side < 2; ++side) {
            ParametricLineGroup& lines = (*sewing)[side];
            for (unsigned i = 0; i < lines.Size(); ++i) {
                ParametricLine* line = lines[i];
                if (line && line->GetShape2D())
                    line->GetShape2D()->SetSafeModifMode(6, true);
            }
        }
    }
}

} // namespace

UnReChangePatternAndRelatedToPattern::UnReChangePatternAndRelatedToPattern(
    Editor2D* editor, const QString& name, const std::vector<UndoPatternAndShape*>& patternRecords,
    const std::vector<UndoShapePointLine*>& shapeRecords, HierarchyDeposit* undoDeposit,
    HierarchyDeposit* redoDeposit, const std::vector<SelectedElement>& selectionBefore,
    const std::vector<SelectedElement>& selectionAfter, ClothItems garment, ClothItems added,
    ClothItems& removed, const FabricLibrary& fabrics, const FabricLibrary& addedFabrics,
    const TopStitchStylePropertyLibrary& topStitchStyles,
    const TopStitchStylePropertyLibrary& addedTopStitchStyles,
    const PuckeringPropertyLibrary& puckeringStyles,
    const PuckeringPropertyLibrary& addedPuckeringStyles,
    const ButtonHeadStyleLibrary& buttonHeadStyles,
    const ButtonHeadStyleLibrary& addedButtonHeadStyles,
    const ButtonHoleStyleLibrary& buttonHoleStyles,
    const ButtonHoleStyleLibrary& addedButtonHoleStyles,
    const std::vector<ParametricLineForUndo>& parametricLines, const Shape2DList& disposalShapes,
    const PrintTextureList& disposalPrintTextures, const SymmetryPairVector& linkedPairs,
    const SymmetryPairVector& unlinkedPairs)
    : UnReFunctionCloth(editor, name), m_PatternRecords(patternRecords),
      m_ShapeRecords(shapeRecords), m_pUndoDeposit(undoDeposit), m_pRedoDeposit(redoDeposit),
      m_SelectionBefore(selectionBefore), m_SelectionAfter(selectionAfter), m_Garment(garment),
      m_Added(added), m_Removed(removed), m_Fabrics(fabrics), m_AddedFabrics(addedFabrics),
      m_TopStitchStyles(topStitchStyles), m_AddedTopStitchStyles(addedTopStitchStyles),
      m_PuckeringStyles(puckeringStyles), m_AddedPuckeringStyles(addedPuckeringStyles),
      m_ButtonHeadStyles(buttonHeadStyles), m_AddedButtonHeadStyles(addedButtonHeadStyles),
      m_ButtonHoleStyles(buttonHoleStyles), m_AddedButtonHoleStyles(addedButtonHoleStyles),
      m_ParametricLines(parametricLines), m_LinkedPairs(linkedPairs), m_UnlinkedPairs(unlinkedPairs)
{
    m_DisposalShapes = disposalShapes;
    m_DisposalPrintTextures = disposalPrintTextures;
    if (MainFrameBase* mainFrame = EditorMainFrame(editor)) {
        mainFrame->RenewScenegraph(
            m_SelectionAfter.empty() ? nullptr : m_SelectionAfter.front().GetElement());
        for (UndoShapePointLine* record : m_ShapeRecords) {
            if (record)
                mainFrame->UpdateScenegraph(record->GetShape2D());
        }
    }
    for (const std::shared_ptr<Fabric>& fabric : m_AddedFabrics) {
        if (fabric)
            fabric->UpdateThumbnailImage();
    }
    for (TopStitchStyleProperty* style : m_AddedTopStitchStyles)
        style->PlusRefer();
    for (PuckeringProperty* style : m_AddedPuckeringStyles)
        style->PlusRefer();
    for (ButtonHeadStyle* style : m_AddedButtonHeadStyles)
        style->PlusRefer();
    for (ButtonHoleStyle* style : m_AddedButtonHoleStyles)
        style->PlusRefer();
    RenewHostLists(editor, false);
}

UnReChangePatternAndRelatedToPattern::~UnReChangePatternAndRelatedToPattern()
{
    tsAssert(m_pUndoDeposit && m_pRedoDeposit, kSnapshotCommandFile, __LINE__);
    delete m_pUndoDeposit;
    delete m_pRedoDeposit;
    for (UndoPatternAndShape* record : m_PatternRecords)
        delete record;
    for (UndoShapePointLine* record : m_ShapeRecords)
        delete record;
    if (Library::HasInstance()) {
        Library* library = Library::GetInstance();
        for (ButtonHeadStyle* style : m_AddedButtonHeadStyles)
            library->UnlinkButtonHeadStyle(style);
        for (ButtonHoleStyle* style : m_AddedButtonHoleStyles)
            library->UnlinkButtonHoleStyle(style);
        for (TopStitchStyleProperty* style : m_AddedTopStitchStyles)
            library->UnlinkTopStitchStyleProperty(style);
        for (PuckeringProperty* style : m_AddedPuckeringStyles)
            library->UnlinkPuckeringStyle(style);
    }
    // While undone, what the change created lives nowhere but here.
    if (!m_bDone) {
        FreeAddedItems(m_Added);
        m_Added.Clear(false);
        m_DisposalShapes.DeleteAll(true);
        m_DisposalPrintTextures.DeleteAll(true);
    }
}

void UnReChangePatternAndRelatedToPattern::Undo(Editor2D* editor)
{
    if (m_pUndoDeposit)
        m_pUndoDeposit->Restore();
    Execute(editor, true);
    m_bDone = false;
}

void UnReChangePatternAndRelatedToPattern::Redo(Editor2D* editor)
{
    if (m_pRedoDeposit)
        m_pRedoDeposit->Restore();
    Execute(editor, false);
    m_bDone = true;
}

void UnReChangePatternAndRelatedToPattern::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangePatternAndRelatedToPattern::ClearClothLinks(bool undo)
{
    ClothController* current =
        Library::HasInstance() ? Library::GetInstance()->GetClothController() : nullptr;
    for (Pattern* pattern : m_Added.patternList) {
        if (!pattern)
            continue;
        if (undo)
            pattern->InitializeMeshingData();
        else if (pattern->GetClothController() != current)
            pattern->ConnectToCloth(nullptr);
    }
    for (Pattern* pattern : m_Removed.patternList) {
        if (pattern && pattern->GetClothController() != current)
            pattern->ConnectToCloth(nullptr);
    }
}

void UnReChangePatternAndRelatedToPattern::SwapRegistryLists()
{
    if (!Library::HasInstance())
        return;
    Library* library = Library::GetInstance();
    ExchangeThroughCopy(
        m_Fabrics, [library](FabricLibrary& out) { library->GetCurrentFabricList(out); },
        [library](const FabricLibrary& in) { library->SetCurrentFabricList(in); });
    ExchangeEntries(m_TopStitchStyles, library->GetCurrentTopStitchStyleList());
    ExchangeEntries(m_PuckeringStyles, library->GetCurrentPuckeringStyleList());
    ExchangeThroughCopy(
        m_ButtonHeadStyles,
        [library](ButtonHeadStyleLibrary& out) { library->GetCurrentButtonHeadStyleList(out); },
        [library](ButtonHeadStyleLibrary& in) { library->SetCurrentButtonHeadStyleList(in); });
    ExchangeThroughCopy(
        m_ButtonHoleStyles,
        [library](ButtonHoleStyleLibrary& out) { library->GetCurrentButtonHoleStyleList(out); },
        [library](ButtonHoleStyleLibrary& in) { library->SetCurrentButtonHoleStyleList(in); });
}

void UnReChangePatternAndRelatedToPattern::Execute(Editor2D* editor, bool undo)
{
    ClearClothLinks(undo);
    if (undo) {
        SymmetryPairVector dropped;
        m_LinkedPairs.Unlink(dropped);
    } else {
        m_LinkedPairs.Link();
    }
    if (editor)
        m_Garment.Swap(*editor);
    SwapRegistryLists();
    for (UndoPatternAndShape* record : m_PatternRecords) {
        if (record)
            record->Swap();
    }
    // Each stored placement is applied, and the placement just left takes its place.
    for (ParametricLineForUndo& stored : m_ParametricLines) {
        ParametricLineForUndo current(stored.GetParametricLine());
        stored.Update();
        stored = current;
    }
    for (UndoShapePointLine* record : m_ShapeRecords) {
        if (record)
            SwapShapePointLine(record);
    }
    if (undo) {
        m_UnlinkedPairs.Link();
    } else {
        SymmetryPairVector dropped;
        m_UnlinkedPairs.Unlink(dropped);
    }
    if (!m_ParametricLines.empty()) {
        for (SeamLinePairGroup* sewing : m_Garment.seamLinePairGroupList) {
            if (!sewing)
                continue;
            sewing->UpdateSeamLineStitch(true, true);
            sewing->UpdateSeamLinePuckering(true, true);
        }
    }
    if (editor && Library::HasInstance()) {
        if (PatternEditor* patternEditor = Library::GetInstance()->GetPatternEditor()) {
            const QStringList& names = patternEditor->patternList.GetSizeNameList();
            std::vector<QString> sizes(names.begin(), names.end());
            editor->SetSizeComboBox(sizes);
        }
    }
    RestoreSelection(editor, undo);
    RenewHostLists(editor, true);
}

void UnReChangePatternAndRelatedToPattern::RestoreSelection(Editor2D* editor, bool undo)
{
    if (!Library::HasInstance())
        return;
    Library::GetInstance()->ClearSelection();
    std::vector<SelectedElement>& selection = undo ? m_SelectionBefore : m_SelectionAfter;
    for (SelectedElement& entry : selection)
        entry.Select();
    if (!editor)
        return;
    editor->UpdateSelectionChangedElementListOn3D();
    if (MainFrameBase* mainFrame = EditorMainFrame(editor))
        mainFrame->RenewScenegraph(selection.empty() ? nullptr : selection.front().GetElement());
}

void UnReChangePatternAndRelatedToPattern::RenewHostLists(Editor2D* editor, bool renewAll)
{
    if (!Library::HasInstance())
        return;
    Library* library = Library::GetInstance();
    MainFrameBase* mainFrame = EditorMainFrame(editor);
    if (mainFrame && !renewAll) {
        if (!m_AddedFabrics.empty())
            mainFrame->RenewFabricListWidget(true);
        if (!m_AddedButtonHeadStyles.empty())
            mainFrame->RenewButtonHeadStyleListWidget();
        if (!m_AddedButtonHoleStyles.empty())
            mainFrame->RenewButtonHoleStyleListWidget();
        if (!m_AddedTopStitchStyles.empty())
            mainFrame->RenewTopStitchStyleListWidget();
        if (!m_AddedPuckeringStyles.empty())
            mainFrame->RenewPuckeringStyleListWidget();
    }
    library->UpdateColorWay(false);
    if (MainFrameBase* libraryFrame = library->GetMainFrameBase())
        libraryFrame->RenewDialogColorwayList(true);
    if (mainFrame && renewAll) {
        mainFrame->RenewFabricListWidget(true);
        mainFrame->RenewListWidget(ElementType::TopStitchStyleProperty);
        mainFrame->RenewListWidget(ElementType::PuckeringProperty);
        mainFrame->RenewButtonHeadStyleListWidget();
        mainFrame->RenewButtonHoleStyleListWidget();
    }
}

ModificationMode UnReChangePatternAndRelatedToPattern::UpdateModifMode()
{
    MarkItems(m_Added);
    MarkItems(m_Removed);
    for (UndoPatternAndShape* record : m_PatternRecords) {
        if (record && record->GetPattern())
            record->GetPattern()->SetSafeModifMode(6, true);
    }
    for (UndoShapePointLine* record : m_ShapeRecords) {
        if (record && record->GetShape2D())
            record->GetShape2D()->SetSafeModifMode(6, true);
    }
    return GetModifMode();
}

void UnReChangePatternAndRelatedToPattern::SwapShapePointLine(UndoShapePointLine* record)
{
    record->Swap();
    for (size_t i = 0; i < record->GetChildRecordCount(); ++i)
        record->GetChildRecord(i)->Swap();
}

} // namespace Tessaline

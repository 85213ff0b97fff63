#include "editor/PatternEditor.h"

#include "editor/SnapshotLibraries.h"

#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "gui/View2DBase.h"
#include "pattern/Pattern.h"
#include "pattern/UndoPatternAndShape.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/Shape2DList.h"
#include "shape/UndoShapePointLine.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "tool/PatternWindowAction.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/Binding.h"
#include "trim/ButtonHoleStyle.h"
#include "trim/Piping.h"
#include "undo/UnReChangeInstance.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"
#include "undo/UnReChangeSymmetry.h"
#include "undo/UnReDeleteThickParametricLine.h"

#include <QtCore/QObject>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

namespace Tessaline {

namespace {

// The modes whose tool takes the Delete key itself (besides the tack modes).
constexpr PATTERN_EDIT_MODE kToolDeleteModes[] = {
    PLEATS_FOLD,      PLEATS_SEWING,     TRIM_BUTTON_LOCK_2D,       TRIM_EDIT_BUTTON_2D,
    SLASH_AND_SPREAD, EDIT_ROUND_CORNER, EDIT_OUTER_SEAM_ALLOWANCE, EDIT_NOTCH,
    FOLD_DART,        MIRROR_LINE};

// The ghost point kind of a curve control point.
constexpr int kGhostControlPointKind = 3;

// The modes in which deleting ends by starting the operation over.
bool IsTextureDeleteMode(PATTERN_EDIT_MODE mode)
{
    return mode == EDIT_TEXTURE || mode == EDIT_GRAINLINE || mode == TRANSFORM_PRINT_TEXTURE;
}

bool IsSewingMode(PATTERN_EDIT_MODE mode)
{
    return mode == SEGMENT_SEWING || mode == ONE_TO_N_SEGMENT_SEWING || mode == FREE_SEWING ||
           mode == ONE_TO_N_FREE_SEWING;
}

bool IsToolDeleteMode(PATTERN_EDIT_MODE mode)
{
    return std::find(std::begin(kToolDeleteModes), std::end(kToolDeleteModes), mode) !=
               std::end(kToolDeleteModes) ||
           Editor2D::IsCurrentModeTack(mode);
}

} // namespace

void PatternEditor::Delete()
{
    InitializeForSymmetricEdit();

    if (IsLassoSelecting()) {
        DeleteLastGhostPositions();
        DeleteLastGhostTypes();
        if (GetGhostPositions().empty())
            SetLassoSelecting(false);
        return;
    }

    if (IsTrimObjectSelected()) {
        DeleteSelectedTrimObject();
        return;
    }

    if (IsOnlyBindingSelected()) {
        DeleteSelectedBinding();
        return;
    }

    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (mode == SET_SUBLAYER || IsToolDeleteMode(mode)) {
        if (PatternWindowAction* tool = m_pView2D ? m_pView2D->GetCurrentAction() : nullptr)
            tool->OnDelete();
        return;
    }

    std::vector<SelectedElement> selectionBefore;
    Library::GetInstance()->GetSelectedElementList(selectionBefore);
    ClothItems garmentBefore(*this);
    if (RequestDeletionOfSelectedLibraryEntries(selectionBefore))
        return;

    if (IsCreatePolyMode() && !GetGhostPositions().empty()) {
        DeleteLastPlacedGhostPoint();
        return;
    }

    if (IsSewingMode(mode)) {
        if (IsSewingUnderConstruction(mode))
            CancelOneStepSewing(mode);
        else
            DeleteSelectedSeamLinePairGroup(nullptr, true);
        return;
    }
    if (mode == EDIT_SEAM_TAPING && DeleteSelectedSeamTaping()) {
        StartOverOperation();
        return;
    }
    if (seamLinePairGroupList.IsSelected()) {
        DeleteSelectedSeamLinePairGroup(nullptr, true);
        return;
    }

    DeleteSelectionAsOneStep(garmentBefore, selectionBefore);
}

bool PatternEditor::IsSewingUnderConstruction(PATTERN_EDIT_MODE mode)
{
    SeamLinePairGroup* const sewing = GetGhostSeamLine();
    if (!sewing)
        return false;
    if (mode == FREE_SEWING || mode == ONE_TO_N_FREE_SEWING)
        return !GetGhostPositions().empty();
    // A segment sewing counts once it holds more than its first line.
    return sewing->GetParamLineSize(0) != 1 || sewing->GetParamLineSize(1) != 0 ||
           GetCurrentGhostSeamLineIndex() != 0;
}

bool PatternEditor::RequestDeletionOfSelectedLibraryEntries(
    const std::vector<SelectedElement>& selection)
{
    MainFrameBase* const host = GetMainFrame();
    for (const SelectedElement& record : selection) {
        Element* const element = record.GetElement();
        if (!element)
            continue;
        // A fabric is deleted alone: nothing else of the selection goes with it.
        if (dynamic_cast<Fabric*>(element)) {
            if (host)
                host->DeleteSelectedFabric();
            return true;
        }
        if (!host)
            continue;
        if (dynamic_cast<TopStitchStyleProperty*>(element))
            host->DeleteSelectedTopStitchStyle();
        else if (dynamic_cast<PuckeringProperty*>(element))
            host->DeleteSelectedPuckeringStyle();
        else if (dynamic_cast<ButtonHeadStyle*>(element))
            host->DeleteSelectedButtonHeadStyle();
        else if (dynamic_cast<ButtonHoleStyle*>(element))
            host->DeleteSelectedButtonHoleStyle();
    }
    return false;
}

void PatternEditor::DeleteLastPlacedGhostPoint()
{
    // The last point goes together with the control points placed before it.
    DeleteLastGhostPositions();
    DeleteLastGhostTypes();
    while (!GetGhostTypes().empty() && GetGhostTypes().back() == kGhostControlPointKind) {
        DeleteLastGhostTypes();
        DeleteLastGhostPositions();
    }
}

void PatternEditor::DeleteSelectionAsOneStep(ClothItems& garmentBefore,
                                             std::vector<SelectedElement>& selectionBefore)
{
    auto* const group = new UnReMultipleOperations(this, QObject::tr("Delete"));
    DeleteSelectedThickLinesOfAllKinds(selectionBefore, *group);
    const std::vector<Piping*> pipings =
        IsPipingSelected() ? SelectPipingPatternsOfSelectedPipings() : std::vector<Piping*>();
    // A refused deletion takes back what the steps before it did: nothing may be lost
    // without a step to undo. The pipings leave their list only once the deletion is
    // allowed; the garment before holds them for undo.
    if (!IsSelectionDeletionValidOnGhosts()) {
        RollBackAndDeleteUndoFunction(group);
        return;
    }
    for (Piping* piping : pipings)
        pipingList.erase(std::remove(pipingList.begin(), pipingList.end(), piping),
                         pipingList.end());
    DeleteSelectedObject(garmentBefore, selectionBefore, group);
    if (IsTextureDeleteMode(GetMainMode()))
        StartOverOperation();
    if (group->Size() == 0) {
        delete group;
        return;
    }
    PushBackUnReStack(group);
}

void PatternEditor::DeleteSelectedThickLinesOfAllKinds(
    const std::vector<SelectedElement>& selectionBefore, UnReMultipleOperations& group)
{
    struct ThickLineDeletion {
        ThickParametricLine::ThickLineType kind;
        bool (PatternEditor::*isSelected)();
        void (PatternEditor::*deleteSelected)(Shape2DList&, std::vector<ThickParametricLineList>&,
                                              bool);
    };
    static constexpr ThickLineDeletion kDeletions[] = {
        {ThickParametricLine::THICK_LINE_STITCH, &PatternEditor::IsDecorStitchSelected,
         &PatternEditor::DeleteSelectedDecorStitches},
        {ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING,
         &PatternEditor::IsOuterlinePuckeringSelected,
         &PatternEditor::DeleteSelectedOuterlinePuckerings},
        {ThickParametricLine::THICK_LINE_INSTRUCTION_LINE,
         &PatternEditor::IsInstructionLineSelected, &PatternEditor::DeleteSelectedInstructionLines},
    };
    for (const ThickLineDeletion& deletion : kDeletions) {
        if (!(this->*deletion.isSelected)())
            continue;
        Shape2DList shapes(false);
        std::vector<ThickParametricLineList> listsBefore;
        (this->*deletion.deleteSelected)(shapes, listsBefore, true);
        std::vector<SelectedElement> selectionAfter;
        Library::GetInstance()->GetSelectedElementList(selectionAfter);
        group.PushUndoFunction(new UnReDeleteThickParametricLine(
            this, shapes, listsBefore, selectionBefore, selectionAfter, deletion.kind));
    }
}

bool PatternEditor::IsSelectionDeletionValidOnGhosts()
{
    UpdateIndex();
    MakeGhost();
    PatternList& ghosts = GetGhostPatternList();
    std::vector<UndoPatternAndShape*> patternEntries;
    std::vector<UndoShapePointLine*> pointLineEntries;
    // The patterns that stay and have selected points or lines are the ones to check.
    PatternList checked(false);
    for (Pattern* ghost : ghosts) {
        if (!ghost)
            continue;
        ghost->MakeDeletedChildrenList(patternEntries, pointLineEntries);
        bool pointOrLineSelected = ghost->IsPointAndLineSelected();
        for (Shape2D* inner : ghost->GetInnerShapes())
            pointOrLineSelected = pointOrLineSelected || (inner && inner->IsPointAndLineSelected());
        if (pointOrLineSelected && !ghost->IsToBeDeleted())
            checked.push_back(ghost);
    }
    for (UndoPatternAndShape* entry : patternEntries) {
        if (Pattern* ghost = entry ? entry->GetPattern() : nullptr) {
            ghost->DeleteAllSelectedShape2D();
            ghost->DeleteAllRelatedSelectedShape2D(true, true);
            ghost->DeleteAllSelectedPrintTexture();
        }
    }
    const bool valid = checked.empty() || checked.IsValidShape(true);
    for (UndoPatternAndShape* entry : patternEntries)
        delete entry;
    for (UndoShapePointLine* entry : pointLineEntries)
        delete entry;
    DeleteAllGhostShapeAndPattern();
    return valid;
}

void PatternEditor::DeleteSelectedObject(ClothItems& garmentBefore,
                                         std::vector<SelectedElement>& selectionBefore,
                                         UnReMultipleOperations* operations)
{
    UpdateIndex();
    auto group = std::make_unique<UnReMultipleOperations>(this, QObject::tr("Delete"));

    std::vector<Pattern*> toBeDeleted;
    for (Pattern* pattern : patternList) {
        if (pattern && pattern->IsToBeDeleted())
            toBeDeleted.push_back(pattern);
    }
    if (IsBindingSelected() && !toBeDeleted.empty()) {
        DeleteBindinFormSeletedPattern(toBeDeleted, group.get());
        // The bindings just removed have their own record: the snapshot starts after them.
        garmentBefore = *this;
    }

    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (mode == EDIT_CURVE_POINT || mode == EDIT_PATTERN)
        DeleteSelectedCurvePoint(group.get(), true);

    auto* hierarchyBefore = new HierarchyDeposit(this);
    const SnapshotLibraries libraries;
    // The curve points already changed the selection: the snapshot starts from it.
    if (group->Size() != 0) {
        selectionBefore.clear();
        Library::GetInstance()->GetSelectedElementList(selectionBefore);
    }

    ClothItems removed;
    std::vector<UndoPatternAndShape*> patternEntries;
    std::vector<UndoShapePointLine*> pointLineEntries;
    std::map<Pattern*, Pattern*> symmetryMap;
    DeleteSelectedObject(patternEntries, pointLineEntries, removed, symmetryMap);

    if (removed.patternList.empty() && patternEntries.empty() && pointLineEntries.empty()) {
        delete hierarchyBefore;
    } else {
        for (Pattern* pattern : removed.patternList)
            UnlinkRemovedPattern(*pattern, *group);
        group->PushUndoFunction(MakeDeletionRecord(
            QObject::tr("Delete"), patternEntries, pointLineEntries, hierarchyBefore,
            selectionBefore, garmentBefore, removed, libraries));
    }

    if (group->Size() == 0)
        return;
    if (operations)
        operations->PushUndoFunction(group.release());
    else
        PushBackUnReStack(group.release());
}

bool PatternEditor::IsOnlyBindingSelected()
{
    return std::any_of(bindingList.begin(), bindingList.end(), [](Binding* binding) {
        return binding && binding->IsOnlyBindingSelected();
    });
}

bool PatternEditor::IsBindingSelected()
{
    return std::any_of(bindingList.begin(), bindingList.end(),
                       [](Binding* binding) { return binding && binding->IsBindingSelected(); });
}

bool PatternEditor::IsPipingSelected()
{
    return std::any_of(pipingList.begin(), pipingList.end(),
                       [](Piping* piping) { return piping && piping->IsSelected(); });
}

std::vector<Piping*> PatternEditor::SelectPipingPatternsOfSelectedPipings()
{
    std::vector<Piping*> selected;
    for (Piping* piping : pipingList) {
        if (!piping || !piping->IsSelected())
            continue;
        if (Pattern* tube = piping->GetPipingPattern())
            tube->Select();
        selected.push_back(piping);
    }
    return selected;
}

void PatternEditor::UnlinkRemovedPattern(Pattern& pattern, UnReMultipleOperations& group)
{
    if (LinkedPrimitive::GetSymmetry<Pattern>(&pattern, false)) {
        SymmetryPairVector unlinked;
        pattern.UnlinkSymmetry(unlinked);
        group.PushUndoFunction(new UnReChangeSymmetry(this, SymmetryPairVector(), unlinked));
    }
    if (pattern.IsInstanceExist()) {
        // The ring is recorded as it stands before the pattern leaves it.
        auto* const record = new UnReChangeInstance(this, &pattern);
        pattern.UnlinkInstance(false);
        group.PushUndoFunction(record);
    }
}

UnReChangePatternAndRelatedToPattern* PatternEditor::MakeDeletionRecord(
    const QString& name, const std::vector<UndoPatternAndShape*>& patternEntries,
    const std::vector<UndoShapePointLine*>& pointLineEntries, HierarchyDeposit* hierarchyBefore,
    const std::vector<SelectedElement>& selectionBefore, const ClothItems& garmentBefore,
    ClothItems& removed, const SnapshotLibraries& libraries)
{
    Library* const library = Library::GetInstance();
    library->ClearSelection();
    std::vector<SelectedElement> selectionAfter;
    library->GetSelectedElementList(selectionAfter);
    auto* const hierarchyAfter = new HierarchyDeposit(this);
    return new UnReChangePatternAndRelatedToPattern(
        this, name, patternEntries, pointLineEntries, hierarchyBefore, hierarchyAfter,
        selectionBefore, selectionAfter, garmentBefore, ClothItems(), removed, libraries.fabrics,
        FabricLibrary(false), libraries.topStitchStyles, TopStitchStylePropertyLibrary(false),
        libraries.puckeringStyles, PuckeringPropertyLibrary(false), libraries.buttonHeadStyles,
        ButtonHeadStyleLibrary(false), libraries.buttonHoleStyles, ButtonHoleStyleLibrary(false),
        {}, Shape2DList(false), PrintTextureList(false), SymmetryPairVector(),
        SymmetryPairVector());
}

} // namespace Tessaline

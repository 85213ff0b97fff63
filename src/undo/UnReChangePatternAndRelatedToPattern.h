#pragma once
// The command of an edit that adds, deletes or rebuilds whole items of the garment with
// what hangs on them. It does not describe the edit: it keeps the garment's lists of the
// state that is not current (at construction the state before), the items only the state
// after has (added) and those only the state before has (removed), the registry's lists of
// current fabrics and styles of the other state, the tree of 2D transformers before and
// after, the selections, and records of the patterns and shapes whose inside changed.
// Undo and Redo restore either side by exchanging the lists; the level is always 6.
//
// Ownership: the two deposits and the pattern and shape records are the command's. The
// added items and the disposal shapes belong to the document while the command stands
// done; a command destroyed while it stands undone frees them. The garment snapshot, the
// removed items and the registry lists own nothing.

#include "editor/ClothItems.h"
#include "fabric/FabricLibrary.h"
#include "material/PrintTextureList.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReFunctionCloth.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"
#include "shape/Shape2DList.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"
#include "undo/ParametricLineForUndo.h"

#include <vector>

namespace Tessaline {

class HierarchyDeposit;
class PatternEditor;
class UndoPatternAndShape;
class UndoShapePointLine;

class UnReChangePatternAndRelatedToPattern : public UnReFunctionCloth {
  public:
    // Stores copies of the lists; takes the deposits and the records. The editor may be
    // null; both deposits are required.
    UnReChangePatternAndRelatedToPattern(
        Editor2D* editor, const QString& name,
        const std::vector<UndoPatternAndShape*>& patternRecords,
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
        const std::vector<ParametricLineForUndo>& parametricLines,
        const Shape2DList& disposalShapes, const PrintTextureList& disposalPrintTextures,
        const SymmetryPairVector& linkedPairs, const SymmetryPairVector& unlinkedPairs);
    ~UnReChangePatternAndRelatedToPattern() override;

    // Restore the tree of before (after), then exchange the lists (Execute).
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override { return 6; }
    // Level 6 on every added and removed pattern, on the shapes of the records and on
    // the shapes the sewings of the added and removed items run on.
    ModificationMode UpdateModifMode() override;
    // The command line alone.
    void SaveLogFile(FILE* file) override;
    void Execute(Editor2D* editor, bool undo) override;

    bool IsDone() const { return m_bDone; }
    const ClothItems& GetGarmentSnapshot() const { return m_Garment; }
    const ClothItems& GetAddedItems() const { return m_Added; }
    const ClothItems& GetRemovedItems() const { return m_Removed; }

  private:
    void SwapShapePointLine(UndoShapePointLine* record);
    // The registry's current lists exchanged with the stored ones.
    void SwapRegistryLists();
    // The cloth links of the patterns leaving the garment cleared.
    void ClearClothLinks(bool undo);
    void RestoreSelection(Editor2D* editor, bool undo);
    // Host lists and the colourway after the registry lists changed; renewAll renews
    // every list, else only the kinds that gained entries.
    void RenewHostLists(Editor2D* editor, bool renewAll);

    std::vector<UndoPatternAndShape*> m_PatternRecords;
    std::vector<UndoShapePointLine*> m_ShapeRecords;
    HierarchyDeposit* m_pUndoDeposit = nullptr;
    HierarchyDeposit* m_pRedoDeposit = nullptr;
    std::vector<SelectedElement> m_SelectionBefore;
    std::vector<SelectedElement> m_SelectionAfter;
    ClothItems m_Garment;
    ClothItems m_Added;
    ClothItems m_Removed;
    FabricLibrary m_Fabrics{false};
    FabricLibrary m_AddedFabrics{false};
    TopStitchStylePropertyLibrary m_TopStitchStyles{false};
    TopStitchStylePropertyLibrary m_AddedTopStitchStyles{false};
    PuckeringPropertyLibrary m_PuckeringStyles{false};
    PuckeringPropertyLibrary m_AddedPuckeringStyles{false};
    ButtonHeadStyleLibrary m_ButtonHeadStyles{false};
    ButtonHeadStyleLibrary m_AddedButtonHeadStyles{false};
    ButtonHoleStyleLibrary m_ButtonHoleStyles{false};
    ButtonHoleStyleLibrary m_AddedButtonHoleStyles{false};
    std::vector<ParametricLineForUndo> m_ParametricLines;
    Shape2DList m_DisposalShapes{false};
    PrintTextureList m_DisposalPrintTextures{false};
    SymmetryPairVector m_LinkedPairs;
    SymmetryPairVector m_UnlinkedPairs;
    bool m_bDone = true;
};

} // namespace Tessaline

#pragma once
// Steps shared by the undo records of bindings: exchanging the garment's lists with the
// copies a record keeps, swapping the pattern snapshots, and restoring a selection with
// the host's scene graph.

#include "pattern/PatternList.h"
#include "scene/SelectedElement.h"
#include "sewing/SeamLinePairGroupList.h"

#include <vector>

namespace Tessaline {

class Editor2D;
class UndoPatternAndShape;

namespace BindingCommandSteps {

// A change of bindings rebuilds the whole garment.
constexpr int kBindingModificationMode = 6;

// Exchanges the editor's sewing list, then its pattern list, with the stored ones.
void ExchangeSewingsAndPatterns(Editor2D* editor, SeamLinePairGroupList& sewings,
                                PatternList& patterns);
// Swap of each snapshot in order.
void SwapPatternSnapshots(const std::vector<UndoPatternAndShape*>& snapshots);
// Clears the selection, selects each entry and tells the 3D side and the host.
void RestoreSelection(Editor2D* editor, std::vector<SelectedElement>& selection);
// The host's scene graph renewed with the first entry of the selection.
void RenewScenegraph(Editor2D* editor, std::vector<SelectedElement>& selection);

} // namespace BindingCommandSteps

} // namespace Tessaline

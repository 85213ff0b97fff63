// The common add path of garment content: a bundle of patterns, sewings, sublayers and
// trims, with the styles they use, enters the editor's garment as one undo step.

#include "editor/PatternEditor.h"

#include "fabric/Basting.h"
#include "fabric/FabricLibrary.h"
#include "fabric/TackLinePair.h"
#include "meshline/CutLineShape.h"
#include "pattern/CurvedPattern.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePairGroup.h"
#include "tool/GarmentMeasure.h"
#include "trim/TrimObject.h"
#include "sewingstyle/PuckeringPropertyLibrary.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"
#include "editor/SnapshotLibraries.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"
#include "undo/UnReChangeSymmetry.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Appends the bundle's items to the garment's list of the same kind.
template <typename List> void AppendGarmentItems(const List& items, List& garment)
{
    garment.insert(garment.end(), items.begin(), items.end());
}

// The same for the kinds that are selected when the add path selects: each item is
// selected before it is appended.
template <typename List>
void AppendSelectedGarmentItems(const List& items, List& garment, bool select)
{
    for (auto* item : items) {
        if (select && item)
            item->Select();
        garment.push_back(item);
    }
}

} // namespace

void PatternEditor::AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
    ClothItems& items, const FabricLibrary& fabrics,
    const TopStitchStylePropertyLibrary& topStitchStyles,
    const PuckeringPropertyLibrary& puckeringStyles, const SymmetryPairVector& pairs, bool select,
    UnReMultipleOperations* group)
{
    AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
        items, fabrics, topStitchStyles, puckeringStyles, pairs, select, group, QString());
}

void PatternEditor::AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
    ClothItems& items, const FabricLibrary& fabrics,
    const TopStitchStylePropertyLibrary& topStitchStyles,
    const PuckeringPropertyLibrary& puckeringStyles, const SymmetryPairVector& pairs, bool select,
    UnReMultipleOperations* group, const QString& name)
{
    Library* const library = Library::GetInstance();
    auto* const step = new UnReMultipleOperations(this, QString());

    std::vector<SelectedElement> selectionBefore;
    library->GetSelectedElementList(selectionBefore);
    library->ClearSelection();

    // The state before: the garment, the style libraries and the element tree.
    const ClothItems garmentBefore(*this);
    const SnapshotLibraries stylesBefore;
    auto* const hierarchyBefore = new HierarchyDeposit(this);

    for (Pattern* pattern : items.patternList) {
        patternList.push_back(pattern);
        library->AddPattern(pattern);
        pattern->PlusRefer();
        // A pattern that comes with instances cannot keep a symmetric partner.
        if (LinkedPrimitive::GetSymmetry(pattern, false) && pattern->IsInstanceExist()) {
            SymmetryPairVector removedPairs;
            pattern->UnlinkSymmetry(removedPairs);
            step->PushUndoFunction(
                new UnReChangeSymmetry(this, SymmetryPairVector(), removedPairs));
        }
        AddChild(pattern);
        if (select)
            pattern->ForceSelect();
    }

    SeamLinePairGroupList addedSewings(false);
    for (SeamLinePairGroup* sewing : items.seamLinePairGroupList)
        seamLinePairGroupList.AddSeamLineGroup(sewing, addedSewings, true);
    items.seamLinePairGroupList = addedSewings;
    if (select)
        for (SeamLinePairGroup* sewing : addedSewings)
            sewing->Select();

    subLayerList.insert(subLayerList.end(), items.subLayerList.begin(), items.subLayerList.end());
    AppendGarmentItems(items.pipingList, pipingList);
    AppendGarmentItems(items.bindingList, bindingList);
    AppendSelectedGarmentItems(items.bastingList, bastingList, select);
    AppendGarmentItems(items.tackLinePairList, tackLinePairList);
    AppendSelectedGarmentItems(items.garmentMeasureList, garmentMeasureList, select);
    AppendGarmentItems(items.buttonArbiterList, buttonArbiterList);

    for (const std::shared_ptr<Fabric>& fabric : fabrics)
        library->AddFabric(fabric, false, false);
    for (TopStitchStyleProperty* style : topStitchStyles)
        library->GetCurrentTopStitchStyleList().InsertElement(style);
    for (PuckeringProperty* style : puckeringStyles)
        library->GetCurrentPuckeringStyleList().InsertElement(style);

    AppendSelectedGarmentItems(items.cutLineShapeList, cutLineShapeList, select);
    AppendSelectedGarmentItems(items.trimObjectList, trimObjectList, select);

    auto* const hierarchyAfter = new HierarchyDeposit(this);
    std::vector<SelectedElement> selectionAfter;
    library->GetSelectedElementList(selectionAfter);

    ClothItems removed;
    step->PushUndoFunction(new UnReChangePatternAndRelatedToPattern(
        this, QString(), {}, {}, hierarchyBefore, hierarchyAfter, selectionBefore, selectionAfter,
        garmentBefore, items, removed, stylesBefore.fabrics, fabrics, stylesBefore.topStitchStyles,
        topStitchStyles, stylesBefore.puckeringStyles, puckeringStyles,
        stylesBefore.buttonHeadStyles, ButtonHeadStyleLibrary(false), stylesBefore.buttonHoleStyles,
        ButtonHoleStyleLibrary(false), {}, Shape2DList(false), PrintTextureList(false), pairs,
        SymmetryPairVector()));

    std::vector<Shape2D*> selectedShapes;
    GetSelectedShape2DList(selectedShapes, false);
    selectedShapes.erase(std::remove_if(selectedShapes.begin(), selectedShapes.end(),
                                        [](Shape2D* shape) {
                                            return dynamic_cast<CurvedPattern*>(shape) != nullptr;
                                        }),
                         selectedShapes.end());
    FitTransformBoxToShapes(selectedShapes);

    if (group) {
        group->PushUndoFunction(step);
        if (!name.isEmpty())
            group->m_Name = name;
    } else {
        if (!name.isEmpty())
            step->m_Name = name;
        PushBackUnReStack(step);
    }
}

void PatternEditor::FitTransformBoxToShapes(const std::vector<Shape2D*>& shapes)
{
    BoundingRectangle& box = GetBoundingRectangle();
    box.Update(shapes, IsShowTransformPointAndLineGuide());
    box.SetRenderingPivotPos(box.GetCenter());
    box.SetEffectivePivotPos(box.GetCenter());
}

void PatternEditor::AddPattern(const PatternList& patterns, bool select,
                               UnReMultipleOperations* group)
{
    ClothItems items;
    items.patternList = patterns;
    AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
        items, FabricLibrary(false), TopStitchStylePropertyLibrary(false),
        PuckeringPropertyLibrary(false), SymmetryPairVector(), select, group);
}

} // namespace Tessaline

// Adding inner shapes to patterns, with copies on the linked patterns and the sewings
// that come with the shapes, as one undo record.

#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "pattern/UndoPatternAndShape.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2DList.h"
#include "undo/UnReAddInnerShapeAndSeamLinePairGroupList.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Tessaline {

namespace {

bool IsListed(const SeamLinePairGroupList& list, SeamLinePairGroup* sewing)
{
    return std::find(list.begin(), list.end(), sewing) != list.end();
}

} // namespace

void PatternEditor::AddShapeAndSeamLineGroup(Pattern* pattern, const Shape2DList& shapes,
                                             const SeamLinePairGroupList& sewings, bool select,
                                             UnReMultipleOperations* group)
{
    if (!pattern)
        return;
    Library* const library = Library::GetInstance();
    auto* const hierarchyBefore = new HierarchyDeposit(this);
    std::vector<SelectedElement> selectionBefore;
    library->GetSelectedElementList(selectionBefore);
    library->ClearSelection();
    SeamLinePairGroupList sewingsBefore(false);
    sewingsBefore = seamLinePairGroupList;

    // One record covers the pattern and every pattern linked to it.
    auto* const record = new UndoPatternAndShape(pattern);
    std::vector<Pattern*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(pattern, true, true, linked);

    for (Shape2D* shape : shapes) {
        if (!shape)
            continue;
        pattern->AddInnerShape(shape);
        if (select)
            shape->Select();
    }
    // The copies on the linked patterns are deleted with their sources.
    for (Pattern* other : linked) {
        for (Shape2D* shape : shapes) {
            if (!shape)
                continue;
            auto* const copy =
                new Shape2D(shape, false, vec2(0, 0), vec2(0, 0), other, false, false);
            shape->AddInstanceForDeleteWithThis(copy);
            other->GetInnerShapes().push_back(copy);
            other->AddChild(copy);
            copy->SetParentPattern(other);
            copy->UnselectThisElementOnly();
        }
    }
    LinkedPrimitive::UpdateAllLink(pattern);

    // Each sewing with its partner, then the partners the garment still lacks.
    SeamLinePairGroupList toAdd(false);
    for (SeamLinePairGroup* sewing : sewings) {
        if (!sewing || IsListed(toAdd, sewing))
            continue;
        toAdd.push_back(sewing);
        SeamLinePairGroup* const partner = LinkedPrimitive::GetSymmetry(sewing, false);
        if (partner && !IsListed(toAdd, partner))
            toAdd.push_back(partner);
    }
    CreateRemainSymmetricSLPGroup(toAdd);
    SeamLinePairGroupList added(false);
    for (SeamLinePairGroup* sewing : toAdd)
        seamLinePairGroupList.AddSeamLineGroup(sewing, added, false);
    for (SeamLinePairGroup* sewing : added)
        sewing->UpdateSeamLineStitch(false, true);

    auto* const hierarchyAfter = new HierarchyDeposit(this);
    std::vector<SelectedElement> selectionAfter;
    library->GetSelectedElementList(selectionAfter);
    auto* const command = new UnReAddInnerShapeAndSeamLinePairGroupList(
        this, hierarchyBefore, hierarchyAfter, {shapes}, {record}, sewingsBefore, added,
        selectionBefore, selectionAfter);
    if (group)
        group->PushUndoFunction(command);
    else
        PushBackUnReStack(command);
    std::vector<Shape2D*> selected;
    GetSelectedShape2DList(selected, false);
    FitTransformBoxToShapes(selected);
}

void PatternEditor::AddShapeAndSeamLineGroup(const PatternList& patterns,
                                             const std::vector<Shape2DList>& shapeLists,
                                             const SeamLinePairGroupList& sewings, bool select,
                                             UnReMultipleOperations* group)
{
    Library* const library = Library::GetInstance();
    auto* const step =
        new UnReMultipleOperations(this, QCoreApplication::translate("Tessaline", "Add Shapes"));
    const SeamLinePairGroupList noSewings(false);
    const std::size_t count = std::min<std::size_t>(patterns.size(), shapeLists.size());
    for (std::size_t i = 0; i < count; ++i)
        AddShapeAndSeamLineGroup(patterns[i], shapeLists[i], i == 0 ? sewings : noSewings, true,
                                 step);
    // Each call above cleared the selection before its own shapes.
    if (select) {
        std::vector<SelectedElement> before;
        library->GetSelectedElementList(before);
        library->ClearSelection();
        for (const Shape2DList& shapes : shapeLists)
            for (Shape2D* shape : shapes)
                if (shape)
                    shape->Select();
        std::vector<SelectedElement> after;
        library->GetSelectedElementList(after);
        if (!IsSameBeforeAndAfterSelection(before, after))
            step->PushUndoFunction(new UnReSelection(this, before, after));
    }
    if (step->Size() == 0)
        delete step;
    else if (group)
        group->PushUndoFunction(step);
    else
        PushBackUnReStack(step);
}

void PatternEditor::AddShape(Pattern* pattern, const Shape2DList& shapes, bool select,
                             UnReMultipleOperations* group)
{
    PatternList patterns(false);
    patterns.push_back(pattern);
    AddShape(patterns, {shapes}, select, group);
}

void PatternEditor::AddShape(const PatternList& patterns,
                             const std::vector<Shape2DList>& shapeLists, bool select,
                             UnReMultipleOperations* group)
{
    AddShapeAndSeamLineGroup(patterns, shapeLists, SeamLinePairGroupList(false), select, group);
}

void PatternEditor::CreateRemainSymmetricSLPGroup(SeamLinePairGroupList& sewings)
{
    std::vector<SeamLinePairGroup*> candidates(seamLinePairGroupList.begin(),
                                               seamLinePairGroupList.end());
    candidates.insert(candidates.end(), sewings.begin(), sewings.end());
    for (SeamLinePairGroup* sewing : candidates) {
        if (!sewing || sewing->GetSymmetricGroup() || !sewing->IsSymmetricSewingPossible())
            continue;
        if (SeamLinePairGroup* partner = sewing->CreateSymmetricSeamLinePairGroup())
            sewings.push_back(partner);
    }
}

} // namespace Tessaline

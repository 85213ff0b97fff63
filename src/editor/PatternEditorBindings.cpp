// Bindings kept in step with patterns: the queries over the editor's binding list and the
// clean-up of binding sewings before meshing.
#include "editor/PatternEditor.h"

#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "pattern/UndoPatternAndShape.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairList.h"
#include "sewingstyle/ThickParametricLine.h"
#include "trim/Binding.h"
#include "trim/BindingItem.h"
#include "trim/BindingPattern.h"
#include "undo/UnReAddAndDeleteBinding.h"
#include "undo/UnReChangeBinding.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kBindingsFile = "../../Source/PatternEditor/PatternEditorBinding";
// The level at which a binding is laid out again with the whole garment.
constexpr ModificationMode kBindingRebuildMode = 6;

// The editor's current selection.
std::vector<SelectedElement> CurrentSelection()
{
    std::vector<SelectedElement> selection;
    if (Library::HasInstance())
        Library::GetInstance()->GetSelectedElementList(selection);
    return selection;
}

bool HasClothController()
{
    return Library::HasInstance() && Library::GetInstance()->GetClothController();
}

// The garment as a binding command finds it: the element tree (handed to the record), the
// selection and copies of the pattern and sewing lists.
struct BindingCommandBefore {
    explicit BindingCommandBefore(ClothItems& garment, Transformer* tree)
        : deposit(new HierarchyDeposit(tree)), selection(CurrentSelection()),
          patterns(garment.patternList), sewings(garment.seamLinePairGroupList)
    {
    }
    HierarchyDeposit* deposit;
    std::vector<SelectedElement> selection;
    PatternList patterns;
    SeamLinePairGroupList sewings;
};

// Whether the seam line runs as a closed loop on the strip of one of the binding's items.
bool IsLoopOnBindingStrip(const ParametricLine& line, const Binding& binding)
{
    const Shape2D* shape = line.GetConstShape2D();
    if (!shape)
        return false;
    const bool onStrip =
        std::any_of(binding.GetBindingItemList().begin(), binding.GetBindingItemList().end(),
                    [shape](BindingItem* item) {
                        return item->GetBindingPattern() &&
                               shape == static_cast<const Shape2D*>(item->GetBindingPattern());
                    });
    return onStrip && line.IsLoop(false);
}

} // namespace

bool PatternEditor::HasBindingPattern(Pattern* pattern)
{
    return std::any_of(bindingList.begin(), bindingList.end(), [pattern](Binding* binding) {
        return binding && binding->HasConnectedPattern(pattern);
    });
}

Binding* PatternEditor::GetBinding(Element* element)
{
    for (Binding* binding : bindingList) {
        if (binding && binding->IsAssignedElement(element))
            return binding;
    }
    return nullptr;
}

Binding* PatternEditor::GetBinding(const BindingPattern* strip)
{
    for (Binding* binding : bindingList) {
        if (!binding)
            continue;
        for (BindingItem* item : binding->GetBindingItemList()) {
            if (item && item->GetBindingPattern() == strip)
                return binding;
        }
    }
    return nullptr;
}

void PatternEditor::GetBindingPatternFromConnectedPattern(Pattern* pattern,
                                                          std::set<Pattern*>& strips)
{
    if (!pattern)
        return;
    for (Binding* binding : bindingList) {
        if (!binding)
            continue;
        for (BindingItem* item : binding->GetBindingItemList()) {
            if (item && item->GetConnectedPattern() == pattern && item->GetBindingPattern())
                strips.insert(item->GetBindingPattern());
        }
    }
}

bool PatternEditor::IsBindingSeamLinePairGroup(SeamLinePairGroup* sewing)
{
    if (!sewing)
        return false;
    return std::any_of(bindingList.begin(), bindingList.end(), [sewing](Binding* binding) {
        return binding && binding->HasSeamLinePairGroup(sewing);
    });
}

void PatternEditor::RemoveIncorrectSeamLinePairGroupForBinding()
{
    for (Binding* binding : bindingList) {
        if (!binding)
            continue;
        std::vector<SeamLinePairGroup*> sewings;
        for (BindingItem* item : binding->GetBindingItemList()) {
            for (SeamLinePairGroup* sewing : item->GetSeamLinePairGroup())
                sewings.push_back(sewing);
        }
        for (SeamLinePairGroup* sewing : sewings) {
            if (sewing)
                sewing->DeleteLinesOfIncorrectPairs([binding](const SeamLine& line) {
                    return IsLoopOnBindingStrip(line, *binding);
                });
        }
    }
}

void PatternEditor::AddBindingPatternSnapshot(std::vector<UndoPatternAndShape*>& snapshots,
                                              Pattern* pattern)
{
    if (!pattern)
        return;
    // One snapshot serves a pattern and its symmetric and instanced partners.
    for (UndoPatternAndShape* snapshot : snapshots) {
        if (snapshot->GetPattern() &&
            LinkedPrimitive::IsLinked(snapshot->GetPattern(), pattern, true, true))
            return;
    }
    snapshots.push_back(new UndoPatternAndShape(pattern));
}

void PatternEditor::DeleteBinding(const std::vector<Binding*>& bindings,
                                  UnReMultipleOperations* group)
{
    if (bindings.empty())
        return;
    tsAssert(HasClothController(), kBindingsFile, __LINE__);
    const BindingCommandBefore before(*this, this);
    const std::vector<Binding*> bindingsBefore = bindingList;
    std::vector<UndoPatternAndShape*> snapshots;
    for (Binding* binding : bindings) {
        for (BindingItem* item : binding->GetBindingItemList())
            AddBindingPatternSnapshot(snapshots, item->GetConnectedPattern());
    }
    for (Binding* binding : bindings) {
        const auto found = std::find(bindingList.begin(), bindingList.end(), binding);
        if (found == bindingList.end())
            continue;
        binding->EraseBindingSubItem();
        bindingList.erase(found);
    }
    SeamLinePairGroupList danglingSewings(false);
    DeleteDanglingSeamLinePairGroup(danglingSewings);
    auto* record = new UnReAddAndDeleteBinding(
        this, before.deposit, new HierarchyDeposit(this), bindingsBefore, {}, bindings, snapshots,
        before.sewings, before.patterns, before.selection, CurrentSelection());
    if (group) {
        group->PushUndoFunction(record);
        return;
    }
    auto* own = new UnReMultipleOperations(
        this, QCoreApplication::translate("PatternEditor", "Delete Binding"));
    own->PushUndoFunction(record);
    PushBackUnReStack(own);
}

void PatternEditor::DeleteBindinFormSeletedPattern(const std::vector<Pattern*>& patterns,
                                                   UnReMultipleOperations* group)
{
    std::vector<Binding*> deletion;
    std::vector<Binding*> update;
    for (Binding* binding : bindingList) {
        bool all = false;
        if (!binding || !binding->HasConnectedPattern(patterns, all))
            continue;
        (all ? deletion : update).push_back(binding);
    }
    if (!deletion.empty())
        DeleteBinding(deletion, group);
    if (!update.empty())
        UpdateRelatedBinding(update, patterns, group);
}

void PatternEditor::DeleteBindinFormSeletedPattern(Pattern* pattern, UnReMultipleOperations* group)
{
    DeleteBindinFormSeletedPattern(std::vector<Pattern*>{pattern}, group);
}

void PatternEditor::DeleteSelectedBinding()
{
    std::vector<Binding*> selected;
    for (Binding* binding : bindingList) {
        if (binding && binding->IsOnlyBindingSelected())
            selected.push_back(binding);
    }
    if (!selected.empty())
        DeleteBinding(selected, nullptr);
}

void PatternEditor::UpdateRelatedBinding(const std::vector<Binding*>& bindings,
                                         const std::vector<Pattern*>& patterns,
                                         UnReMultipleOperations* group)
{
    if (bindings.empty() || patterns.empty())
        return;
    tsAssert(HasClothController(), kBindingsFile, __LINE__);
    const BindingCommandBefore before(*this, this);
    std::vector<Binding*> edited;
    std::vector<std::vector<BindingItem*>> removedItems;
    std::vector<UndoPatternAndShape*> snapshots;
    for (Binding* binding : bindings) {
        bool all = false;
        if (!binding->HasConnectedPattern(patterns, all) || all)
            continue;
        std::vector<BindingItem*> items;
        for (BindingItem* item : binding->GetBindingItemList()) {
            const bool tied = std::any_of(patterns.begin(), patterns.end(), [&](Pattern* pattern) {
                return item->HasConnectedPattern(pattern) ||
                       (item->GetBindingPattern() &&
                        item->GetBindingPattern() ==
                            binding->GetBindingPatternFromConnectedPattern(pattern));
            });
            if (tied)
                items.push_back(item);
        }
        // Nothing tied to the patterns: the binding keeps its state.
        if (items.empty())
            continue;
        std::vector<ThickParametricLine*> lines;
        for (BindingItem* item : items) {
            AddBindingPatternSnapshot(snapshots, item->GetConnectedPattern());
            if (ThickParametricLine* line = item->GetMatchIngParametricLine()) {
                lines.push_back(line);
                binding->UnLinkBinding(line);
            }
        }
        binding->EraseBindingSubItem(lines);
        for (BindingItem* item : items)
            binding->EraseBindingItem(item);
        for (ThickParametricLine* line : lines)
            binding->DeleteThickParamLine(line);
        edited.push_back(binding);
        removedItems.push_back(items);
        binding->SetSafeModifMode(kBindingRebuildMode);
        binding->SetPositionInitialized(false);
    }
    if (edited.empty()) {
        delete before.deposit;
        return;
    }
    auto* record = new UnReChangeBinding(this, before.deposit, new HierarchyDeposit(this), edited,
                                         std::vector<std::vector<BindingItem*>>(edited.size()),
                                         removedItems, snapshots, before.sewings, before.patterns,
                                         before.selection, CurrentSelection());
    if (group)
        group->PushUndoFunction(record);
    else
        PushBackUnReStack(record);
}

} // namespace Tessaline

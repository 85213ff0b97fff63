#include "editor/PatternEditor.h"

#include "editor/SnapshotLibraries.h"
#include "registry/Library.h"
#include "scene/HierarchyDeposit.h"
#include "scene/SelectedElement.h"
#include "scene/Transformer3D.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "trim/TrimObject.h"
#include "undo/UnReChangePatternAndRelatedToPattern.h"
#include "undo/UnReSetParameter.h"

#include <QtCore/QObject>

#include <algorithm>
#include <vector>

namespace Tessaline {

namespace {

// Where an unglued trim is left on the triangle it no longer holds: its centre.
const vec3 kUngluedBarycentre(0.333333f, 0.333333f, 0.333333f);

// The visibility record shared by hiding and showing.
void PushVisibilityRecord(PatternEditor& editor, const std::vector<TrimObject*>& trims,
                          const std::vector<bool>& before)
{
    if (trims.empty())
        return;
    editor.PushBackUnReStack(
        new UnReSetParameter<TrimObject, bool>(&editor, QObject::tr("Hide Trim"), trims, before, 0,
                                               &TrimObject::IsVisible, &TrimObject::SetVisible));
}

} // namespace

bool PatternEditor::IsTrimObjectSelected()
{
    for (TrimObject* trim : trimObjectList) {
        if (trim && trim->IsSelectedForDelete())
            return true;
    }
    return false;
}

void PatternEditor::SelectAllTrimObjects()
{
    Library* const library = Library::GetInstance();
    std::vector<SelectedElement> before;
    library->GetSelectedElementList(before);
    for (TrimObject* trim : trimObjectList) {
        if (trim)
            trim->Select();
    }
    std::vector<SelectedElement> after;
    library->GetSelectedElementList(after);
    PushBackUnReStack(new UnReSelection(this, before, after));
}

void PatternEditor::UnglueSelectedTrimObject()
{
    std::vector<Transformer3D*> nodes;
    std::vector<GlueData> before;
    for (TrimObject* trim : trimObjectList) {
        Transformer3D* const node =
            trim && trim->IsSelectedForDelete() ? trim->GetTransformer3D() : nullptr;
        if (!node)
            continue;
        GlueData previous;
        node->SetGlued(nullptr, 0, kUngluedBarycentre, previous);
        nodes.push_back(node);
        before.push_back(previous);
    }
    if (nodes.empty())
        return;
    PushBackUnReStack(new UnReSetParameter<Transformer3D, GlueData>(
        this, QObject::tr("Unglue"), nodes, before, 0, &Transformer3D::GetGlueData,
        &Transformer3D::SetGlueData));
}

void PatternEditor::HideSelectedTrimObject()
{
    std::vector<TrimObject*> hidden;
    std::vector<bool> before;
    for (TrimObject* trim : trimObjectList) {
        if (!trim || !trim->IsSelectedForDelete() || !trim->IsVisible())
            continue;
        before.push_back(true);
        trim->SetVisible(false);
        hidden.push_back(trim);
    }
    PushVisibilityRecord(*this, hidden, before);
}

void PatternEditor::ShowAllTrimObjects()
{
    std::vector<TrimObject*> shown;
    std::vector<bool> before;
    for (TrimObject* trim : trimObjectList) {
        if (!trim || trim->IsVisible())
            continue;
        before.push_back(false);
        trim->SetVisible(true);
        shown.push_back(trim);
    }
    PushVisibilityRecord(*this, shown, before);
}

void PatternEditor::DeleteTrimObject(std::vector<TrimObject*> trims,
                                     UnReMultipleOperations* operations)
{
    if (trims.empty())
        return;
    std::vector<SelectedElement> selectionBefore;
    Library::GetInstance()->GetSelectedElementList(selectionBefore);
    const ClothItems garmentBefore(*this);
    auto* const hierarchyBefore = new HierarchyDeposit(this);
    const SnapshotLibraries libraries;

    // The trims leave the list only; the garment before keeps them for undo.
    for (TrimObject* trim : trims)
        trimObjectList.erase(std::remove(trimObjectList.begin(), trimObjectList.end(), trim),
                             trimObjectList.end());

    ClothItems removed;
    UnReChangePatternAndRelatedToPattern* const record =
        MakeDeletionRecord(QObject::tr("Delete Trim"), {}, {}, hierarchyBefore, selectionBefore,
                           garmentBefore, removed, libraries);
    if (operations)
        operations->PushUndoFunction(record);
    else
        PushBackUnReStack(record);
}

void PatternEditor::DeleteTrimObject(TrimObject* trim, UnReMultipleOperations* operations)
{
    DeleteTrimObject(std::vector<TrimObject*>{trim}, operations);
}

void PatternEditor::DeleteSelectedTrimObject()
{
    std::vector<TrimObject*> selected;
    for (TrimObject* trim : trimObjectList) {
        if (trim && trim->IsSelectedForDelete())
            selected.push_back(trim);
    }
    DeleteTrimObject(selected, nullptr);
}

void PatternEditor::DeleteAllTrimObjects()
{
    DeleteTrimObject(trimObjectList, nullptr);
}

} // namespace Tessaline

// Dissolving the links of patterns: their symmetric partners, their instance rings, or
// whichever of the two they have ("Remove Linked Editing"), each as one undo step.

#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "scene/Instance.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "core/system/MessageBox.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "sewing/SeamLinePairGroup.h"
#include "undo/UnReChangeInstance.h"
#include "undo/UnReChangeSymmetry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSize>

namespace Tessaline {

namespace {

// Hands a command's group on: into the caller's group when there is one, else onto the
// undo stack; an empty group is deleted unless keepEmpty.
void HandOnLinkGroup(PatternEditor& editor, UnReMultipleOperations* group,
                     UnReMultipleOperations* outer, bool keepEmpty = false)
{
    if (group->Size() == 0 && !keepEmpty)
        delete group;
    else if (outer)
        outer->PushUndoFunction(group);
    else
        editor.PushBackUnReStack(group);
}

} // namespace

void PatternEditor::GetSelectedPatternList(std::vector<Pattern*>& out)
{
    for (Pattern* pattern : patternList)
        if (pattern && pattern->IsSelected())
            out.push_back(pattern);
}

void PatternEditor::RemoveSymmetryOnSelectedPattern(UnReMultipleOperations* group)
{
    std::vector<Pattern*> selected;
    GetSelectedPatternList(selected);
    RemoveSymmetry(selected, group);
}

void PatternEditor::RemoveSymmetry(const std::vector<Pattern*>& patterns,
                                   UnReMultipleOperations* group)
{
    std::vector<Pattern*> linked;
    for (Pattern* pattern : patterns)
        if (pattern && LinkedPrimitive::GetSymmetry(pattern, false))
            linked.push_back(pattern);
    if (linked.empty())
        return;

    Library* const library = Library::GetInstance();
    auto* const step = new UnReMultipleOperations(
        this, QCoreApplication::translate("Tessaline", "Remove Symmetry"));
    std::vector<SelectedElement> before;
    library->GetSelectedElementList(before);
    library->ClearSelection();
    // The M:N sewings of the patterns cannot stay once the halves are apart.
    for (Pattern* pattern : linked) {
        SeamLinePairGroupList related(false);
        GetRelatedSeamLinePairGroupListWithPattern(pattern, related, true);
        for (SeamLinePairGroup* sewing : related)
            sewing->Select();
    }
    std::vector<SelectedElement> after;
    library->GetSelectedElementList(after);
    if (!IsSameBeforeAndAfterSelection(before, after))
        step->PushUndoFunction(new UnReSelection(this, before, after));

    if (!SplitSelectedMtoNSewing(step)) {
        ShowMessageBox(QCoreApplication::translate("Tessaline",
                                                   "An error occurred while attempting to Remove "
                                                   "Symmetry. Check the Seamline and try again."),
                       QSize(-1, -1));
        RollBackAndDeleteUndoFunction(step);
        return;
    }

    SymmetryPairVector pairs;
    for (Pattern* pattern : linked)
        if (LinkedPrimitive::GetSymmetry(pattern, false))
            pattern->UnlinkSymmetry(pairs);
    step->PushUndoFunction(new UnReChangeSymmetry(this, SymmetryPairVector(), pairs));

    // The selection from before comes back; the sewings selected above stay selected.
    std::vector<SelectedElement> current;
    library->GetSelectedElementList(current);
    for (SelectedElement& entry : before)
        entry.Select();
    if (!IsSameBeforeAndAfterSelection(current, before))
        step->PushUndoFunction(new UnReSelection(this, current, before));
    HandOnLinkGroup(*this, step, group);
}

void PatternEditor::RemoveInstanceOnSelectedPattern(bool wholeRing, UnReMultipleOperations* group)
{
    std::vector<Pattern*> selected;
    GetSelectedPatternList(selected);
    RemoveInstance(selected, wholeRing, group);
}

void PatternEditor::RemoveInstance(const std::vector<Pattern*>& patterns, bool wholeRing,
                                   UnReMultipleOperations* group)
{
    auto* const step = new UnReMultipleOperations(
        this, QCoreApplication::translate("Tessaline", "Remove Instance"));
    for (Pattern* pattern : patterns) {
        // A member of a ring dissolved earlier in this loop stands alone by now.
        if (!pattern || !pattern->IsInstanceExist())
            continue;
        if (wholeRing) {
            std::vector<Instance*> ring;
            LinkedPrimitive::GetLinkedElements(pattern, false, true, ring);
            pattern->UnlinkInstance(true);
            step->PushUndoFunction(new UnReChangeInstance(this, ring, std::vector<Instance*>()));
        } else {
            step->PushUndoFunction(new UnReChangeInstance(this, static_cast<Instance*>(pattern)));
            pattern->UnlinkInstance(false);
        }
    }
    HandOnLinkGroup(*this, step, group, true);
}

void PatternEditor::RemoveLinkedEditing(UnReMultipleOperations* group)
{
    std::vector<Pattern*> selected;
    GetSelectedPatternList(selected);
    auto* const step = new UnReMultipleOperations(
        this, QCoreApplication::translate("Tessaline", "Remove Linked Editing"));
    // Symmetry goes first; the instances stay until no pattern has a partner.
    RemoveSymmetry(selected, step);
    if (step->Size() == 0)
        RemoveInstance(selected, false, step);
    HandOnLinkGroup(*this, step, group);
}

bool PatternEditor::SplitSelectedMtoNSewing(UnReMultipleOperations* group)
{
    return seamLinePairGroupList.SplitSelected(group, group == nullptr);
}

void PatternEditor::GetRelatedSeamLinePairGroupListWithPattern(Pattern* pattern,
                                                               SeamLinePairGroupList& out,
                                                               bool mtoNOnly)
{
    for (SeamLinePairGroup* sewing : seamLinePairGroupList)
        if (sewing && sewing->IsRelatedWithPattern(pattern) && (!mtoNOnly || sewing->IsMtoN()))
            out.push_back(sewing);
}

void PatternEditor::RemoveSymmetryOnRelatedSLPGroup(Pattern* a, Pattern* b,
                                                    SymmetryPairVector& pairs)
{
    for (SeamLinePairGroup* sewing : seamLinePairGroupList) {
        if (!sewing || !sewing->GetSymmetry())
            continue;
        if (sewing->IsRelatedWithPattern(a) || sewing->IsRelatedWithPattern(b))
            sewing->UnlinkSymmetry(pairs);
    }
}

} // namespace Tessaline

// Dissolving the links of patterns: their symmetric partners, their instance rings, or
// whichever of the two they have ("Remove Linked Editing"), each as one undo step.

#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "scene/Instance.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePairGroup.h"
#include "undo/UnReChangeInstance.h"

#include <QtCore/QCoreApplication>

namespace Tessaline {

namespace {

// Hands a command's group on: into the caller's group when there is one, else onto the
// undo stack.
void HandOnLinkGroup(PatternEditor& editor, UnReMultipleOperations* group,
                     UnReMultipleOperations* outer)
{
    if (outer)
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
    HandOnLinkGroup(*this, step, group);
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

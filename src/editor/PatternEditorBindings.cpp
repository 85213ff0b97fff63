// Bindings kept in step with patterns: the queries over the editor's binding list and the
// clean-up of binding sewings before meshing.
#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairList.h"
#include "sewingstyle/ThickParametricLine.h"
#include "trim/Binding.h"
#include "trim/BindingItem.h"
#include "trim/BindingPattern.h"

#include <algorithm>

namespace Tessaline {

namespace {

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

// The index of the sewing's first pair whose first seam line, or else second, loops on a
// strip of the binding; -1 when there is none.
int FirstIncorrectPair(SeamLinePairGroup& sewing, const Binding& binding)
{
    SeamLinePairList& pairs = sewing.GetSeamLinePairList();
    for (size_t j = 0; j < pairs.size(); ++j) {
        SeamLinePair* pair = pairs[j];
        if (pair && (IsLoopOnBindingStrip(pair->GetSeamLine(0), binding) ||
                     IsLoopOnBindingStrip(pair->GetSeamLine(1), binding)))
            return static_cast<int>(j);
    }
    return -1;
}

// Destroys the side's line at the index, if it has one, and renews the side's fractions;
// false when there is none.
bool DestroySideLine(ParametricLineGroup& side, unsigned index)
{
    if (index >= side.Size())
        return false;
    ThickParametricLine* line = side[index];
    side.DeleteThickParamLine(line);
    delete line;
    side.UpdateLengthParam();
    return true;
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
            if (!sewing)
                continue;
            // Each removal renews the pairs, so the scan starts over until none is left.
            for (int j = FirstIncorrectPair(*sewing, *binding); j >= 0;
                 j = FirstIncorrectPair(*sewing, *binding)) {
                const bool first = DestroySideLine((*sewing)[0], static_cast<unsigned>(j));
                const bool second = DestroySideLine((*sewing)[1], static_cast<unsigned>(j));
                sewing->ComputeSeamLinePair();
                // Sides shorter than the pair list leave nothing to remove: stop rather
                // than find the same pair again.
                if (!first && !second)
                    break;
            }
        }
    }
}

} // namespace Tessaline

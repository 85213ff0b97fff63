// The drawing order of the selection: the selected patterns and shapes, and their
// symmetric partners alike, move in the element tree; the pattern list follows.

#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "scene/HierarchyDeposit.h"
#include "scene/LinkedPrimitive.h"
#include "scene/UnReChangeOrder.h"
#include "scene/UnReMultipleOperations.h"

#include <algorithm>

namespace Tessaline {

void PatternEditor::ChangedOrderForSelectedElement(unsigned orderType, unsigned /*unused*/,
                                                   UnReMultipleOperations* group)
{
    auto* const hierarchyBefore = new HierarchyDeposit(this);
    const std::vector<Pattern*> patternsBefore(patternList.begin(), patternList.end());

    ChangeChildrenOrder(orderType);

    // The partners of the selected patterns and of the selected shapes inside patterns.
    std::vector<Transformer*> partners;
    const auto addPartner = [&partners](Shape2D* shape) {
        if (Shape2D* partner = LinkedPrimitive::GetSymmetry(shape, false))
            partners.push_back(partner);
    };
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        if (pattern->IsSelected())
            addPartner(pattern);
        for (Shape2D* shape : pattern->GetInnerShapes())
            if (shape && shape->IsSelected())
                addPartner(shape);
    }
    if (!partners.empty())
        ChangeChildrenOrder(orderType, partners);

    std::stable_sort(patternList.begin(), patternList.end(), [](Pattern* a, Pattern* b) {
        return a->GetChildrenIndex() < b->GetChildrenIndex();
    });
    UpdateOrderByIndex();

    auto* const record =
        new UnReChangeOrder(this, hierarchyBefore, new HierarchyDeposit(this), patternsBefore);
    if (group)
        group->PushUndoFunction(record);
    else
        PushBackUnReStack(record);
}

void PatternEditor::UpdateOrderByIndex()
{
    patternList.UpdateIndex();
}

} // namespace Tessaline

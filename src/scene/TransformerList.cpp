#include "scene/TransformerList.h"

#include "scene/Transformer.h"

namespace Tessaline {

TransformerList::~TransformerList() = default;

void TransformerList::UnselectRecursive()
{
    for (Transformer* member : *this)
        member->UnselectRecursive();
}

void TransformerList::SelectRecursive(bool toAncestors, bool unselectSiblings, bool unselectSubtree)
{
    if (empty())
        return;
    if (unselectSiblings) {
        if (Transformer* parent = front()->GetParent())
            parent->UnselectRecursive();
    }
    for (Transformer* member : *this)
        member->SelectRecursive(toAncestors, false, unselectSubtree);
}

void TransformerList::CreateWithSameLevelSelected(Transformer* node)
{
    if (!node)
        return;
    clear();
    Transformer* parent = node->GetParent();
    if (!parent)
        return;
    for (Transformer* sibling : parent->GetChildren()) {
        if (sibling->IsSelected())
            push_back(sibling);
    }
}

} // namespace Tessaline

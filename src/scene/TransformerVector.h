#pragma once
// The element vector of transformers on which the model lists of the pattern window are
// built (patterns, shapes, prints, annotations, blocks, layers). Its entries are tree
// nodes, so removing one from the list also takes it out of its tree.
//
// T is a class derived from Transformer; kept in this header so that a list of any such
// class can be declared where the class is complete.

#include "scene/SceneObjectVector.h"
#include "scene/Transformer.h"

#include <algorithm>

namespace Tessaline {

template <typename T> class TransformerVector; // defined for pointer element types only

template <typename T> class TransformerVector<T*> : public SceneObjectVector<T*> {
  public:
    explicit TransformerVector(bool ownsElements) : SceneObjectVector<T*>(ownsElements) {}

    // Detaches the node from its parent and removes its first entry; nothing when the
    // vector does not hold it. The node is never deleted.
    void EraseChild(T* const& node)
    {
        const auto found = std::find(this->begin(), this->end(), node);
        if (found == this->end())
            return;
        if (node)
            node->Detach();
        this->erase(found);
    }

    // With unselectSiblings, first unselects the subtree of the first entry's parent;
    // then every entry gets SelectRecursive(toAncestors, false, unselectSubtree).
    void SelectRecursive(bool toAncestors, bool unselectSiblings, bool unselectSubtree)
    {
        if (this->empty())
            return;
        if (unselectSiblings && this->front()) {
            if (auto* parent = this->front()->GetParent())
                parent->UnselectRecursive();
        }
        for (T* node : *this) {
            if (node)
                node->SelectRecursive(toAncestors, false, unselectSubtree);
        }
    }
};

} // namespace Tessaline

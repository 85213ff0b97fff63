#pragma once
// A plain list of transformers that does not own them, with recursive selection over its
// members.

#include <vector>

namespace Tessaline {

class Transformer;

class TransformerList : public std::vector<Transformer*> {
  public:
    virtual ~TransformerList();

    // UnselectRecursive on every member.
    void UnselectRecursive();
    // With unselectSiblings, first unselects the subtree of the first member's parent;
    // then every member gets SelectRecursive(toAncestors, false, unselectSubtree).
    void SelectRecursive(bool toAncestors, bool unselectSiblings, bool unselectSubtree);
    // For a node: the list becomes the selected children of its parent, in their order
    // (empty when the node has no parent). A null node changes nothing.
    void CreateWithSameLevelSelected(Transformer* node);
};

} // namespace Tessaline

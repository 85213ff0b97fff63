#pragma once
// A snapshot of a transformer's tree of children: the node and, in child order, one
// record per child, down to the leaves. Commands record the tree before and after a
// change and put either back with Restore. The records point to the nodes without owning
// them; each also keeps its node's identity, so a node destroyed since the recording is
// recognised and left out instead of being touched.

#include <vector>

namespace Tessaline {

class Transformer;

class HierarchyDeposit {
  public:
    // Records the transformer's tree at once.
    explicit HierarchyDeposit(Transformer* transformer);
    // Deletes the child records.
    virtual ~HierarchyDeposit();

    // Records the transformer's current tree, replacing the earlier records.
    void Update(Transformer* transformer);
    // Gives every recorded node back exactly its recorded children, in the recorded order,
    // at every depth. Nodes that became children after the recording leave the lists
    // (detached, not deleted); a recorded node that no longer exists is skipped with its
    // subtree.
    void Restore();

    // Deletes the child record at index; nothing past the end.
    void DeleteChildren(unsigned int index);
    // Deletes every child record, first to last.
    void DeleteAllChildren();

    // The recorded node while it still exists, else null.
    Transformer* GetTransformer() const;
    const std::vector<HierarchyDeposit*>& GetChildren() const { return m_Children; }

  private:
    HierarchyDeposit(const HierarchyDeposit&) = delete;
    HierarchyDeposit& operator=(const HierarchyDeposit&) = delete;

    Transformer* m_pTransformer = nullptr;
    unsigned int m_TransformerID = 0;
    std::vector<HierarchyDeposit*> m_Children;
};

} // namespace Tessaline

#pragma once
// The undo record of a change of one instance ring: the ring before and the ring after,
// each an ordered list of its members. Undo dissolves the ring after and links the ring
// before again, Redo the reverse. The record owns none of the members.
//
// Level: the highest pending level among the patterns of the ring before.

#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class Instance;

class UnReChangeInstance : public UnReFunctionCloth {
  public:
    // The two rings as the caller collected them.
    UnReChangeInstance(Editor2D* editor, const std::vector<Instance*>& before,
                       const std::vector<Instance*>& after);
    // Taking item out of its ring, recorded before the change: the ring before is item's
    // ring from item on, the ring after the same without item.
    UnReChangeInstance(Editor2D* editor, Instance* item);
    // Putting newcomer into item's ring, recorded before the change: the ring after is
    // item's ring with newcomer in front.
    UnReChangeInstance(Editor2D* editor, Instance* item, Instance* newcomer);
    ~UnReChangeInstance() override;

    // Both leave the pivot alone.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // undo: leaves the ring after for the ring before; otherwise the reverse. The ring
    // left is dissolved through its first member; the ring restored is linked member to
    // next member.
    void Execute(Editor2D* editor, bool undo) override;
    ModificationMode GetModifMode() override;
    // Raises every pattern of the ring before to the level GetModifMode gives.
    ModificationMode UpdateModifMode() override;

    const std::vector<Instance*>& GetRingBefore() const { return m_Before; }
    const std::vector<Instance*>& GetRingAfter() const { return m_After; }

  private:
    std::vector<Instance*> m_Before;
    std::vector<Instance*> m_After;
};

} // namespace Tessaline

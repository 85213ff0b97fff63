#pragma once
// The undo record of symmetric links made and cut by one change. It keeps the pairs the
// change linked and the pairs it unlinked; Undo cuts the first and links the second again,
// Redo does the reverse. The record owns none of the linked items.
//
// Level: 0. Before a push it evens out the pending levels of every unlinked pair of
// patterns, so that both halves are rebuilt alike.

#include "scene/SymmetryPairVector.h"
#include "scene/UnReFunctionCloth.h"

namespace Tessaline {

class UnReChangeSymmetry : public UnReFunctionCloth {
  public:
    UnReChangeSymmetry(Editor2D* editor, const SymmetryPairVector& linked,
                       const SymmetryPairVector& unlinked);
    ~UnReChangeSymmetry() override;

    // Both leave the pivot alone.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Gives both patterns of every unlinked pair the higher of their two pending levels;
    // returns 0.
    ModificationMode UpdateModifMode() override;

    const SymmetryPairVector& GetLinkedPairs() const { return m_Linked; }
    const SymmetryPairVector& GetUnlinkedPairs() const { return m_Unlinked; }

  private:
    SymmetryPairVector m_Linked;
    SymmetryPairVector m_Unlinked;
};

} // namespace Tessaline

#pragma once
// The link of an item to its symmetric partner, the other half of a mirrored pair (left
// and right front). Linked partners point at each other; the partner is not owned. What a
// derived class copies to its partner when linking is done in its overrides.

namespace Tessaline {

class SymmetryPairVector;

class Symmetry {
  public:
    Symmetry() = default;
    // Copies keep the partner pointer; the partner itself is not changed.
    Symmetry(const Symmetry& other) = default;
    Symmetry& operator=(const Symmetry& other) = default;
    // Does not unlink: unlink an item before destroying it.
    virtual ~Symmetry();

    // Makes this item and partner each other's partner. A null partner only clears this
    // side.
    virtual void LinkSymmetry(Symmetry* partner);
    // Breaks the link on both sides and records the pair (this, former partner) in
    // removed; returns the former partner, null (and nothing recorded) when unlinked.
    virtual Symmetry* UnlinkSymmetry(SymmetryPairVector& removed);
    // Unlinks and links again with the same partner, so that a derived class derives the
    // partner anew from this item. Nothing for an unlinked item.
    virtual void UpdateSymmetry();

    // Sets the partner on this side only.
    void SetSymmetry(Symmetry* partner) { m_pSymmetry = partner; }
    Symmetry* GetSymmetry() const { return m_pSymmetry; }

  private:
    Symmetry* m_pSymmetry = nullptr;
};

} // namespace Tessaline

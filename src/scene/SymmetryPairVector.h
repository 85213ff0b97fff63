#pragma once
// Pairs of symmetric partners that were unlinked together, kept so that the links can be
// made again (undo and redo). Neither item of a pair is owned.

#include <utility>
#include <vector>

namespace Tessaline {

class Symmetry;

class SymmetryPairVector : public std::vector<std::pair<Symmetry*, Symmetry*>> {
  public:
    SymmetryPairVector() = default;
    SymmetryPairVector(const SymmetryPairVector& other) = default;
    SymmetryPairVector& operator=(const SymmetryPairVector& other) = default;
    virtual ~SymmetryPairVector();

    // Links every pair again, in order, through the first item's LinkSymmetry.
    void Link();
    // Unlinks the first item of every pair, in order, recording the broken pairs in
    // removed (which may be this list itself: only the pairs held at the call are used).
    void Unlink(SymmetryPairVector& removed);
};

} // namespace Tessaline

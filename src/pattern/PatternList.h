#pragma once
// The ordered list of the garment's patterns. Whether it owns them is given at
// construction; assignment copies the pointers, never the patterns.

#include "mathsim/PLIndex.h"
#include "pattern/Pattern.h"
#include "scene/TransformerVector.h"

#include <algorithm>
#include <memory>

namespace Tessaline {

class PatternList : public TransformerVector<Pattern*> {
  public:
    explicit PatternList(bool ownsElements) : TransformerVector<Pattern*>(ownsElements) {}

    // Whether a pattern of the list wears that very fabric (never for an empty one).
    bool IsFabricReferred(const std::shared_ptr<Fabric>& fabric) const
    {
        return fabric && std::any_of(begin(), end(), [&](Pattern* pattern) {
                   return pattern && pattern->GetFabric() == fabric;
               });
    }

    // ---- solver triangle maps ----
    // Every pattern's map sized to its 3D triangle count, all entries -1.
    void CreateToSimTriangleIndex()
    {
        for (Pattern* pattern : *this)
            pattern->CreateToSimTriangleIndex();
    }
    void ClearToSimTriangleIndex()
    {
        for (Pattern* pattern : *this)
            pattern->ClearToSimTriangleIndex();
    }
    // True for an empty list, else whether the first pattern's map is empty (the maps are
    // made and cleared together).
    bool IsToSimTriangleIndexEmpty() const
    {
        return empty() || front()->IsToSimTriangleIndexEmpty();
    }
    // The solver triangle of (pattern place, triangle); -1 for an empty list, a place
    // outside the list, a triangle beyond the map or one the solver does not hold.
    int GetSimTriangleIndexFromPLIndex(const PLIndex& index) const
    {
        return GetSimTriangleIndexFromPLIndex(*this, index);
    }
    static int GetSimTriangleIndexFromPLIndex(const std::vector<Pattern*>& patterns,
                                              const PLIndex& index)
    {
        const Pattern* pattern = PatternAt(patterns, index);
        return pattern ? pattern->GetToSimTriangleIndex(unsigned(index.index)) : -1;
    }
    // Maps an unmapped triangle that is not collapsed; false, changing nothing, otherwise.
    bool AddPLIndexSimTriangleIndexMap(const PLIndex& index, int simTriangle)
    {
        Pattern* pattern = PatternAt(*this, index);
        return pattern && pattern->AddToSimTriangleIndex(unsigned(index.index), simTriangle);
    }

  private:
    static Pattern* PatternAt(const std::vector<Pattern*>& patterns, const PLIndex& index)
    {
        return index.IsValid() && unsigned(index.pattern) < patterns.size()
                   ? patterns[unsigned(index.pattern)]
                   : nullptr;
    }
};

} // namespace Tessaline

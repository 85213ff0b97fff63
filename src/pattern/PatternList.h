#pragma once
// The ordered list of the garment's patterns. Whether it owns them is given at
// construction; assignment copies the pointers, never the patterns.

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
};

} // namespace Tessaline

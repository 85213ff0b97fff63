#pragma once
// The ordered list of the garment's patterns. Whether it owns them is given at
// construction; assignment copies the pointers, never the patterns.

#include "pattern/Pattern.h"
#include "scene/TransformerVector.h"

namespace Tessaline {

class PatternList : public TransformerVector<Pattern*> {
  public:
    explicit PatternList(bool ownsElements) : TransformerVector<Pattern*>(ownsElements) {}
};

} // namespace Tessaline

#pragma once
// The ordered list of the garment's patterns. Whether it owns them is given at
// construction; assignment copies the pointers, never the patterns.

#include "core/SuperVector.h"
#include "pattern/Pattern.h"

namespace Tessaline {

class PatternList : public SuperVector<Pattern*> {
  public:
    explicit PatternList(bool ownsElements) : SuperVector<Pattern*>(ownsElements) {}
};

} // namespace Tessaline

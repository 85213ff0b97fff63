#pragma once
// The pins of a pattern or of a line: a vector of Pin pointers that deletes them when its
// ownership flag is set; copies share the pointers.

#include "core/containers/SuperVector.h"
#include "fabric/Pin.h"

namespace Tessaline {

class PinList : public SuperVector<Pin*> {
  public:
    explicit PinList(bool ownsElements) : SuperVector<Pin*>(ownsElements) {}
};

} // namespace Tessaline

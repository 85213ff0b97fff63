#pragma once
// A binding trim: a folded tape laid along a chain of thick parametric lines on the garment's
// patterns.

#include "sewingstyle/ParametricLineGroupElement.h"

namespace Tessaline {

class Binding : public ParametricLineGroupElement {
  public:
    Binding();
};

} // namespace Tessaline

#pragma once
// A piping trim: a cord wrapped in fabric laid along a path over the garment's pattern edges.

#include "sewingstyle/ParametricLineGroupElement.h"

namespace Tessaline {

class Piping : public ParametricLineGroupElement {
  public:
    Piping();
};

} // namespace Tessaline

#pragma once
// A thick line of a parsed PACX document (a decor stitch, a seam allowance or a sewn side):
// its placement flags and kind, and the parametric line it covers, which it owns.

#include <memory>

namespace Tessaline {

class ParametricLineElement;

class ThickParametricLineElement {
  public:
    ThickParametricLineElement();
    ~ThickParametricLineElement();
    ThickParametricLineElement(const ThickParametricLineElement&) = delete;
    ThickParametricLineElement& operator=(const ThickParametricLineElement&) = delete;

    // The defaults below; the parametric line is released.
    void Initialize();

    bool flip = false;
    bool bothSideOnInnerShape = false;
    bool extendStart = true;
    bool extendEnd = true;
    int thickLineType = 0;
    bool curved = false;
    float curveRadius = 5.0f;
    bool rightAngled = false;
    int index = 0;
    // Always set by the reader.
    int startOuterSeamAllowanceType = 0;
    int endOuterSeamAllowanceType = 0;
    float outerSeamAllowanceOffset = 0.0f;
    std::unique_ptr<ParametricLineElement> parametricLine;
};

} // namespace Tessaline

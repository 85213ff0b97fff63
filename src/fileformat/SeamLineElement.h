#pragma once
// What the PACX reader takes from one "SeamLine" element: the pattern it lies on, its start
// and end lines with their ratios, its direction ("Reverse") and its colour.

#include "geometry2d/CombinationGID.h"
#include "mathsim/vec3.h"

namespace Tessaline {

class SeamLineElement {
  public:
    SeamLineElement() { Initialize(); }

    void Initialize();

    CombinationGID refPattern;
    CombinationGID start;
    CombinationGID end;
    float startRatio = 0.0f;
    float endRatio = 1.0f;
    bool isReversed = true;
    vec3 color = vec3(1.0f, 0.0f, 0.0f);
};

} // namespace Tessaline

#pragma once
// The stretch of an outline that a parsed PACX thick line covers: the shape (pattern GID
// from "RefShapeGID"), the lines it starts and ends on (line GIDs), its colour, its ratios
// on those lines and its direction.

#include "geometry2d/CombinationGID.h"
#include "mathsim/vec3.h"

namespace Tessaline {

class ParametricLineElement {
  public:
    ParametricLineElement() { Initialize(); }

    void Initialize();

    CombinationGID refShape;
    CombinationGID startLine;
    CombinationGID endLine;
    vec3 color;
    float startRatio = 0.0f;
    float endRatio = 1.0f;
    bool direction = true;
};

} // namespace Tessaline

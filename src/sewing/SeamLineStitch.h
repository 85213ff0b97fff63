#pragma once
// One stitch line of a topstitch or puckering laid along a sewing: the piece of the stitch
// on one outline stretch of one side, owned by its SeamLineStitchPair.

#include "sewingstyle/ThickParametricLine.h"

namespace Tessaline {

class SeamLineStitch : public ThickParametricLine {
  public:
    SeamLineStitch();
    ~SeamLineStitch() override;

    // No styles, the base defaults, ElementType::SeamLineStitch.
    void Initialize();
    using ThickParametricLine::Create;
    void Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio, float endRatio,
                bool direction, ThickLineType type);
    void Set(Shape2D* shape, Line* startLine, Line* endLine, float startRatio, float endRatio,
             bool direction, ThickLineType type);
};

} // namespace Tessaline

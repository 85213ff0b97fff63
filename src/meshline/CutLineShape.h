#pragma once
// A shape of cut lines drawn over the garment's meshes in the avatar window: the lines of a
// circumference measure or of a cut through the garment. The garment keeps its saved shapes
// in its cut-line-shape list.

#include "scene/Element.h"

namespace Tessaline {

class CutLineShape : public Element {
  public:
    CutLineShape();
    ~CutLineShape() override;
    CutLineShape(const CutLineShape&) = delete;
    CutLineShape& operator=(const CutLineShape&) = delete;
};

} // namespace Tessaline

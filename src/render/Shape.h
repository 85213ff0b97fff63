#pragma once
// The render geometry of one 3D item (an avatar body, a pattern piece, a trim, an imported
// object), drawn by the material shape that holds it.
//
// Only the element itself (named "Shape", element type 21) is here: the vertex sources,
// index meshes and buffers belong to the rendering subsystem and are not here yet.

#include "scene/Element.h"

namespace Tessaline {

class Shape : public Element {
  public:
    Shape();
    ~Shape() override;

    // Named "Shape", element type 21.
    void Initialize();
};

} // namespace Tessaline

#pragma once
// A material mesh laid over the cloth to show a print, a thick region strip or a button
// hole. Geometry-only passes (picking, shadows) leave overlays out: the cloth under them is
// drawn already.

#include "render/MatMesh.h"

namespace Tessaline {

class PrintOverlayMatMesh : public MatMesh {
  public:
    PrintOverlayMatMesh();
    ~PrintOverlayMatMesh() override;
};

} // namespace Tessaline

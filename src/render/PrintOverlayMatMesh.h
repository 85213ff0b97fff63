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

    // ---- material shape ----
    // A mesh of kind 2 on mesh of shape; the flags say whether it shows a button hole and
    // whether it belongs to a thick region. Body in MatMeshShapeLink.cpp.
    PrintOverlayMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material, bool isButtonHole,
                        bool isThickRegion);
    bool IsButtonHole() const { return m_IsButtonHole; }
    bool IsThickRegion() const { return m_IsThickRegion; }

  private:
    bool m_IsButtonHole = false;
    bool m_IsThickRegion = false;
};

} // namespace Tessaline

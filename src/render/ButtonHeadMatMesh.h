#pragma once
// The material mesh of a button head. It remembers the head it shows (the garment's); a
// mesh without head answers as no button-head mesh.

#include "render/MatMesh.h"

namespace Tessaline {

class ButtonHeadMatMesh : public MatMesh {
  public:
    ButtonHeadMatMesh(MatShape* shape, ButtonHead* head, IndexedMesh* mesh, Material* material);

    // The button-head kind, no head.
    void Initialize();

    void SetButtonHead(ButtonHead* head) { m_ButtonHead = head; }
    ButtonHead* GetButtonHead() const override { return m_ButtonHead; }
    bool IsButtonHeadMatmesh() const override { return m_ButtonHead != nullptr; }

  private:
    ButtonHead* m_ButtonHead = nullptr;
};

} // namespace Tessaline

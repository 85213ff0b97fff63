#pragma once
// The material mesh of a button head. It remembers the head it shows (the garment's) and
// moves, glues and reports picks through the 3D node of its material shape whatever the
// joints; a mesh without head does none of it and answers as no button-head mesh.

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

    // Forwarded to the mesh's 3D node without the joint test of a plain mesh.
    void TransformInWorld(const mat4& transform) override;
    void TranslateInWorld(const vec3& offset, bool flag) override;
    // Forwarded to the 3D node of the material shape's front mesh; returns that node, none
    // without one.
    Element* SetGlued(Pattern* pattern, unsigned int triangle, const vec3& position,
                      GlueData& glue) override;
    // The picked point to the registry's garment, for a mesh the garment drives.
    void UpDatePickedObjectForClothController() override;

  private:
    ButtonHead* m_ButtonHead = nullptr;
};

} // namespace Tessaline

#pragma once
// The material mesh of a garment piece: one fabric face of a pattern. It hands selection to
// the pattern it shows, so that clicking the piece in the 3D window selects the piece
// itself, tells the garment which of its triangles was picked, and writes the pattern's
// texture coordinates into its index mesh. The pattern is its render shape's.

#include "render/MatMesh.h"

namespace Tessaline {

class PatternMatMesh : public MatMesh {
  public:
    PatternMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material);

    // The pattern kind.
    void Initialize();

    // The pattern's selection; without a pattern an internal error and false.
    bool IsSelected() override;
    void Select() override;
    // Also forgets the picked triangle and vertex.
    void Unselect() override;
    void GetRealSelectedElementList(std::vector<Element*>& out) override;
    // Adds nothing: the pattern stands for the mesh.
    void GetSelectedElementList(std::vector<SelectedElement>& out) override;

    // Nothing without a pattern or while the garment is edited. With Control or Shift held
    // a selected mesh is only unselected; otherwise it is selected, the hit recorded and
    // handed to the garment.
    void Pick(const vec3& rayFrom, const vec3& rayTo, bool flag1, bool flag2,
              Camera* camera) override;
    // The picked triangle to the garment; on a thick piece the back layer's triangles
    // (n .. 2n - 1 for n 2D triangles) map to the same simulation triangle, and the side
    // triangles (2n on) hand nothing over. The mesh must have a controller.
    void UpDatePickedObjectForClothController() override;

    void Render(SceneObject::TransparentObjectRenderMode pass, MatShapeRenderMode mode,
                bool useTexture, zaz::glShader* shader) override;
    // Under the pattern's name, so that picking finds the pattern.
    void RenderGeometryOnlyInMatMesh(bool noQuadDisplay) override;
    void RenderGeometryOnlyWithoutPins(bool noQuadDisplay);

    // The front (0) and side (2) faces are written directly, any other face with corners 1
    // and 2 of each triangle exchanged.
    void SetTexCoord(unsigned int count, vec2* uvs, unsigned int* uvIndices,
                     const MaterialFaceType& face,
                     const PrintOverlayRenderCondition& condition) override;
};

} // namespace Tessaline

#pragma once
// A material mesh laid over the cloth to show a print, a thick region strip or a button
// hole. Geometry-only passes of the scene (picking, shadows) leave overlays out: the cloth
// under them is drawn already.
//
// It keeps the 2D positions and normals it is given, and writes the print's texture
// coordinates into its index mesh by the render condition of the print: both layers of a
// thick overlay, the front one, or the back one with the opposite winding.

#include "render/MatMesh.h"

namespace Tessaline {

class PrintOverlayMatMesh : public MatMesh {
  public:
    PrintOverlayMatMesh();
    // After Create the 2D arrays are empty and the two flags are stored.
    PrintOverlayMatMesh(MatShape* shape, IndexedMesh* mesh, Material* material, bool isButtonHole,
                        bool isThickRegion);
    ~PrintOverlayMatMesh() override;

    // The print-overlay kind, no material yet.
    void Initialize();

    bool IsButtonHole() const { return m_IsButtonHole; }
    bool IsThickRegion() const { return m_IsThickRegion; }

    // Copies count positions and normals in place of the previous arrays.
    void SetPositionAndNormal(const vec2* positions, const vec2* normals, unsigned int count);
    const vec2* GetPositions2D() const { return m_Positions2D; }
    const vec2* GetNormals2D() const { return m_Normals2D; }
    unsigned int GetCount2D() const { return m_Count2D; }
    void ClearMat() {}

    // Nothing while the pattern under the overlay is hidden in 3D.
    void Render(SceneObject::TransparentObjectRenderMode pass, MatShapeRenderMode mode,
                bool useTexture, zaz::glShader* shader) override;
    // Nothing for a button hole while buttons are hidden, or when not visible.
    void RenderGeometryOnlyInMatMesh(bool noQuadDisplay) override;
    // By condition: 0, 1, 4 direct; 3 direct, then the back layer (entries n .. 2n - 1)
    // swapped; 5 swapped; 2 nothing. The face is not used.
    void SetTexCoord(unsigned int count, vec2* uvs, unsigned int* uvIndices,
                     const MaterialFaceType& face,
                     const PrintOverlayRenderCondition& condition) override;

  private:
    void FreeArrays2D();

    vec2* m_Positions2D = nullptr;
    vec2* m_Normals2D = nullptr;
    unsigned int m_Count2D = 0;
    bool m_IsButtonHole = false;
    bool m_IsThickRegion = false;
};

} // namespace Tessaline

#pragma once
// The render shape of a garment part drawn over a 2D object of the pattern editor: a
// pattern piece, a print, a buttonhole, another fabric-bearing shape or the meshed strip
// beside a thick line. It adds the link to that object and to the pattern it lies on, the
// cloth's half thickness per vertex (by which the surface is pushed out along its normals),
// the choice of visible faces, and unified texture coordinates that map the whole pattern
// onto the unit square (texture-coordinate source 2, purpose 2).

#include "render/Shape.h"

#include <vector>

namespace Tessaline {

class ButtonHole;
class FabricShape2D;
class Mesh2D;
class ObjLoader;
class ObjMesh;
class Pattern;
class PrintTexture;
class ThickRegion;
struct TrianglePoint;

class ClothShape : public Shape {
  public:
    // A garment piece: its texture coordinates serve as first and second coordinates; it
    // is thick when built from more than one index list. The second count vector is not
    // read.
    ClothShape(unsigned int count, vec3* positions, vec3* normals, vec2* texCoords,
               unsigned int* renderToPhysical, unsigned int* renderToPattern,
               const std::vector<unsigned int>& indexCounts, const std::vector<unsigned int>&,
               const std::vector<unsigned int*>& indexLists, Mesh2D* mesh2D, Pattern* parentPattern,
               const std::vector<unsigned int>& quadIndexCounts,
               const std::vector<unsigned int*>& quadIndexLists, bool isQuadMesh);
    // A print overlay, each vertex glued to a triangle point of the parent pattern's mesh.
    // The two maps and the second count vector are not read.
    ClothShape(unsigned int count, vec3* positions, vec3* normals, vec2* texCoords, unsigned int*,
               unsigned int*, const std::vector<unsigned int>& indexCounts,
               const std::vector<unsigned int>&, const std::vector<unsigned int*>& indexLists,
               TrianglePoint* points, Mesh2D* mesh2D, Pattern* parentPattern);
    ClothShape(const ObjLoader& loader, Mesh2D* mesh2D, Pattern* pattern);
    ClothShape(const ObjLoader& loader, ObjMesh& part, Mesh2D* mesh2D, Pattern* pattern);
    // Without unified texture coordinates.
    ClothShape(std::vector<vec3>& positions, std::vector<vec2>& texCoords,
               std::vector<unsigned int>& indices, Mesh2D* mesh2D, Pattern* pattern);
    ClothShape(Shape* other, Mesh2D* mesh2D, Pattern* pattern);
    ~ClothShape() override;

    // Not thick, no half thickness, no 2D mesh, no parent pattern; frees nothing.
    void Initialize();
    void CreateSub(Mesh2D* mesh2D, Pattern* parentPattern, bool isThick, bool makeUnifiedTexCoord);
    // Frees the half thickness.
    void Clear();

    // Also resets the render-to-pattern map to the identity over source i.
    void SetPosition(unsigned int i) override;

    // ---- the 2D object ----
    Mesh2D* GetMesh2D() const { return m_Mesh2D; }
    Pattern* GetParentPattern() const override { return m_ParentPattern; }
    // The 2D object seen as each class; null when it is none or of another class.
    Pattern* GetPattern() override;
    const Pattern* GetPattern() const override;
    PrintTexture* GetPrintTexture() const override;
    virtual FabricShape2D* GetFabricShape2D() const;
    virtual ButtonHole* GetButtonHole() const;
    virtual ThickRegion* GetThickRegion() const;

    // ---- thickness ----
    // Never for a curved pattern.
    bool IsThick() const override;
    void MakeThick(bool thick) { m_IsThick = thick; }
    // Copies vertex-count values.
    void SetHalfThickness(const float* values);
    const float* GetHalfThickness() const { return m_HalfThickness; }
    // Pushes each vertex out along its normal (given in the local frame) by its half
    // thickness; requires the half thickness.
    void MakeThick(const vec3* normals);

    // 0 both faces, 1 the front, 2 the back.
    int GetRenderFace() const override;
    // Builds the unified texture coordinates, or rewrites them in place when built.
    void UpdateUnifiedTexCoord();

  private:
    // Whether the shape is driven by the garment while it shows thickness.
    bool IsShownThickByGarment() const;

    bool m_IsThick = false;
    Mesh2D* m_Mesh2D = nullptr;
    Pattern* m_ParentPattern = nullptr;
    float* m_HalfThickness = nullptr;
    unsigned int m_HalfThicknessCount = 0;

  public:
    // ---- material shape ----
    bool IsClothShape() const override { return true; }
};

} // namespace Tessaline

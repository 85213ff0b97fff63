#pragma once
// The 2D shape that carries a fabric: every pattern piece, print texture and button style
// is one. To the editable outline (Shape2D) it adds the fabric the piece is cut from, the two
// meshes made from the outline (the flat simulation mesh, Mesh2D, and the draped 3D side,
// Mesh3D, whose vertex i is vertex i of the 2D mesh unless the 3D mesh is OBJ-based), the
// texture placement of every colourway (GrainLineInfoList), the local-to-UV transform and the
// link to the render shape that draws the piece in 3D.
//
// Kinds, given at construction: an ordinary piece points at a fabric of the registry's fabric
// library and saves only its index; a print texture or a button style gets a private fabric
// ("PT_FABRIC", "BTN_FABRIC") and saves that fabric's whole record; a button hole and a
// zipper's teeth pattern save no fabric (their owners supply it).
//
// The members are spread over:
//   FabricShape2D.cpp        construction, fabric, materials, kinds and the record
//   FabricShape2DMeshes.cpp  the mesh builders, copies, mirroring, normals and boundary walk

#include "fabric/GrainLineInfoList.h"
#include "meshing/Mesh2D.h"
#include "meshing/Mesh3D.h"
#include "meshing/UVTransformer.h"
#include "shape/Shape2D.h"

#include <memory>
#include <set>
#include <vector>

namespace Tessaline {

class Fabric;
class Image;
class MatShape;
class Texture;

class FabricShape2D : public Shape2D,
                      public Mesh2D,
                      public Mesh3D,
                      public GrainLineInfoList,
                      public UVTransformer {
  public:
    // Both meshes copy their data under one name; the argument says which.
    using Mesh2D::CopyMeshData;
    using Mesh3D::CopyMeshData;

    // An ordinary shape: FabricShape2D(false, false, false, false).
    FabricShape2D();
    FabricShape2D(bool printTexture, bool buttonStyle, bool buttonHead, bool buttonHole);
    ~FabricShape2D() override;

    // Initialize, stores the kind flags and chooses the fabric of the kind.
    void Create(bool printTexture, bool buttonStyle, bool buttonHead, bool buttonHole);
    // No fabric, no render shape, no unified UVs, every flag cleared, default angle 0.
    void Initialize();

    // ---- fabric ----
    // The fabric the shape is cut from; derived kinds may supply another. Empty while the
    // shape wears none (a button head or hole before its owner gives one).
    virtual std::shared_ptr<Fabric> GetFabric() const { return m_pFabric; }
    virtual std::shared_ptr<const Fabric> GetConstFabric() const { return m_pFabric; }
    // Stores a fabric (never null); a pattern hands its physics to a running simulation.
    void SetFabric(const std::shared_ptr<Fabric>& fabric);
    void SetFabricWithoutUpdate(const std::shared_ptr<Fabric>& fabric) { m_pFabric = fabric; }
    // The position of the shape's fabric in the registry's fabric library (0xFFFFFFFF when
    // it wears none or one the library does not hold).
    unsigned int GetFabricIndex() const;

    // ---- materials and the render shape ----
    // The fabric's material of the current colourway for the face; null without fabric.
    Material* GetMaterial(const MaterialFaceType& face) override;
    const Material* GetConstMaterial(const MaterialFaceType& face) const;
    // The material shape that shows the piece in 3D (not owned); null when none.
    MatShape* GetMatShape() const { return m_pMatShape; }
    void SetMatShape(MatShape* shape) { m_pMatShape = shape; }
    // The render shape's mesh of the face; null without render shape.
    MatMesh* GetMatMesh(const MaterialFaceType& face) override;
    // Adds every image of the fabric's colourway materials; nothing without fabric.
    void GetImageSet(std::set<Image*>& images) const;

    // ---- opacity and weight (the fabric's; neutral values without fabric) ----
    // 0 without fabric.
    virtual float GetAlpha();
    virtual void SetAlpha(float alpha);
    // Front, back, side; three values of 1 without fabric.
    virtual void GetAlpha(std::vector<float>& alphas);
    virtual void SetAlpha(const std::vector<float>& alphas);
    // The fabric's density times the 2D mesh's area.
    float GetWeight() const;
    // Sets the fabric's density to weight / area; false, changing nothing, without fabric or
    // for a mesh without area.
    bool SetWeight(float weight);

    // ---- kinds and selection ----
    bool IsPrintTexture() const { return m_bPrintTexture; }
    bool IsButtonStyle() const { return m_bButtonStyle; }
    bool IsButtonHead() const { return m_bButtonHead; }
    bool IsButtonHole() const { return m_bButtonHole; }
    bool IsUsedZipper() const { return m_bZipper; }
    // A button head or a button hole.
    bool IsButtonItem() const { return m_bButtonHead || m_bButtonHole; }
    void SetUsedZipper() { m_bZipper = true; }
    // With a parent node: every selected fabric shape among its children, in child order;
    // without one out is left as it is.
    void GetSelectedBrother(std::vector<FabricShape2D*>& out);
    float GetDefaultTexAngle() const { return m_fDefaultTexAngle; }
    void SetDefaultTexAngle(float angle) { m_fDefaultTexAngle = angle; }
    const vec2& GetMinCornerRatio() const { return m_MinCornerRatio; }
    const vec2& GetMaxCornerRatio() const { return m_MaxCornerRatio; }
    const vec2& GetBoxLength() const { return m_BoxLength; }
    void SetCornerRatios(const vec2& min, const vec2& max, const vec2& boxLength);

    // ---- texture hooks: nothing here; patterns and print textures place their textures ----
    virtual void SetTextureInitInfo(const MaterialFaceType& face, Texture* texture);
    void UpdateNormalizedTextureCoord(const MaterialFaceType& face) override;
    virtual void UpdateTextuerCoordOfCurrentFace();
    virtual void LoadTexture(Texture* texture);
    virtual void UpdateTexCoordOnMatMesh(const MaterialFaceType& face);
    // One texture coordinate per 2D vertex, a new array the caller owns; null here.
    virtual vec2* ComputeTextureCoord(const MaterialFaceType& face);

    // ---- meshes (FabricShape2DMeshes.cpp) ----
    // The 3D mesh's own counts and triangles when it is OBJ-based, otherwise those of the
    // 2D mesh (whose vertices the 3D positions follow).
    unsigned int GetVertexCount3D() const override;
    const unsigned int* GetTriangleToVertexIndex3D() const override;
    unsigned int GetTriangleCount3D() const override;
    // The 2D mesh over the given texture coordinates and triangles, the 3D mesh over the
    // positions.
    void MakeMesh(std::vector<vec3>& positions, std::vector<vec2>& uvs,
                  std::vector<unsigned int>& indices);
    // This shape becomes a copy of source (pasting, duplicating, mirroring).
    void Create(FabricShape2D* source, bool mirror, const vec3& offset, const vec2& mirrorCenter2D,
                const vec3& mirrorCenter3D, bool copyMesh, bool offsetAlongNormal,
                float normalOffset);
    // Area-weighted unit normals of the 3D mesh, one per 3D vertex.
    void ComputeNormal(std::vector<vec3>& normals) const;
    // The point a*V0 + b*V1 + c*V2 of a triangle; the origin for one that is not the mesh's.
    vec2 GetPosition2D(unsigned int triangle, const vec3& abc) const;
    vec3 GetPosition3D(unsigned int triangle, const vec3& abc) const;
    // Whether the 3D triangle exists and its corners have 3D positions.
    bool IsValidTriangle3D(unsigned int triangle) const;
    // Mirrors both meshes in place across the vertical line through center, then moves them.
    virtual void MirrorMesh(const vec2& center, const vec2& offset);
    // Mirrors the outline about center, then the meshes.
    void SetMirrorShapeMesh(const vec2& center, const vec2& offset);
    // The outline line holding a boundary mesh vertex and its place on that line: null, -1
    // when the vertex lies on no line.
    void GetLineAndLocalIndex(const int& meshIndex, Line*& line, int& localIndex) const;
    void GetLineAndAlpha(const int& meshIndex, Line*& line, float& alpha) const;
    // The boundary mesh vertex before or after one along the outline; -1 (as unsigned) when
    // the vertex lies on no line.
    unsigned int GetPrevMeshIndex(const int& meshIndex) const;
    unsigned int GetNextMeshIndex(const int& meshIndex) const;

    // ---- the record (only what this class adds; the caller saves the outline) ----
    using Shape2D::Save;
    void Save(TSVariantMap& map) override;
    using Shape2D::Load;
    // folder: the document's folder, for the fabric's texture files; fabricIndexBase is added
    // to a stored fabric index, which binds a library fabric only with bindLibraryFabric.
    void Load(const TSVariantMap& map, unsigned int version, const QString& folder,
              unsigned int fabricIndexBase, bool bindLibraryFabric);

  private:
    // Whether the shape keeps its fabric by library index (and not a private record).
    bool SavesFabricIndex() const { return !m_bPrintTexture && !m_bButtonStyle && !m_bZipper; }
    bool SavesPrivateFabric() const
    {
        return (m_bPrintTexture || m_bButtonStyle) && !m_bZipper && !m_bButtonHole;
    }
    // The boundary lists of line i, checked to be parallel.
    void FindBoundaryVertex(int meshIndex, Line*& line, int& localIndex) const;

  public:
    // The texture angle (degrees) of the current colourway's placement (colourway 0 for a
    // button style); setting it normalises the angle into [0, 360).
    float GetSignedTexAngle() const;
    void SetSignedTexAngle(const float& angle);
    float GetTextureAngle() const { return GetSignedTexAngle(); }

    // ---- texture placement (FabricShape2DTexturePlacement.cpp) ----
    // The texture origin (translation, local frame) of the current colourway's placement
    // (colourway 0 for a button style).
    vec2 GetSignedTexTranslation() const;
    void SetSignedTexTranslation(const vec2& translation);
    // The signed texture angle normalised into [0, 360); every face shares it.
    float GetLocalGrainAngle(const MaterialFaceType& face) const;
    // The inverse of the rotation by the shape's world angle followed by the translation of
    // its local-to-world matrix; the matrix's scale and mirroring are left out.
    mat3 GetInverseShapeWorldRotationAndTranslation() const;

  private:
    std::shared_ptr<Fabric> m_pFabric;
    bool m_bPrintTexture = false;
    bool m_bButtonStyle = false;
    bool m_bButtonHead = false;
    bool m_bZipper = false;
    bool m_bButtonHole = false;
    MatShape* m_pMatShape = nullptr;
    std::unique_ptr<vec2[]> m_UnifiedUVs;
    vec2 m_MinCornerRatio;
    vec2 m_MaxCornerRatio;
    vec2 m_BoxLength;
    float m_fDefaultTexAngle = 0.0f;
};

} // namespace Tessaline

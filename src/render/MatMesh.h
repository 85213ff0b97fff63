#pragma once
// One part of a material shape drawn with one material (ElementType::MatMesh, "MAT_MESH").
//
// Only the element is here: geometry, materials and drawing belong to the rendering
// subsystem and are not here yet.

#include "mathsim/vec3.h"
#include "scene/SceneObject.h"
#include "scene/TSAABB.h"

class TSVariantMap;

namespace zaz {
class glShader;
}

namespace Tessaline {

class IndexedMesh;
class MatShape;
class Material;

class MatMesh : public SceneObject {
  public:
    MatMesh();
    ~MatMesh() override;

    // ElementType::MatMesh.
    void Initialize();

    // ---- material shape ----
    // The least a material shape needs of its meshes: the link to its index mesh, the
    // material (a counted reference; a registry default when none is given), the kind,
    // the mass, the box, and drawing the index mesh in the material's colour.
    // Bodies in MatMeshShapeLink.cpp.
    MatMesh(MatShape* shape, IndexedMesh* mesh, Material* material);
    void Create(MatShape* shape, IndexedMesh* mesh, Material* material);
    MatShape* GetMatShape() const { return m_MatShape; }
    IndexedMesh* GetIndexedMesh() const { return m_IndexedMesh; }
    Material* GetMaterial() const { return m_Material; }
    void SetMaterial(Material* material);
    int GetType() const { return m_MatMeshType; }
    void SetType(int type) { m_MatMeshType = type; }
    float GetMass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    bool IsClothMatMesh() const;
    bool IsButtonHeadMatmesh() const { return m_MatMeshType == 3; }
    // The world box of the render shape's vertices; empty without any.
    TSAABB<vec3> GetAABB() const;
    virtual void Render(SceneObject::TransparentObjectRenderMode pass, int renderMode,
                        bool useTexture, zaz::glShader* shader);
    virtual void RenderGeometryOnlyInMatMesh(bool noQuadDisplay);
    // The element record, on index mesh mesh of shape, with a default material.
    virtual void Load(const TSVariantMap& map, unsigned int version, MatShape* shape,
                      IndexedMesh* mesh, const QString& folder);

  private:
    MatShape* m_MatShape = nullptr;
    IndexedMesh* m_IndexedMesh = nullptr;
    Material* m_Material = nullptr;
    int m_MatMeshType = 4;
    float m_Mass = 0.0f;
};

} // namespace Tessaline

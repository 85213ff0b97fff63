#pragma once
// The 2D shape that carries a fabric: every pattern piece, print texture and button style
// is one. Beside its outline it holds the two meshes made from it: the flat simulation
// mesh (Mesh2D, in window coordinates) and the 3D side (Mesh3D, the current 3D position of
// every simulation vertex).
//
// This holds the mesh services that the scene code reads (positions from barycentric
// weights, the 3D counts and triangles) over the editable outline (Shape2D), the fabric
// the shape wears and its grain line per colourway. Texture placement and persistence
// belong to the fabric subsystem and are not here yet.

#include "fabric/GrainLineInfoList.h"
#include "meshing/Mesh2D.h"
#include "meshing/Mesh3D.h"
#include "shape/Shape2D.h"

#include <memory>

namespace Tessaline {

class Fabric;

class FabricShape2D : public Shape2D, public Mesh2D, public Mesh3D, public GrainLineInfoList {
  public:
    FabricShape2D();
    ~FabricShape2D() override;

    // The 3D mesh's own counts and triangles when it is OBJ-based, otherwise those of the
    // 2D mesh (whose vertices the 3D positions follow).
    unsigned int GetVertexCount3D() const override;
    const unsigned int* GetTriangleToVertexIndex3D() const override;
    unsigned int GetTriangleCount3D() const override;

    // The window point a*V0 + b*V1 + c*V2 of the 2D mesh's triangle; the origin for a
    // triangle that is not one of the mesh's.
    vec2 GetPosition2D(unsigned int triangle, const vec3& abc) const;
    // The same over the 3D positions and the 3D triangles.
    vec3 GetPosition3D(unsigned int triangle, const vec3& abc) const;
    // Whether the 3D triangle exists and its corners have 3D positions.
    bool IsValidTriangle3D(unsigned int triangle) const;

    // The fabric the shape wears; possibly empty.
    virtual std::shared_ptr<Fabric> GetFabric() const { return m_pFabric; }
    void SetFabric(const std::shared_ptr<Fabric>& fabric) { m_pFabric = fabric; }
    // The position of the shape's fabric in the registry's fabric library (0xFFFFFFFF
    // when it wears none or one the library does not hold).
    unsigned int GetFabricIndex() const;
    // The fabric's material of the current colourway for the face; null without fabric.
    Material* GetMaterial(const MaterialFaceType& face) override;
    // "iFabricIndex": the position of the fabric in the registry's last fabric-list save.
    using Shape2D::Save;
    void Save(TSVariantMap& map) override;

  private:
    std::shared_ptr<Fabric> m_pFabric;
};

} // namespace Tessaline

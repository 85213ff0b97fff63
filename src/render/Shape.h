#pragma once
// The render geometry of one 3D item (an avatar body, a pattern piece, a trim, an imported
// object), drawn by the material shape that holds it.
//
// Held here: the element (named "Shape", ElementType::Shape), its material shape, the
// controller that drives its positions, the positions (the position source), the triangle
// index meshes over them (one unified index per corner) and the render-to-physical map.
// Normals, texture coordinates, the other source kinds and the vertex buffers belong to
// the rendering subsystem and are not here yet.

#include "mathsim/vec3.h"
#include "scene/Element.h"

#include <vector>

namespace Tessaline {

class Controller;
class MatShape;

class Shape : public Element {
  public:
    Shape();
    ~Shape() override;

    // Named "Shape", ElementType::Shape.
    void Initialize();

    // The material shape that displays this shape (not owned); null until set.
    void SetMatShape(MatShape* matShape) { m_MatShape = matShape; }
    MatShape* GetMatShape() const { return m_MatShape; }
    // The controller that drives the positions (not owned); null when none.
    Controller* GetController() const { return m_Controller; }

    // Positions: replaces the position source by a copy of count positions.
    void SetPositionAsDeepCopy(unsigned int count, const vec3* positions);
    unsigned int GetVertexCount() const { return static_cast<unsigned int>(m_Positions.size()); }
    // Null without positions.
    const vec3* GetPosition() const { return m_Positions.empty() ? nullptr : m_Positions.data(); }
    // Copies vertex-count positions into the position source.
    void UpdatePosition(const vec3* positions);
    void ClearSourceList() { m_Positions.clear(); }

    // Index meshes: triangles, three position indices each.
    void AddIndexedMesh(const std::vector<unsigned int>& positionIndices);
    unsigned int GetIndexedMeshCount() const
    {
        return static_cast<unsigned int>(m_IndexedMeshList.size());
    }
    const std::vector<unsigned int>& GetIndexedMesh(unsigned int index) const
    {
        return m_IndexedMeshList[index];
    }
    void DeleteAllIndexedMeshes() { m_IndexedMeshList.clear(); }

    // For each render vertex, the simulated or skinned vertex it shows; empty when none.
    const std::vector<unsigned int>& GetRenderToPhysicalPosIndex() const
    {
        return m_RenderToPhysicalPosIndex;
    }
    void SetRenderToPhysicalPosIndex(const std::vector<unsigned int>& map)
    {
        m_RenderToPhysicalPosIndex = map;
    }

    // Merges the corners of the index meshes into one index per render vertex. The index
    // meshes held here already use one unified index, so there is nothing to merge.
    void OptimizeForUnifiedIndex(bool showProgress);

    // Hands a copy of the mesh to a skin controller: the vertex count and positions, the
    // triangles of all index meshes one mesh after the other (new arrays, the caller's),
    // and makes the controller the one that drives the shape. A shape without a
    // render-to-physical map gets the identity. Normals are not kept here, so makeNormals
    // has nothing to build. The result is true.
    bool MakeSkinControllerShape(Controller* controller, unsigned int& vertexCount,
                                 vec3*& positions, unsigned int& triangleCount,
                                 unsigned int*& triangleIndices, bool makeNormals);

  private:
    MatShape* m_MatShape = nullptr;
    Controller* m_Controller = nullptr;
    std::vector<vec3> m_Positions;
    std::vector<std::vector<unsigned int>> m_IndexedMeshList;
    std::vector<unsigned int> m_RenderToPhysicalPosIndex;
};

} // namespace Tessaline

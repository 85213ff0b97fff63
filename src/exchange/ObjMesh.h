#pragma once
// One part of an OBJ model (one group and material): per-corner position, normal and
// texture-coordinate index lists into the model's shared lists (the last two empty or
// parallel to the first), the polygon sizes, the part kind, and the map from position index
// to the part's compact vertex number that a render shape fills.
//
// This holds what the render shapes read of a part; triangulation, concatenation and the UV
// edge list come with the OBJ reader.

#include <QtCore/QString>

#include <map>
#include <vector>

namespace Tessaline {

// Part kinds.
enum OBJ_MESH_TYPE {
    OBJ_MESH_SIMULATION = 0,
    OBJ_MESH_BINDING = 1,
    OBJ_MESH_RENDERED_THREAD = 2,
    OBJ_MESH_RENDERING = 3,
};

class ObjMesh {
  public:
    ObjMesh() { Initialize(); }
    virtual ~ObjMesh() = default;
    ObjMesh(const ObjMesh&) = default;
    ObjMesh& operator=(const ObjMesh&) = default;

    // Material index -1, kind 3.
    void Initialize();

    void SetMeshType(const OBJ_MESH_TYPE& type) { m_MeshType = type; }
    OBJ_MESH_TYPE GetMeshType() const { return m_MeshType; }
    bool IsButtonSimulationMesh() const { return m_MeshType == OBJ_MESH_SIMULATION; }
    // Rendered threads and rendering meshes.
    bool IsButtonRenderingMesh() const;

    // Every index of the list that is a key of the map becomes its value; others stay.
    void UpdateNewVertexIndex(const std::map<unsigned int, unsigned int>& map);
    void UpdateNewNormalIndex(const std::map<unsigned int, unsigned int>& map);
    void UpdateNewTexcoordIndex(const std::map<unsigned int, unsigned int>& map);

    QString m_Name;
    int m_MaterialIndex = -1;
    std::vector<int> m_PolygonSizeList;
    std::vector<unsigned int> m_PositionIndexList;
    std::vector<unsigned int> m_NormalIndexList;
    std::vector<unsigned int> m_TexcoordIndexList;
    std::map<unsigned int, unsigned int> m_VertexIndexMap;
    OBJ_MESH_TYPE m_MeshType = OBJ_MESH_RENDERING;
};

} // namespace Tessaline

#pragma once
// A read OBJ model: shared lists of positions, normals and texture coordinates, and its
// parts. The compaction queries take one part out as a compact mesh: a map from each index
// the part uses to a compact number (ascending), and the elements in compact order.
//
// This holds the model and the queries the render shapes use; reading files and the model
// operations come with the OBJ reader.

#include "exchange/ObjMesh.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <map>
#include <vector>

namespace Tessaline {

class ObjLoader {
  public:
    using IndexMap = std::map<unsigned int, unsigned int>;

    // Indices of whole triangles of the part's list become keys; all keys are then numbered
    // in ascending order.
    void GetVertexIndexMap(const ObjMesh& part, IndexMap& map) const;
    void GetNormalIndexMap(const ObjMesh& part, IndexMap& map) const;
    void GetTexcoordIndexMap(const ObjMesh& part, IndexMap& map) const;
    // The shared elements at the map's keys, in ascending key order.
    std::vector<vec3> GetVertexPositionList(const IndexMap& map) const;
    std::vector<vec3> GetNormalList(const IndexMap& map) const;
    std::vector<vec2> GetTexcoordList(const IndexMap& map) const;

    bool m_IsLoaded = false;
    std::vector<vec3> m_PositionList;
    std::vector<vec3> m_NormalList;
    std::vector<vec2> m_TexcoordList;
    std::vector<ObjMesh> m_MeshList;
};

} // namespace Tessaline

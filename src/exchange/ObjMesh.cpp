#include "exchange/ObjMesh.h"

namespace Tessaline {

namespace {

void RemapObjIndices(std::vector<unsigned int>& indices,
                     const std::map<unsigned int, unsigned int>& map)
{
    for (unsigned int& index : indices) {
        const auto found = map.find(index);
        if (found != map.end())
            index = found->second;
    }
}

} // namespace

void ObjMesh::Initialize()
{
    m_MaterialIndex = -1;
    m_MeshType = OBJ_MESH_RENDERING;
}

bool ObjMesh::IsButtonRenderingMesh() const
{
    return m_MeshType == OBJ_MESH_RENDERED_THREAD || m_MeshType == OBJ_MESH_RENDERING;
}

void ObjMesh::UpdateNewVertexIndex(const std::map<unsigned int, unsigned int>& map)
{
    RemapObjIndices(m_PositionIndexList, map);
}

void ObjMesh::UpdateNewNormalIndex(const std::map<unsigned int, unsigned int>& map)
{
    RemapObjIndices(m_NormalIndexList, map);
}

void ObjMesh::UpdateNewTexcoordIndex(const std::map<unsigned int, unsigned int>& map)
{
    RemapObjIndices(m_TexcoordIndexList, map);
}

} // namespace Tessaline

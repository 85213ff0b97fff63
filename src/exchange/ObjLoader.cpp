#include "exchange/ObjLoader.h"

namespace Tessaline {

namespace {

void AddTriangleIndicesAndNumber(const std::vector<unsigned int>& indices, ObjLoader::IndexMap& map)
{
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k)
            map[indices[i + k]] = 0;
    }
    unsigned int number = 0;
    for (auto& entry : map)
        entry.second = number++;
}

template <typename T>
std::vector<T> ElementsAtKeys(const std::vector<T>& list, const ObjLoader::IndexMap& map)
{
    std::vector<T> elements;
    elements.reserve(map.size());
    for (const auto& entry : map)
        elements.push_back(entry.first < list.size() ? list[entry.first] : T());
    return elements;
}

} // namespace

void ObjLoader::GetVertexIndexMap(const ObjMesh& part, IndexMap& map) const
{
    AddTriangleIndicesAndNumber(part.m_PositionIndexList, map);
}

void ObjLoader::GetNormalIndexMap(const ObjMesh& part, IndexMap& map) const
{
    AddTriangleIndicesAndNumber(part.m_NormalIndexList, map);
}

void ObjLoader::GetTexcoordIndexMap(const ObjMesh& part, IndexMap& map) const
{
    AddTriangleIndicesAndNumber(part.m_TexcoordIndexList, map);
}

std::vector<vec3> ObjLoader::GetVertexPositionList(const IndexMap& map) const
{
    return ElementsAtKeys(m_PositionList, map);
}

std::vector<vec3> ObjLoader::GetNormalList(const IndexMap& map) const
{
    return ElementsAtKeys(m_NormalList, map);
}

std::vector<vec2> ObjLoader::GetTexcoordList(const IndexMap& map) const
{
    return ElementsAtKeys(m_TexcoordList, map);
}

} // namespace Tessaline

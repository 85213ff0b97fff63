#include "render/Shape.h"

#include "exchange/ObjLoader.h"
#include "exchange/StlLoader.h"
#include "render/IndexedMesh.h"
#include "render/VertexIndexes.h"

#include <algorithm>

namespace Tessaline {

namespace {

using ObjIndexMap = std::map<unsigned int, unsigned int>;

// Numbers each index of the list not met before with the count of indices met so far.
void NumberInOrderOfFirstUse(const std::vector<unsigned int>& indices, ObjIndexMap& map)
{
    for (unsigned int index : indices)
        map.emplace(index, static_cast<unsigned int>(map.size()));
}

template <typename T> T* ElementsInNewOrder(const std::vector<T>& elements, const ObjIndexMap& map)
{
    auto* array = new T[map.empty() ? 1 : map.size()]();
    for (const auto& [old, renumbered] : map)
        array[renumbered] = old < elements.size() ? elements[old] : T();
    return array;
}

} // namespace

Shape::Shape(const StlLoader& loader)
{
    Initialize();
    CreatePositionSource(loader.m_PositionList);
    CreateNormalSource(static_cast<unsigned int>(loader.m_PositionList.size()));
    for (const StlMesh& part : loader.m_MeshList)
        AddIndexedMesh(new IndexedMesh(this, part));
    ComputeNormal(true, true);
    CreateVertexBuffers();
}

Shape::Shape(const ObjLoader& loader, bool isButton)
{
    Initialize();
    Create(loader, isButton);
}

void Shape::Create(const ObjLoader& loader, bool isButton)
{
    if (isButton) {
        CreateButtonShape(loader);
        CreateVertexBuffers();
        return;
    }
    CreatePositionSource(loader.m_PositionList);
    CreateNormalSource(static_cast<unsigned int>(loader.m_PositionList.size()));
    CreateTexCoordSource(loader.m_TexcoordList);
    for (const ObjMesh& part : loader.m_MeshList)
        AddIndexedMesh(new IndexedMesh(this, part));
    ComputeNormal(true, true);
    CreateVertexBuffers();
}

void Shape::Create(const ObjLoader& loader, ObjMesh& part)
{
    ObjIndexMap positionMap, normalMap, texCoordMap;
    loader.GetVertexIndexMap(part, positionMap);
    loader.GetNormalIndexMap(part, normalMap);
    loader.GetTexcoordIndexMap(part, texCoordMap);
    const std::vector<vec3> positions = loader.GetVertexPositionList(positionMap);
    CreatePositionSource(positions);
    CreateNormalSource(static_cast<unsigned int>(positions.size()));
    CreateTexCoordSource(loader.GetTexcoordList(texCoordMap));
    part.m_VertexIndexMap = positionMap;
    ObjMesh compact = part;
    compact.UpdateNewVertexIndex(positionMap);
    compact.UpdateNewNormalIndex(normalMap);
    compact.UpdateNewTexcoordIndex(texCoordMap);
    AddIndexedMesh(new IndexedMesh(this, compact));

    VertexSet set;
    std::vector<VertexIndexes*> list;
    GetVertexSet(set, list, false);
    CreateNewSourceList(set);
    UpdateRenderToSkinPosIndex(set);
    UpdateRenderToPatternPos3DIndex(set);
    ChangeToUnifiedIndex();
    for (VertexIndexes* vertex : list)
        delete vertex;
    ComputeNormal(true, true);
    CreateVertexBuffers();
}

void Shape::CreateButtonShape(const ObjLoader& loader)
{
    ObjIndexMap positionMap, texCoordMap;
    for (const ObjMesh& part : loader.m_MeshList) {
        if (!part.IsButtonRenderingMesh())
            continue;
        NumberInOrderOfFirstUse(part.m_PositionIndexList, positionMap);
        NumberInOrderOfFirstUse(part.m_TexcoordIndexList, texCoordMap);
    }
    const auto positionCount = static_cast<unsigned int>(positionMap.size());
    AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, positionCount,
                         ElementsInNewOrder(loader.m_PositionList, positionMap)));
    SetPosition(0);
    AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, positionCount,
                         new vec3[positionCount ? positionCount : 1]()));
    SetNormal(1);
    if (!texCoordMap.empty())
        AddSource(new Source(Source::TYPE_VEC2, Source::PURPOSE_DEFAULT,
                             static_cast<unsigned int>(texCoordMap.size()),
                             ElementsInNewOrder(loader.m_TexcoordList, texCoordMap)));
    for (const ObjMesh& part : loader.m_MeshList) {
        if (!part.IsButtonRenderingMesh())
            continue;
        ObjMesh renumbered = part;
        renumbered.UpdateNewVertexIndex(positionMap);
        renumbered.UpdateNewTexcoordIndex(texCoordMap);
        AddIndexedMesh(new IndexedMesh(this, renumbered));
    }
    OptimizeForUnifiedIndex(false);
    ComputeNormal(true, true);
}

} // namespace Tessaline

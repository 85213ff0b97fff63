#include "render/IndexedMesh.h"

#include "core/system/Assertion.h"
#include "exchange/ObjMesh.h"
#include "exchange/StlMesh.h"
#include "render/IndexBuffer.h"
#include "render/Shape.h"
#include "render/VertexBuffers.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Numbers the meshes in creation order for their render object names.
unsigned int indexedMeshCount = 0;

} // namespace

IndexedMesh::IndexedMesh()
{
    Initialize();
}

IndexedMesh::IndexedMesh(Shape* shape, MeshType type)
{
    Initialize();
    tsAssert(shape != nullptr, __FILE__, __LINE__);
    m_Shape = shape;
    m_Type = type;
}

IndexedMesh::IndexedMesh(Shape* shape, MeshType type, unsigned int indexCount,
                         unsigned int* indices, bool withTexCoords)
{
    Initialize();
    Create(shape, type, indexCount, indices, withTexCoords);
}

IndexedMesh::IndexedMesh(Shape* shape, MeshType type, unsigned int indexCount,
                         unsigned int* indices, bool withTexCoords, unsigned int quadIndexCount,
                         unsigned int* quadIndices, bool isQuadMesh)
{
    Initialize();
    Create(shape, type, indexCount, indices, withTexCoords);
    m_QuadCount = quadIndexCount / 4;
    if (quadIndices) {
        m_QuadPositionIndex = new unsigned int[quadIndexCount];
        std::copy(quadIndices, quadIndices + quadIndexCount, m_QuadPositionIndex);
    }
    m_IsQuadMesh = isQuadMesh;
}

IndexedMesh::IndexedMesh(Shape* shape, std::vector<unsigned int>& indices)
{
    Initialize();
    m_Shape = shape;
    m_Type = MESH_TRIANGLE;
    m_IndexCount = static_cast<unsigned int>(indices.size());
    m_IndexLengthList.assign(indices.size() / 3, 3u);
    CreatePositionIndex(0, indices);
    SetReferedNormalIndex(1);
    AddTexCoordIndex(2, indices);
}

IndexedMesh::IndexedMesh(Shape* shape, const StlMesh& part)
{
    Initialize();
    m_Shape = shape;
    m_Type = MESH_POLYGON;
    m_IndexCount = static_cast<unsigned int>(part.m_PositionIndexList.size());
    m_IndexLengthList = part.m_PolygonSizeList;
    if (m_IndexCount != 0) {
        CreatePositionIndex(0, part.m_PositionIndexList.data());
        SetReferedNormalIndex(1);
    }
}

IndexedMesh::IndexedMesh(Shape* shape, const ObjMesh& part)
{
    Initialize();
    m_Shape = shape;
    m_Type = MESH_POLYGON;
    m_IndexCount = static_cast<unsigned int>(part.m_PositionIndexList.size());
    m_IndexLengthList.assign(part.m_PolygonSizeList.begin(), part.m_PolygonSizeList.end());
    if (std::all_of(m_IndexLengthList.begin(), m_IndexLengthList.end(),
                    [](unsigned int length) { return length == 3; }))
        m_Type = MESH_TRIANGLE;
    if (m_IndexCount == 0)
        return;
    CreatePositionIndex(0, part.m_PositionIndexList.data());
    SetReferedNormalIndex(1);
    if (!part.m_TexcoordIndexList.empty())
        AddTexCoordIndex(2, part.m_TexcoordIndexList);
}

IndexedMesh::~IndexedMesh()
{
    Clear();
}

void IndexedMesh::Initialize()
{
    m_Type = MESH_TRIANGLE;
    m_MaterialName.clear();
    m_ReferedNormalIndex = false;
    m_ReferedColorIndex = false;
    m_ReferedTexCoordIndex = false;
    m_IndexCount = 0;
    m_QuadCount = 0;
    m_QuadPositionIndex = nullptr;
    m_IsQuadMesh = false;
    m_PositionIndex = nullptr;
    m_Position = nullptr;
    m_PositionSourceIndex = -1;
    m_NormalSourceIndex = -1;
    m_ColorSourceIndex = -1;
    m_TexCoordSourceIndexList.clear();
    m_NormalIndex = nullptr;
    m_Normal = nullptr;
    m_ColorIndex = nullptr;
    m_Color = nullptr;
    m_TexCoordIndexList.clear();
    m_TexCoordIndexList.SetOwnsElements(true);
    m_TexCoordList.clear();
    m_TexSetList.clear();
    m_IndexLengthList.clear();
    m_Shape = nullptr;
    m_IsUnifiedIndex = false;
    m_VBO = nullptr;
    m_QuadIndexBuffer = nullptr;
    m_QuadTriangleIndexBuffer = nullptr;
    SetRenderObjectName(("IndexedMesh" + std::to_string(indexedMeshCount++)).c_str());
    m_IsDirtyVBO = true;
}

void IndexedMesh::Create(Shape* shape, MeshType type, unsigned int indexCount,
                         unsigned int* indices, bool withTexCoords)
{
    m_Shape = shape;
    m_Type = type;
    m_IndexCount = indexCount;
    if (indexCount != 0) {
        CreatePositionIndex(0, indices);
        SetReferedNormalIndex(1);
        if (withTexCoords && shape) {
            for (unsigned int i = 0; i < shape->GetTexCoordSourceCount(); ++i)
                AddReferedTexCoordIndex(i + 2, 0);
        }
    }
    m_ColorSourceIndex = -1;
    m_IsUnifiedIndex = true;
}

void IndexedMesh::Clear()
{
    delete[] m_PositionIndex;
    if (!m_ReferedNormalIndex)
        delete[] m_NormalIndex;
    if (!m_ReferedColorIndex)
        delete[] m_ColorIndex;
    m_PositionIndex = nullptr;
    m_NormalIndex = nullptr;
    m_ColorIndex = nullptr;
    delete[] m_QuadPositionIndex;
    m_QuadPositionIndex = nullptr;
    m_TexCoordIndexList.DeleteAll(false);
    m_TexCoordList.clear();
    DeleteVBO();
    delete m_QuadIndexBuffer;
    delete m_QuadTriangleIndexBuffer;
    m_QuadIndexBuffer = nullptr;
    m_QuadTriangleIndexBuffer = nullptr;
}

unsigned int* IndexedMesh::NewIndexArray(const unsigned int* indices) const
{
    tsAssert(m_IndexCount != 0, __FILE__, __LINE__);
    auto* array = new unsigned int[m_IndexCount]();
    if (indices)
        std::copy(indices, indices + m_IndexCount, array);
    return array;
}

void IndexedMesh::TakeSourcePointers()
{
    if (!m_Shape)
        return;
    m_Position = static_cast<vec3*>(m_Shape->GetSourceVector(m_PositionSourceIndex));
    m_Normal = static_cast<vec3*>(m_Shape->GetSourceVector(m_NormalSourceIndex));
    m_Color = static_cast<vec4*>(m_Shape->GetSourceVector(m_ColorSourceIndex));
}

void IndexedMesh::CreatePositionIndex(unsigned int sourceIndex, const unsigned int* indices)
{
    m_PositionIndex = NewIndexArray(indices);
    m_PositionSourceIndex = static_cast<int>(sourceIndex);
    TakeSourcePointers();
    CreateVBO();
}

void IndexedMesh::CreatePositionIndex(unsigned int sourceIndex, std::vector<unsigned int> indices)
{
    tsAssert(indices.size() >= m_IndexCount, __FILE__, __LINE__);
    CreatePositionIndex(sourceIndex, indices.data());
}

void IndexedMesh::CreateNormalIndex(unsigned int sourceIndex, const unsigned int* indices)
{
    m_ReferedNormalIndex = false;
    m_NormalIndex = NewIndexArray(indices);
    m_NormalSourceIndex = static_cast<int>(sourceIndex);
    TakeSourcePointers();
}

void IndexedMesh::CreateNormalIndex(unsigned int sourceIndex, std::vector<unsigned int> indices)
{
    tsAssert(indices.size() == m_IndexCount, __FILE__, __LINE__);
    CreateNormalIndex(sourceIndex, indices.data());
}

void IndexedMesh::FreeOwnNormalIndex()
{
    if (!m_ReferedNormalIndex)
        delete[] m_NormalIndex;
    m_NormalIndex = nullptr;
}

void IndexedMesh::FreeOwnColorIndex()
{
    if (!m_ReferedColorIndex)
        delete[] m_ColorIndex;
    m_ColorIndex = nullptr;
}

void IndexedMesh::SetReferedNormalIndex(unsigned int sourceIndex)
{
    FreeOwnNormalIndex();
    m_NormalIndex = m_PositionIndex;
    m_ReferedNormalIndex = true;
    m_NormalSourceIndex = static_cast<int>(sourceIndex);
    TakeSourcePointers();
}

void IndexedMesh::CreateColorIndex(unsigned int sourceIndex, const unsigned int* indices)
{
    m_ReferedColorIndex = false;
    m_ColorIndex = NewIndexArray(indices);
    m_ColorSourceIndex = static_cast<int>(sourceIndex);
    TakeSourcePointers();
}

void IndexedMesh::SetReferedColorIndex(unsigned int sourceIndex)
{
    FreeOwnColorIndex();
    m_ColorIndex = m_PositionIndex;
    m_ReferedColorIndex = true;
    m_ColorSourceIndex = static_cast<int>(sourceIndex);
    TakeSourcePointers();
}

unsigned int* IndexedMesh::AddTexCoordIndex(unsigned int sourceIndex, unsigned int texSet,
                                            const unsigned int* indices)
{
    m_ReferedTexCoordIndex = false;
    unsigned int* array = NewIndexArray(indices);
    m_TexCoordIndexList.push_back(array);
    m_Shape->ChangeSourceToVec2(sourceIndex);
    m_TexCoordSourceIndexList.push_back(static_cast<int>(sourceIndex));
    m_TexCoordList.push_back(static_cast<vec2*>(m_Shape->GetSourceVector(sourceIndex)));
    m_TexSetList.push_back(texSet);
    return array;
}

unsigned int* IndexedMesh::AddTexCoordIndex(unsigned int sourceIndex,
                                            std::vector<unsigned int> indices)
{
    tsAssert(indices.size() >= m_IndexCount, __FILE__, __LINE__);
    m_ReferedTexCoordIndex = false;
    unsigned int* array = NewIndexArray(indices.data());
    m_TexCoordIndexList.push_back(array);
    m_Shape->ChangeSourceToVec2(sourceIndex);
    m_TexCoordSourceIndexList.push_back(static_cast<int>(sourceIndex));
    if (void* data = m_Shape->GetSourceVector(sourceIndex))
        m_TexCoordList.push_back(static_cast<vec2*>(data));
    m_TexSetList.push_back(0);
    return array;
}

void IndexedMesh::AddReferedTexCoordIndex(unsigned int sourceIndex, unsigned int texSet)
{
    m_TexCoordIndexList.SetOwnsElements(false);
    m_ReferedTexCoordIndex = true;
    m_TexCoordIndexList.push_back(m_PositionIndex);
    m_TexCoordSourceIndexList.push_back(static_cast<int>(sourceIndex));
    m_TexCoordList.push_back(static_cast<vec2*>(m_Shape->GetSourceVector(sourceIndex)));
    m_TexSetList.push_back(texSet);
}

void IndexedMesh::SetTexCoordVector(unsigned int count, const vec2* values, unsigned int channel,
                                    unsigned int start)
{
    tsAssert(!m_TexCoordList.empty(), __FILE__, __LINE__);
    if (channel >= m_TexCoordList.size() || !m_TexCoordList[channel])
        return;
    std::copy(values, values + count, m_TexCoordList[channel] + start);
}

unsigned int IndexedMesh::GetPrimitiveCount() const
{
    switch (m_Type) {
    case MESH_POLYGON:
        return static_cast<unsigned int>(m_IndexLengthList.size());
    case MESH_LINE_STRIP:
        return m_IndexCount - 1;
    case MESH_LINE:
        return m_IndexCount / 2;
    case MESH_TRIANGLE:
        return m_IndexCount / 3;
    default:
        return m_IndexCount - 2;
    }
}

unsigned int IndexedMesh::GetElementCount() const
{
    switch (m_Type) {
    case MESH_LINE:
        return m_IndexCount / 2;
    case MESH_TRIANGLE:
        return m_IndexCount / 3;
    default:
        return static_cast<unsigned int>(m_IndexLengthList.size());
    }
}

QString IndexedMesh::GetMeshTypeString() const
{
    return GetMeshTypeString(m_Type);
}

QString IndexedMesh::GetMeshTypeString(int type)
{
    switch (type) {
    case MESH_LINE:
        return QStringLiteral("LINE");
    case MESH_LINE_STRIP:
        return QStringLiteral("LINE STRIP");
    case MESH_TRIANGLE:
        return QStringLiteral("TRIANGLE");
    case MESH_TRIANGLE_FAN:
        return QStringLiteral("TRIANGLE FAN");
    case MESH_POLYGON:
        return QStringLiteral("POLYGON");
    default:
        return QStringLiteral("TRIANGLE STRIP");
    }
}

const char* IndexedMesh::GetRenderObjectName() const
{
    return m_RenderObjectNameBytes.constData();
}

void IndexedMesh::SetRenderObjectName(const char* name)
{
    m_RenderObjectName = QString::fromUtf8(name);
    m_RenderObjectNameBytes = m_RenderObjectName.toUtf8();
}

} // namespace Tessaline

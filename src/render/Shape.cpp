#include "render/Shape.h"

#include "core/system/Assertion.h"
#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "meshing/TrianglePoint.h"
#include "render/GraphicOptions.h"
#include "render/IndexedMesh.h"
#include "render/MatMesh.h"
#include "render/MatShape.h"
#include "render/VertexBuffer.h"
#include "render/VertexBufferUtility.h"
#include "render/VertexBuffers.h"
#include "scene/Transformer3D.h"

#include <GL/glew.h>

#include <algorithm>

namespace Tessaline {

namespace {

template <typename T> T* CopyOfArray(const T* values, unsigned int count)
{
    auto* array = new T[count ? count : 1]();
    if (values)
        std::copy(values, values + count, array);
    return array;
}

// Adds area-weighted face vectors to the normals; indices past the sources (a mesh whose
// normals follow a longer position source) add nothing rather than write past the array.
struct NormalAccumulator {
    const vec3* positions;
    unsigned int positionCount;
    vec3* normals;
    unsigned int normalCount;

    vec3 FaceVector(const unsigned int* positionIndex, unsigned int first) const
    {
        const unsigned int a = positionIndex[first];
        const unsigned int b = positionIndex[first + 1];
        const unsigned int c = positionIndex[first + 2];
        if (a >= positionCount || b >= positionCount || c >= positionCount)
            return vec3(0, 0, 0);
        return cross(positions[b] - positions[a], positions[c] - positions[a]);
    }

    void Add(const unsigned int* normalIndex, unsigned int corner, const vec3& face) const
    {
        if (normalIndex[corner] < normalCount)
            normals[normalIndex[corner]] += face;
    }
};

} // namespace

Shape::Shape()
{
    Initialize();
}

Shape::Shape(Shape* other)
{
    Initialize();
    Copy(other);
}

Shape::~Shape()
{
    DeleteVertexBuffers();
    m_IndexedMeshList.DeleteAll(true);
    m_SourceList.DeleteAll(true);
    delete[] m_RenderToPhysicalPosIndex;
    delete[] m_RenderToPatternPos3DIndex;
    delete[] m_TrianglePoints;
}

void Shape::Initialize()
{
    Element::Create(ElementType::Shape, QStringLiteral("Shape"));
    m_PositionSourceIndex = -1;
    m_NormalSourceIndex = -1;
    m_ColorSourceIndex = -1;
    m_SourceList.SetOwnsElements(true);
    m_IndexedMeshList.SetOwnsElements(true);
    m_RenderToPhysicalPosIndex = nullptr;
    m_RenderToPatternPos3DIndex = nullptr;
    m_TrianglePoints = nullptr;
    m_Controller = nullptr;
    m_VertexBuffers.assign(VertexBuffers::kLocationCount, nullptr);
    m_MatShape = nullptr;
}

// ---- sources ----

void Shape::AddSource(Source* source)
{
    m_SourceList.push_back(source);
}

Source* Shape::GetSource(unsigned int i) const
{
    return i < m_SourceList.size() ? m_SourceList[i] : nullptr;
}

void* Shape::GetSourceVector(int i) const
{
    const Source* source = i < 0 ? nullptr : GetSource(static_cast<unsigned int>(i));
    return source ? source->m_Data : nullptr;
}

void Shape::ClearSourceList()
{
    m_SourceList.DeleteAll(true);
}

unsigned int Shape::GetVertexCount() const
{
    const Source* source = m_PositionSourceIndex < 0
                               ? nullptr
                               : GetSource(static_cast<unsigned int>(m_PositionSourceIndex));
    return source ? source->m_Count : 0;
}

unsigned int Shape::GetNormalCount() const
{
    const Source* source = m_NormalSourceIndex < 0
                               ? nullptr
                               : GetSource(static_cast<unsigned int>(m_NormalSourceIndex));
    return source ? source->m_Count : 0;
}

vec3* Shape::GetPosition() const
{
    return static_cast<vec3*>(GetSourceVector(m_PositionSourceIndex));
}

vec3* Shape::GetNormal() const
{
    return static_cast<vec3*>(GetSourceVector(m_NormalSourceIndex));
}

int Shape::GetTexCoordSourceListIndex(unsigned int n) const
{
    unsigned int found = 0;
    for (unsigned int i = 0; i < m_SourceList.size(); ++i) {
        const int index = static_cast<int>(i);
        if (m_SourceList[i]->m_Type != Source::TYPE_VEC2 || index == m_PositionSourceIndex ||
            index == m_NormalSourceIndex || index == m_ColorSourceIndex)
            continue;
        if (found++ == n)
            return index;
    }
    return -1;
}

unsigned int Shape::GetTexCoordSourceCount() const
{
    unsigned int count = 0;
    while (GetTexCoordSourceListIndex(count) >= 0)
        ++count;
    return count;
}

unsigned int Shape::GetTexCoordCount(unsigned int n) const
{
    const int index = GetTexCoordSourceListIndex(n);
    return index < 0 ? 0 : m_SourceList[static_cast<unsigned int>(index)]->m_Count;
}

vec2* Shape::GetTexCoord(unsigned int n) const
{
    return static_cast<vec2*>(GetSourceVector(GetTexCoordSourceListIndex(n)));
}

void Shape::SetTexCoordSourcePurpose(unsigned int n, Source::Purpose purpose)
{
    const int index = GetTexCoordSourceListIndex(n);
    if (index >= 0)
        m_SourceList[static_cast<unsigned int>(index)]->m_Purpose = purpose;
}

void Shape::ChangeSourceToVec2(unsigned int i)
{
    if (Source* source = GetSource(i))
        source->ChangeToVec2();
}

void Shape::SetPosition(unsigned int i)
{
    const Source* source = GetSource(i);
    tsAssert(source && source->m_Type == Source::TYPE_VEC3, __FILE__, __LINE__);
    m_PositionSourceIndex = static_cast<int>(i);
}

void Shape::SetNormal(unsigned int i)
{
    const Source* source = GetSource(i);
    tsAssert(source && source->m_Type == Source::TYPE_VEC3, __FILE__, __LINE__);
    m_NormalSourceIndex = static_cast<int>(i);
}

void Shape::SetColor(unsigned int i)
{
    const Source* source = GetSource(i);
    tsAssert(source && (source->m_Type == Source::TYPE_VEC4 || source->m_Type == Source::TYPE_VEC3),
             __FILE__, __LINE__);
    m_ColorSourceIndex = static_cast<int>(i);
}

void Shape::SetPositionAsDeepCopy(unsigned int count, const vec3* positions)
{
    AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, count,
                         CopyOfArray(positions, count)));
    SetPosition(0);
}

void Shape::SetNormalAsDeepCopy(unsigned int count, const vec3* normals)
{
    AddSource(
        new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, count, CopyOfArray(normals, count)));
    SetNormal(1);
}

void Shape::SetTexCoordAsDeepCopy(unsigned int count, const vec2* texCoords)
{
    AddSource(new Source(Source::TYPE_VEC2, Source::PURPOSE_DEFAULT, count,
                         CopyOfArray(texCoords, count)));
}

void Shape::UpdatePosition(const vec3* positions)
{
    vec3* data = GetPosition();
    if (data && positions)
        std::copy(positions, positions + GetVertexCount(), data);
}

// ---- index meshes ----

void Shape::AddIndexedMesh(IndexedMesh* mesh)
{
    m_IndexedMeshList.push_back(mesh);
}

IndexedMesh* Shape::GetIndexedMesh(unsigned int i) const
{
    return i < m_IndexedMeshList.size() ? m_IndexedMeshList[i] : nullptr;
}

void Shape::ChangeToTriangle()
{
    for (IndexedMesh* mesh : m_IndexedMeshList)
        mesh->ChangeToTriangle();
}

bool Shape::HasUnifiedIndex() const
{
    return std::all_of(m_IndexedMeshList.begin(), m_IndexedMeshList.end(),
                       [](const IndexedMesh* mesh) { return mesh->IsUnifiedIndex(); });
}

void Shape::ChangeToUnifiedIndex()
{
    for (IndexedMesh* mesh : m_IndexedMeshList)
        mesh->ChangeToUnifiedIndex();
}

// ---- normals ----

void Shape::ComputeNormal(bool reset, bool normalize)
{
    if (m_PositionSourceIndex == -1 || m_NormalSourceIndex == -1)
        return;
    const NormalAccumulator sum{GetPosition(), GetVertexCount(), GetNormal(), GetNormalCount()};
    if (!sum.positions || !sum.normals)
        return;
    if (reset)
        InitializeNormal();
    for (const IndexedMesh* mesh : m_IndexedMeshList) {
        const unsigned int* positionIndex = mesh->GetPositionIndex();
        const unsigned int* normalIndex = mesh->GetNormalIndex();
        if (!positionIndex || !normalIndex)
            continue;
        if (mesh->GetType() == MESH_TRIANGLE) {
            for (unsigned int t = 0; t < mesh->GetIndexCount() / 3; ++t) {
                const vec3 face = sum.FaceVector(positionIndex, 3 * t);
                for (unsigned int k = 0; k < 3; ++k)
                    sum.Add(normalIndex, 3 * t + k, face);
            }
            continue;
        }
        if (mesh->GetType() != MESH_TRIANGLE_STRIP && mesh->GetType() != MESH_TRIANGLE_FAN &&
            mesh->GetType() != MESH_POLYGON)
            continue;
        unsigned int offset = 0;
        for (unsigned int length : mesh->GetIndexLengthList()) {
            if (length >= 3 && offset + length <= mesh->GetIndexCount()) {
                const vec3 face = sum.FaceVector(positionIndex, offset);
                for (unsigned int k = 0; k < length; ++k)
                    sum.Add(normalIndex, offset + k, face);
            }
            offset += length;
        }
    }
    if (normalize)
        NormalizeNormal();
    VertexBufferUtility::MakeDirtyNormal(this);
}

void Shape::InitializeNormal()
{
    vec3* normals = GetNormal();
    if (normals)
        std::fill(normals, normals + GetNormalCount(), vec3(0, 0, 0));
}

void Shape::NormalizeNormal()
{
    vec3* normals = GetNormal();
    for (unsigned int i = 0; normals && i < GetNormalCount(); ++i)
        normals[i].normalize();
}

// ---- vertex buffers ----

void Shape::CreateVertexBuffers()
{
    DeleteVertexBuffers();
    if (!GraphicOptions::GetInstance()->GetUseVBO())
        return;
    auto fill = [this](unsigned int slot, unsigned int bytes) {
        tsAssert(m_VertexBuffers[slot] == nullptr, __FILE__, __LINE__);
        m_VertexBuffers[slot] = VertexBuffer::Create(static_cast<int>(bytes), COMPONENT_FLOAT);
    };
    if (GetVertexCount() != 0)
        fill(LOCATION_POSITION, GetVertexCount() * 12);
    if (GetNormalCount() != 0)
        fill(LOCATION_NORMAL, GetNormalCount() * 12);
    const unsigned int texCoordSlots =
        std::min(GetTexCoordSourceCount(), VertexBuffers::GetMaxTexCoordCount());
    for (unsigned int n = 0; n < texCoordSlots; ++n) {
        if (GetTexCoordCount(n) != 0)
            fill(LOCATION_TEXCOORD0 + n, GetTexCoordCount(n) * 8);
    }
    for (IndexedMesh* mesh : m_IndexedMeshList) {
        if (VertexBuffers* set = mesh->GetVBO()) {
            for (unsigned int k = 0; k < VertexBuffers::kLocationCount; ++k)
                set->SetVertexBuffer(static_cast<VertexLocations>(k), m_VertexBuffers[k]);
        }
    }
}

void Shape::DeleteVertexBuffers()
{
    // Buffers made while buffer objects were on are freed even after they were switched off.
    for (VertexBuffer*& buffer : m_VertexBuffers) {
        delete buffer;
        buffer = nullptr;
    }
    for (IndexedMesh* mesh : m_IndexedMeshList) {
        if (VertexBuffers* set = mesh->GetVBO()) {
            for (unsigned int k = 0; k < VertexBuffers::kLocationCount; ++k)
                set->SetVertexBuffer(static_cast<VertexLocations>(k), nullptr);
        }
    }
}

void Shape::CopyPositionBuffer(int componentCount, int componentSize, int offset, int count,
                               void* data)
{
    if (!data)
        return;
    float* start = static_cast<float*>(data) + offset;
    if (VertexBuffer* buffer = m_VertexBuffers[LOCATION_POSITION]) {
        buffer->CopyFromSystemMemory(start, 0, count * componentCount * componentSize);
        return;
    }
    glVertexPointer(componentCount, GL_FLOAT, 0, start);
    glEnableClientState(GL_VERTEX_ARRAY);
}

void Shape::CopyNormalBuffer(int componentSize, int offset, int count, void* data)
{
    if (!data)
        return;
    float* start = static_cast<float*>(data) + offset;
    if (VertexBuffer* buffer = m_VertexBuffers[LOCATION_NORMAL]) {
        buffer->CopyFromSystemMemory(start, 0, count * componentSize * 3);
        return;
    }
    glNormalPointer(GL_FLOAT, 0, start);
    glEnableClientState(GL_NORMAL_ARRAY);
}

void Shape::CopyColorBuffer(int, int, int, void*)
{
    tsAssert(false, __FILE__, __LINE__);
}

void Shape::CopyTextureBuffer(int, int, int, void*)
{
    tsAssert(false, __FILE__, __LINE__);
}

// ---- owner, matrices, drawing state ----

mat4 Shape::GetLocalToWorldMatrix() const
{
    const auto* node =
        m_MatShape ? dynamic_cast<const Transformer3D*>(m_MatShape->GetParent()) : nullptr;
    return node ? node->GetLocalToWorldMatrix() : mat4();
}

mat4 Shape::GetWorldToLocalMatrix() const
{
    return invert(GetLocalToWorldMatrix());
}

Pattern* Shape::GetPattern()
{
    if (!m_MatShape || m_MatShape->GetMatMeshList().empty())
        return nullptr;
    MatMesh* first = m_MatShape->GetMatMeshList().front();
    // A button-head mesh answers its head as its pattern; other meshes ask this shape.
    return first && first->GetButtonHead() ? first->GetPattern() : nullptr;
}

const Pattern* Shape::GetPattern() const
{
    return const_cast<Shape*>(this)->GetPattern();
}

void Shape::SetGLRenderFace() const
{
    const int face = GetRenderFace();
    if (face == 0) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(face == 1 ? GL_BACK : GL_FRONT);
}

// ---- index maps ----

void Shape::ReplaceIndexMap(unsigned int*& map, const unsigned int* values)
{
    delete[] map;
    map = values ? CopyOfArray(values, GetVertexCount()) : nullptr;
}

void Shape::SetRenderToPhysicalPosIndex(const unsigned int* map)
{
    ReplaceIndexMap(m_RenderToPhysicalPosIndex, map);
}

void Shape::SetRenderToPatternPos3DIndex(const unsigned int* map)
{
    ReplaceIndexMap(m_RenderToPatternPos3DIndex, map);
}

} // namespace Tessaline

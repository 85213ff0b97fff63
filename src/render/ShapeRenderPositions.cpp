#include "render/Shape.h"

#include "mathsim/MatrixFunctions.h"
#include "mathsim/mat4.h"
#include "mathsim/vec3.h"
#include "pattern/Pattern.h"
#include "render/IndexedMesh.h"
#include "render/Source.h"
#include "render/VertexBufferUtility.h"

#include <algorithm>
#include <numeric>

namespace Tessaline {

namespace {

// The entry of an index map for a render vertex; a shape without the map shows vertex i.
unsigned int RenderVertexMapEntry(const unsigned int* map, unsigned int i)
{
    return map ? map[i] : i;
}

} // namespace

vec3 Shape::MapNormal(const mat4& matrix, const vec3& d)
{
    vec3 mapped = mult_dir(matrix, d);
    mapped.normalize();
    return mapped;
}

void Shape::PushAlongWorldNormals(const vec3* normals, const float* offsets)
{
    vec3* own = GetPosition();
    if (!own || !normals || !offsets)
        return;
    const mat4 localToWorld = GetLocalToWorldMatrix();
    const mat4 worldToLocal = GetWorldToLocalMatrix();
    const unsigned int count = GetVertexCount();
    for (unsigned int i = 0; i < count; ++i) {
        const vec3 d = MapNormal(localToWorld, normals[i]);
        own[i] = mult_pos(worldToLocal, mult_pos(localToWorld, own[i]) + d * offsets[i]);
    }
}

bool Shape::MakeSkinControllerShape(Controller* controller, unsigned int& vertexCount,
                                    vec3*& positions, unsigned int& triangleCount,
                                    unsigned int*& triangleIndices, bool makeNormals)
{
    for (IndexedMesh* mesh : m_IndexedMeshList) {
        if (!mesh->ChangeToTriangle())
            return false;
    }
    vertexCount = GetVertexCount();
    positions = new vec3[vertexCount ? vertexCount : 1];
    if (const vec3* own = GetPosition())
        std::copy(own, own + vertexCount, positions);

    std::size_t indexCount = 0;
    for (const IndexedMesh* mesh : m_IndexedMeshList)
        indexCount += mesh->GetPositionIndex() ? mesh->GetIndexCount() / 3 * 3 : 0;
    triangleCount = static_cast<unsigned int>(indexCount / 3);
    triangleIndices = new unsigned int[indexCount ? indexCount : 1];
    unsigned int* next = triangleIndices;
    for (const IndexedMesh* mesh : m_IndexedMeshList) {
        if (mesh->GetPositionIndex())
            next = std::copy(mesh->GetPositionIndex(),
                             mesh->GetPositionIndex() + mesh->GetIndexCount() / 3 * 3, next);
    }

    if (makeNormals) {
        void* normals = Source::NewElementArray(Source::TYPE_VEC3, vertexCount ? vertexCount : 1);
        // A shape whose source list was emptied and refilled with positions only may still
        // name a normal source that is gone.
        Source* source = m_NormalSourceIndex < 0
                             ? nullptr
                             : GetSource(static_cast<unsigned int>(m_NormalSourceIndex));
        if (!source) {
            AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, vertexCount, normals));
            m_NormalSourceIndex = static_cast<int>(m_SourceList.size()) - 1;
        } else {
            source->Clear();
            source->m_Type = Source::TYPE_VEC3;
            source->m_Purpose = Source::PURPOSE_DEFAULT;
            source->m_Count = vertexCount;
            source->m_Data = normals;
        }
        for (IndexedMesh* mesh : m_IndexedMeshList)
            mesh->SetReferedNormalIndex(static_cast<unsigned int>(m_NormalSourceIndex));
        // The skinning step writes the normals; until then they follow the positions.
        ComputeNormal(true, true);
        // The normal source is new or of a new size.
        CreateVertexBuffers();
    }

    m_Controller = controller;
    if (!m_RenderToPhysicalPosIndex) {
        m_RenderToPhysicalPosIndex = new unsigned int[vertexCount ? vertexCount : 1];
        std::iota(m_RenderToPhysicalPosIndex, m_RenderToPhysicalPosIndex + vertexCount, 0u);
    }
    return true;
}

void Shape::UpdateRenderPositionFromPhysical(const vec3* positions, const vec3* normals)
{
    vec3* own = GetPosition();
    if (!positions || !own)
        return;
    const mat4 worldToLocal = GetWorldToLocalMatrix();
    const unsigned int count = GetVertexCount();
    vec3* ownNormals = normals ? GetNormal() : nullptr;
    const unsigned int normalCount = GetNormalCount();
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int p = RenderVertexMapEntry(m_RenderToPhysicalPosIndex, i);
        own[i] = mult_pos(worldToLocal, positions[p]);
        if (ownNormals && i < normalCount)
            ownNormals[i] = MapNormal(worldToLocal, normals[p]);
    }
    if (ownNormals)
        VertexBufferUtility::MakeDirtyNormal(this);
    VertexBufferUtility::MakeDirtyPosition(this);
}

void Shape::UpdateRenderPositionFromPattern(Pattern* pattern)
{
    vec3* own = GetPosition();
    const vec3* patternPositions = pattern ? pattern->GetPosition3DArray() : nullptr;
    if (!own || !patternPositions)
        return;
    const mat4 worldToLocal = GetWorldToLocalMatrix();
    const unsigned int count = GetVertexCount();
    for (unsigned int i = 0; i < count; ++i)
        own[i] = mult_pos(worldToLocal,
                          patternPositions[RenderVertexMapEntry(m_RenderToPatternPos3DIndex, i)]);
    VertexBufferUtility::MakeDirtyPosition(this);
}

} // namespace Tessaline

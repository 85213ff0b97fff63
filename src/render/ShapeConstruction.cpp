#include "render/Shape.h"

#include "core/system/Assertion.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "meshing/TrianglePoint.h"
#include "render/IndexedMesh.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Front and back placement of merged vertices: the back copy starts at half the total.
struct MergedShapeLayout {
    unsigned int total = 0;
    unsigned int half = 0;
    bool withBackCopy = false;
};

template <typename T>
T* LayMergedElements(const std::vector<Shape*>& shapes, const MergedShapeLayout& layout,
                     const T* (*elementsOf)(const Shape*))
{
    auto* merged = new T[layout.total ? layout.total : 1]();
    unsigned int offset = 0;
    for (const Shape* shape : shapes) {
        const T* elements = elementsOf(shape);
        const unsigned int count = shape->GetVertexCount();
        if (elements) {
            std::copy(elements, elements + count, merged + offset);
            if (layout.withBackCopy)
                std::copy(elements, elements + count, merged + layout.half + offset);
        }
        offset += count;
    }
    return merged;
}

const vec3* PositionsOf(const Shape* shape)
{
    return shape->GetPosition();
}

const vec3* NormalsOf(const Shape* shape)
{
    return shape->GetNormal();
}

const vec2* FirstTexCoordsOf(const Shape* shape)
{
    return shape->GetTexCoord(0);
}

} // namespace

void Shape::CreatePositionSource(const std::vector<vec3>& positions)
{
    SetPositionAsDeepCopy(static_cast<unsigned int>(positions.size()), positions.data());
}

void Shape::CreateNormalSource(const std::vector<vec3>&, unsigned int count)
{
    CreateNormalSource(count);
}

void Shape::CreateNormalSource(unsigned int count)
{
    SetNormalAsDeepCopy(count, nullptr);
}

void Shape::CreateTexCoordSource(const std::vector<vec2>& texCoords)
{
    if (!texCoords.empty())
        SetTexCoordAsDeepCopy(static_cast<unsigned int>(texCoords.size()), texCoords.data());
}

void Shape::CopyIndexedLengthList(const std::vector<std::vector<unsigned int>>& lists)
{
    tsAssert(lists.size() == m_IndexedMeshList.size(), __FILE__, __LINE__);
    for (std::size_t i = 0; i < lists.size() && i < m_IndexedMeshList.size(); ++i)
        m_IndexedMeshList[i]->SetIndexLengthList(lists[i]);
}

void Shape::Create(unsigned int count, const vec3* positions, const vec3* normals,
                   const vec2* texCoords, const vec2* texCoords2,
                   const unsigned int* renderToPhysical, const unsigned int* renderToPattern,
                   const std::vector<unsigned int>& indexCounts,
                   const std::vector<unsigned int*>& indexLists,
                   const std::vector<unsigned int>& quadIndexCounts,
                   const std::vector<unsigned int*>& quadIndexLists, bool isQuadMesh)
{
    Initialize();
    SetPositionAsDeepCopy(count, positions);
    SetNormalAsDeepCopy(count, normals);
    if (texCoords)
        SetTexCoordAsDeepCopy(count, texCoords);
    if (texCoords2) {
        auto* second = new vec2[count ? count : 1];
        std::copy(texCoords2, texCoords2 + count, second);
        AddSource(new Source(Source::TYPE_VEC2, Source::PURPOSE_SECOND_TEXCOORD, count, second));
    }
    const bool withTexCoords = texCoords || texCoords2;
    if (renderToPhysical)
        SetRenderToPhysicalPosIndex(renderToPhysical);
    if (renderToPattern)
        SetRenderToPatternPos3DIndex(renderToPattern);
    const bool withQuads = isQuadMesh && quadIndexCounts.size() == indexLists.size() &&
                           quadIndexLists.size() == indexLists.size();
    for (std::size_t i = 0; i < indexLists.size(); ++i) {
        if (withQuads)
            AddIndexedMesh(new IndexedMesh(this, MESH_TRIANGLE, indexCounts[i], indexLists[i],
                                           withTexCoords, quadIndexCounts[i], quadIndexLists[i],
                                           true));
        else
            AddIndexedMesh(new IndexedMesh(this, MESH_TRIANGLE, indexCounts[i], indexLists[i],
                                           withTexCoords, 0, nullptr, false));
    }
    if (!normals)
        ComputeNormal(true, true);
    CreateVertexBuffers();
}

void Shape::Create(unsigned int count, const vec3* positions, const vec3* normals,
                   const vec2* texCoords, const unsigned int*, const unsigned int*,
                   const std::vector<unsigned int>& indexCounts,
                   const std::vector<unsigned int*>& indexLists, const TrianglePoint* points)
{
    Initialize();
    SetPositionAsDeepCopy(count, positions);
    SetNormalAsDeepCopy(count, normals);
    if (texCoords)
        SetTexCoordAsDeepCopy(count, texCoords);
    SetTrianglePoints(points);
    for (std::size_t i = 0; i < indexLists.size() && i < indexCounts.size(); ++i)
        AddIndexedMesh(new IndexedMesh(this, MESH_TRIANGLE, indexCounts[i], indexLists[i],
                                       texCoords != nullptr));
    if (!normals)
        ComputeNormal(true, true);
    CreateVertexBuffers();
}

void Shape::Create(int count, const vec3* positions, const vec3* normals, const vec2* texCoords,
                   const std::vector<unsigned int>& indexCounts,
                   const std::vector<unsigned int*>& indexLists)
{
    Create(static_cast<unsigned int>(std::max(count, 0)), positions, normals, texCoords, nullptr,
           nullptr, indexCounts, indexLists, nullptr);
}

void Shape::Create(std::vector<vec3>& positions, std::vector<vec2>& texCoords,
                   std::vector<unsigned int>& indices)
{
    Initialize();
    CreatePositionSource(positions);
    CreateNormalSource(static_cast<unsigned int>(positions.size()));
    CreateTexCoordSource(texCoords);
    AddIndexedMesh(new IndexedMesh(this, indices));
    ComputeNormal(true, true);
    CreateVertexBuffers();
}

void Shape::Copy(Shape* other)
{
    tsAssert(other != nullptr, __FILE__, __LINE__);
    if (!other)
        return;
    std::vector<unsigned int> indexCounts;
    std::vector<unsigned int*> indexLists;
    std::vector<std::vector<unsigned int>> lengthLists;
    for (unsigned int i = 0; i < other->GetIndexedMeshCount(); ++i) {
        const IndexedMesh* mesh = other->GetIndexedMesh(i);
        indexCounts.push_back(mesh->GetIndexCount());
        indexLists.push_back(mesh->GetPositionIndex());
        lengthLists.push_back(mesh->GetIndexLengthList());
    }
    Create(other->GetVertexCount(), other->GetPosition(), other->GetNormal(), other->GetTexCoord(0),
           nullptr, nullptr, indexCounts, indexLists, other->GetTrianglePoints());
    CopyIndexedLengthList(lengthLists);
}

void Shape::CreateShapeFromShapeVector(std::vector<Shape*>& shapes,
                                       PrintOverlayRenderType renderType)
{
    Initialize();
    const int type = static_cast<int>(renderType);
    unsigned int vertices = 0;
    bool everyShapeHasTexCoords = !shapes.empty();
    for (const Shape* shape : shapes) {
        vertices += shape->GetVertexCount();
        tsAssert(shape->GetNormal() != nullptr, __FILE__, __LINE__);
        everyShapeHasTexCoords = everyShapeHasTexCoords && shape->GetTexCoord(0);
    }
    MergedShapeLayout layout;
    layout.withBackCopy = type == 0;
    layout.total = layout.withBackCopy ? 2 * vertices : vertices;
    layout.half = layout.total / 2;

    AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, layout.total,
                         LayMergedElements(shapes, layout, &PositionsOf)));
    SetPosition(0);
    AddSource(new Source(Source::TYPE_VEC3, Source::PURPOSE_DEFAULT, layout.total,
                         LayMergedElements(shapes, layout, &NormalsOf)));
    SetNormal(1);
    if (everyShapeHasTexCoords) {
        for (const Shape* shape : shapes)
            tsAssert(shape->GetTexCoordSourceCount() == 1, __FILE__, __LINE__);
        AddSource(new Source(Source::TYPE_VEC2, Source::PURPOSE_DEFAULT, layout.total,
                             LayMergedElements(shapes, layout, &FirstTexCoordsOf)));
    }
    SetRenderToPatternPos3DIndex(nullptr);

    std::vector<unsigned int> front;
    std::vector<unsigned int> back;
    unsigned int offset = 0;
    for (const Shape* shape : shapes) {
        for (unsigned int i = 0; i < shape->GetIndexedMeshCount(); ++i) {
            const IndexedMesh* mesh = shape->GetIndexedMesh(i);
            const unsigned int* indices = mesh->GetPositionIndex();
            for (unsigned int k = 0; indices && k < mesh->GetIndexCount(); ++k)
                front.push_back(indices[k] + offset);
        }
        offset += shape->GetVertexCount();
    }
    if (type != 1) {
        back = front;
        for (std::size_t t = 0; t + 2 < back.size(); t += 3) {
            if (layout.withBackCopy) {
                for (std::size_t k = 0; k < 3; ++k)
                    back[t + k] += layout.half;
            }
            std::swap(back[t + 1], back[t + 2]);
        }
    }
    const auto corners = static_cast<unsigned int>(front.size());
    if (type != 2)
        AddIndexedMesh(
            new IndexedMesh(this, MESH_TRIANGLE, corners, front.data(), everyShapeHasTexCoords));
    if (type != 1)
        AddIndexedMesh(
            new IndexedMesh(this, MESH_TRIANGLE, corners, back.data(), everyShapeHasTexCoords));
    ComputeNormal(true, true);
    CreateVertexBuffers();
}

} // namespace Tessaline

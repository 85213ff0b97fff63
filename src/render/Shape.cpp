#include "render/Shape.h"

#include <algorithm>
#include <numeric>

namespace Tessaline {

Shape::Shape()
{
    Initialize();
}

Shape::~Shape() = default;

void Shape::Initialize()
{
    Create(ElementType::Shape, QStringLiteral("Shape"));
}

void Shape::SetPositionAsDeepCopy(unsigned int count, const vec3* positions)
{
    m_Positions.assign(positions, positions + (positions ? count : 0));
}

void Shape::UpdatePosition(const vec3* positions)
{
    if (positions)
        std::copy(positions, positions + m_Positions.size(), m_Positions.begin());
}

void Shape::AddIndexedMesh(const std::vector<unsigned int>& positionIndices)
{
    m_IndexedMeshList.push_back(positionIndices);
}

void Shape::OptimizeForUnifiedIndex(bool) {}

bool Shape::MakeSkinControllerShape(Controller* controller, unsigned int& vertexCount,
                                    vec3*& positions, unsigned int& triangleCount,
                                    unsigned int*& triangleIndices, bool)
{
    vertexCount = GetVertexCount();
    positions = new vec3[vertexCount];
    std::copy(m_Positions.begin(), m_Positions.end(), positions);
    std::size_t indexCount = 0;
    for (const std::vector<unsigned int>& mesh : m_IndexedMeshList)
        indexCount += mesh.size() / 3 * 3;
    triangleCount = static_cast<unsigned int>(indexCount / 3);
    triangleIndices = new unsigned int[indexCount];
    unsigned int* next = triangleIndices;
    for (const std::vector<unsigned int>& mesh : m_IndexedMeshList)
        next = std::copy(mesh.begin(), mesh.begin() + mesh.size() / 3 * 3, next);
    m_Controller = controller;
    if (m_RenderToPhysicalPosIndex.empty()) {
        m_RenderToPhysicalPosIndex.resize(vertexCount);
        std::iota(m_RenderToPhysicalPosIndex.begin(), m_RenderToPhysicalPosIndex.end(), 0u);
    }
    return true;
}

} // namespace Tessaline

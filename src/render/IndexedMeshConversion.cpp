#include "render/IndexedMesh.h"

#include "render/Shape.h"

#include <vector>

namespace Tessaline {

namespace {

// A new array of the entries of old at the given corner numbers.
unsigned int* GatherCorners(const unsigned int* old, const std::vector<unsigned int>& corners)
{
    auto* array = new unsigned int[corners.size() ? corners.size() : 1];
    for (std::size_t i = 0; i < corners.size(); ++i)
        array[i] = old[corners[i]];
    return array;
}

} // namespace

void IndexedMesh::ChangeToUnifiedIndex()
{
    TakeSourcePointers();
    if (m_NormalIndex) {
        FreeOwnNormalIndex();
        m_NormalIndex = m_PositionIndex;
        m_ReferedNormalIndex = true;
    }
    if (m_ColorIndex) {
        FreeOwnColorIndex();
        m_ColorIndex = m_PositionIndex;
        m_ReferedColorIndex = true;
    }
    if (!m_TexCoordIndexList.empty()) {
        m_TexCoordIndexList.DeleteAll(false);
        m_TexCoordIndexList.SetOwnsElements(false);
        m_ReferedTexCoordIndex = true;
        for (std::size_t i = 0; i < m_TexCoordList.size(); ++i) {
            m_TexCoordIndexList.push_back(m_PositionIndex);
            const int source =
                i < m_TexCoordSourceIndexList.size() ? m_TexCoordSourceIndexList[i] : -1;
            m_TexCoordList[i] = static_cast<vec2*>(m_Shape->GetSourceVector(source));
        }
    }
    m_IsUnifiedIndex = true;
}

std::vector<unsigned int> IndexedMesh::GetTriangleCorners() const
{
    std::vector<unsigned int> corners;
    if (m_Type == MESH_POLYGON) {
        unsigned int offset = 0;
        for (unsigned int length : m_IndexLengthList) {
            for (unsigned int k = 0; length >= 3 && k + 3 <= length; ++k)
                corners.insert(corners.end(), {offset, offset + 1 + k, offset + 2 + k});
            offset += length;
        }
        return corners;
    }
    const unsigned int triangles = m_IndexCount >= 3 ? m_IndexCount - 2 : 0;
    for (unsigned int k = 0; k < triangles; ++k) {
        if (m_Type == MESH_TRIANGLE_FAN)
            corners.insert(corners.end(), {0u, k + 1, k + 2});
        else if (k % 2 == 0)
            corners.insert(corners.end(), {k, k + 1, k + 2});
        else
            corners.insert(corners.end(), {k, k + 2, k + 1});
    }
    return corners;
}

bool IndexedMesh::ChangeToTriangle()
{
    if (m_Type == MESH_TRIANGLE)
        return true;
    if (m_Type != MESH_TRIANGLE_STRIP && m_Type != MESH_TRIANGLE_FAN && m_Type != MESH_POLYGON)
        return false;
    const std::vector<unsigned int> corners = GetTriangleCorners();
    // A polygon list that runs past the index count would read outside the arrays.
    for (unsigned int corner : corners) {
        if (corner >= m_IndexCount)
            return false;
    }
    unsigned int* positions = m_PositionIndex ? GatherCorners(m_PositionIndex, corners) : nullptr;
    if (m_NormalIndex && !m_ReferedNormalIndex) {
        unsigned int* normals = GatherCorners(m_NormalIndex, corners);
        delete[] m_NormalIndex;
        m_NormalIndex = normals;
    }
    if (m_ColorIndex && !m_ReferedColorIndex) {
        unsigned int* colors = GatherCorners(m_ColorIndex, corners);
        delete[] m_ColorIndex;
        m_ColorIndex = colors;
    }
    if (m_ReferedTexCoordIndex) {
        for (unsigned int*& array : m_TexCoordIndexList)
            array = positions;
    } else {
        for (unsigned int*& array : m_TexCoordIndexList) {
            unsigned int* converted = array ? GatherCorners(array, corners) : nullptr;
            delete[] array;
            array = converted;
        }
    }
    delete[] m_PositionIndex;
    m_PositionIndex = positions;
    if (m_ReferedNormalIndex)
        m_NormalIndex = positions;
    if (m_ReferedColorIndex)
        m_ColorIndex = positions;
    m_IndexCount = static_cast<unsigned int>(corners.size());
    m_Type = MESH_TRIANGLE;
    if (m_VBO)
        DeleteVBO();
    CreateVBO();
    return true;
}

} // namespace Tessaline

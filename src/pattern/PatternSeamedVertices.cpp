// The welded-vertex groups of a pattern as the garment fills them, the map of its 3D
// vertices to the solver's, and the merged mesh in which the corners welded to one garment
// vertex share an index.

#include "pattern/Pattern.h"

#include "core/system/Assertion.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kSeamedVerticesFile = "pattern/PatternSeamedVertices.cpp";
constexpr std::uint32_t kUnmappedSimVertex = 0xFFFFFFFFu;

PLIndex SmallestOfGroup(const std::vector<std::set<PLIndex>>& groups, const PLIndex& vertex)
{
    if (vertex.index < 0 || std::size_t(vertex.index) >= groups.size())
        return vertex;
    const std::set<PLIndex>& group = groups[std::size_t(vertex.index)];
    if (group.size() == 1 && *group.begin() < vertex)
        return *group.begin();
    return vertex;
}

// Two corners of a triangle welded to one garment vertex become one vertex of the merged
// mesh; the merged sets start afresh.
void MergeCornersWeldedTogether(Pattern& pattern)
{
    const unsigned int triangles = pattern.GetTriangleCount3D();
    const unsigned int* corners = pattern.GetTriangleToVertexIndex3D();
    pattern.GetMergedVertexSets().assign(pattern.GetVertexCount3D(), {});
    const std::int32_t self = std::int32_t(pattern.GetListIndex());
    for (unsigned int t = 0; corners && t < triangles; ++t) {
        const unsigned int* c = corners + 3 * std::size_t(t);
        for (int k = 0; k < 3; ++k) {
            const unsigned int a = c[k];
            const unsigned int b = c[(k + 1) % 3];
            if (pattern.GetSmallestSeamedAdjacentNeighbor(PLIndex(self, std::int32_t(a))) ==
                pattern.GetSmallestSeamedAdjacentNeighbor(PLIndex(self, std::int32_t(b))))
                pattern.MergeVertex(a, b);
        }
    }
}

} // namespace

PLIndex Pattern::GetSmallestSeamedAdjacentNeighbor(const PLIndex& vertex) const
{
    return SmallestOfGroup(m_SeamedAdjacentNeighborSets, vertex);
}

PLIndex Pattern::GetSmallestSeamedAdjacentNeighborForSuperimpose(const PLIndex& vertex) const
{
    return SmallestOfGroup(m_SuperimposeAdjacentNeighborSets, vertex);
}

void Pattern::CreateToSimVertexIndex()
{
    m_ToSimulationVertexIndex.assign(GetVertexCount3D(), kUnmappedSimVertex);
}

int Pattern::GetToSimVertexIndex(unsigned int vertex) const
{
    if (vertex >= m_ToSimulationVertexIndex.size() ||
        m_ToSimulationVertexIndex[vertex] == kUnmappedSimVertex)
        return -1;
    return int(m_ToSimulationVertexIndex[vertex]);
}

bool Pattern::AddToSimVertexIndex(unsigned int vertex, int simVertex)
{
    if (simVertex < 0 || vertex >= m_ToSimulationVertexIndex.size() ||
        m_ToSimulationVertexIndex[vertex] != kUnmappedSimVertex)
        return false;
    m_ToSimulationVertexIndex[vertex] = std::uint32_t(simVertex);
    return true;
}

void Pattern::CreateMergedMesh()
{
    MergeCornersWeldedTogether(*this);
    CreateEdgeHashTableAndEdgeToTriangleInfo(m_MergedVertexTable, m_MergedVertexLists, true);
}

void Pattern::GetCollapsedEdgeVertex(std::vector<uint32_t>& first, std::vector<uint32_t>& second)
{
    MergeCornersWeldedTogether(*this);
    const unsigned int triangles = GetTriangleCount3D();
    const unsigned int* corners = GetTriangleToVertexIndex3D();
    if (!corners || triangles == 0)
        return;
    // Visits the sides (a, b), (b, c), (c, a) of every triangle over its merged corners;
    // the visitor also learns whether the triangle kept three distinct corners.
    const auto forEachMergedSide = [&](auto&& visit) {
        for (unsigned int t = 0; t < triangles; ++t) {
            unsigned int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = GetSmallestMergedVertexIndex(corners[3 * std::size_t(t) + std::size_t(k)]);
            const bool distinct = c[0] != c[1] && c[1] != c[2] && c[0] != c[2];
            for (int k = 0; k < 3; ++k)
                visit(c[k], c[(k + 1) % 3], distinct);
        }
    };
    HashTable edges;
    edges.Create(3 * triangles);
    unsigned int nextEdge = 0;
    forEachMergedSide([&](unsigned int a, unsigned int b, bool) {
        if (a != b && edges.Insert(std::min(a, b), std::max(a, b), nextEdge))
            ++nextEdge;
    });
    // The edges that a triangle with three distinct corners uses.
    std::vector<bool> used(nextEdge, false);
    forEachMergedSide([&](unsigned int a, unsigned int b, bool distinct) {
        if (!distinct)
            return;
        const int edge = edges.Find(a, b);
        tsAssert(edge >= 0, kSeamedVerticesFile, __LINE__);
        if (edge >= 0)
            used[std::size_t(edge)] = true;
    });
    forEachMergedSide([&](unsigned int a, unsigned int b, bool) {
        const int edge = edges.Find(a, b);
        if (edge >= 0 && !used[std::size_t(edge)]) {
            first.push_back(a);
            second.push_back(b);
        }
    });
}

} // namespace Tessaline

// The triangles of a pattern mesh that behave as another fabric: the edge table of the
// mesh, a seed triangle inside a region next to its lines, the flood fill from the seed
// that stops at the region's lines, and the pattern's list of (physical property,
// triangles) pairs.

#include "pattern/Pattern.h"

#include "core/system/Assertion.h"
#include "fabric/Fabric.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"

#include <algorithm>
#include <deque>
#include <map>

namespace Tessaline {

namespace {

constexpr const char* kTriangleListSourceFile = "Source/PatternEditor/Pattern";
constexpr int kEdgeTriangleLines[3] = {8699, 8704, 8709};
constexpr int kFloodMissingEdgeLine = 7948;
constexpr int kGuideLineMissingLine = 8012;
constexpr unsigned kNoSeedTriangle = 0xFFFFFFFFu;
// The edge of a half-edge whose two ends are one vertex.
constexpr unsigned kNoEdge = 0xFFFFFFFFu;
// A seed triangle has no side shorter than this (mm).
constexpr float kMinimumSeedSide = 0.8f;
// Equal boundary edge lengths are raised by this until they are unique.
constexpr float kEdgeLengthTieStep = 0.001f;
// The single-precision number just below one third: the centroid weight of the seed test.
constexpr float kSeedCentroidWeight = 0.3333333f;

using RegionBoundarySet = std::set<std::pair<unsigned, unsigned>>;

// Both orders of every two consecutive mesh points of the line.
void AddLineToBoundary(const Line* line, RegionBoundarySet& boundary)
{
    const std::vector<unsigned>& points = line->GetMeshPointIndexList();
    for (size_t i = 1; i < points.size(); ++i) {
        boundary.insert({points[i - 1], points[i]});
        boundary.insert({points[i], points[i - 1]});
    }
}

void AddShapeLinesToBoundary(const Shape2D* shape, RegionBoundarySet& boundary)
{
    for (const Line* line : shape->GetLineList())
        AddLineToBoundary(line, boundary);
}

// The physical property a fabric gives its triangles; null for no fabric.
PatternPhysicalProperty* PhysicalPropertyOf(const std::shared_ptr<Fabric>& fabric)
{
    return fabric ? static_cast<PatternPhysicalProperty*>(fabric.get()) : nullptr;
}

} // namespace

void Pattern::CreateEdgeHashTableAndEdgeToTriangleInfo(
    HashTable& table, std::vector<std::vector<unsigned>>& edgeTriangles, bool merged)
{
    const unsigned triangleCount = GetTriangleCount2D();
    const unsigned* corners2D = GetTriangleToVertexIndex2D();
    const unsigned* corners3D = GetTriangleToVertexIndex3D();
    table.Clear();
    table.Create(3 * triangleCount);
    if (triangleCount == 0 || !(merged ? corners3D : corners2D)) {
        edgeTriangles.clear();
        return;
    }
    std::vector<unsigned> corners(3 * size_t(triangleCount));
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = merged ? GetSmallestMergedVertexIndex(corners3D[i]) : corners2D[i];
    // Edges are numbered through a flat list per smaller end (a vertex has a handful of
    // edges), so every edge enters the table once and no half-edge is looked up again.
    const unsigned vertexBound = *std::max_element(corners.begin(), corners.end()) + 1;
    const auto otherCorner = [&corners](size_t h) { return corners[h - h % 3 + (h + 1) % 3]; };
    std::vector<unsigned> slotStart(size_t(vertexBound) + 1, 0u);
    for (size_t h = 0; h < corners.size(); ++h)
        if (corners[h] != otherCorner(h))
            ++slotStart[std::min(corners[h], otherCorner(h)) + 1];
    for (size_t v = 0; v < vertexBound; ++v)
        slotStart[v + 1] += slotStart[v];
    std::vector<unsigned> used(vertexBound, 0u);
    const size_t slotCount = slotStart[vertexBound];
    std::vector<std::pair<unsigned, unsigned>> edgeSlots(slotCount); // (larger end, edge)
    std::vector<unsigned> halfEdges(corners.size(), kNoEdge);
    unsigned nextEdge = 0;
    for (size_t h = 0; h < corners.size(); ++h) {
        const unsigned a = corners[h];
        const unsigned b = otherCorner(h);
        if (a == b)
            continue;
        const unsigned low = std::min(a, b);
        const unsigned high = std::max(a, b);
        const auto begin = edgeSlots.begin() + std::ptrdiff_t(slotStart[low]);
        const auto end = begin + std::ptrdiff_t(used[low]);
        const auto known = std::find_if(
            begin, end, [high](const std::pair<unsigned, unsigned>& s) { return s.first == high; });
        if (known != end) {
            halfEdges[h] = known->second;
            continue;
        }
        *end = {high, nextEdge};
        ++used[low];
        table.Insert(low, high, nextEdge);
        halfEdges[h] = nextEdge++;
    }
    const auto counted = [&](size_t t) {
        return !(merged && IsIndexCollapsedTriangle(unsigned(t)));
    };
    std::vector<unsigned> uses(nextEdge, 0u);
    for (size_t h = 0; h < corners.size(); ++h)
        if (halfEdges[h] != kNoEdge && counted(h / 3))
            ++uses[halfEdges[h]];
    // The lists of a previous table keep their storage: a mesh built again over one of a
    // similar size allocates next to nothing.
    edgeTriangles.resize(nextEdge);
    for (unsigned e = 0; e < nextEdge; ++e) {
        edgeTriangles[e].clear();
        edgeTriangles[e].reserve(uses[e]);
    }
    for (size_t t = 0; t < triangleCount; ++t) {
        if (!counted(t))
            continue;
        for (int k = 0; k < 3; ++k) {
            const unsigned edge = halfEdges[3 * t + size_t(k)];
            tsAssert(edge != kNoEdge, kTriangleListSourceFile, kEdgeTriangleLines[k]);
            if (edge != kNoEdge)
                edgeTriangles[edge].push_back(unsigned(t));
        }
    }
    if (!merged)
        return;
    const std::vector<unsigned> ends = table.GetEdgeToVertexIndex();
    for (unsigned e = 0; e < nextEdge && 2 * e + 1 < ends.size(); ++e)
        if (edgeTriangles[e].empty())
            table.Erase(ends[2 * e], ends[2 * e + 1]);
}

unsigned Pattern::FindSeedTriangle(Shape2D* shape, Shape2D* insideShape, const HashTable& table,
                                   const std::vector<std::vector<unsigned>>& edgeTriangles) const
{
    const vec2* positions = GetPosition2DArray();
    const unsigned* corners = GetTriangleToVertexIndex2D();
    if (!shape || !insideShape || !positions || !corners)
        return kNoSeedTriangle;
    std::map<float, std::pair<unsigned, unsigned>> edgesByLength;
    for (const Line* line : shape->GetLineList()) {
        const std::vector<unsigned>& points = line->GetMeshPointIndexList();
        for (size_t i = 1; i < points.size(); ++i) {
            float length = (positions[points[i - 1]] - positions[points[i]]).norm();
            while (edgesByLength.count(length))
                length += kEdgeLengthTieStep;
            edgesByLength[length] = {points[i - 1], points[i]};
        }
    }
    const auto sharedByTwo = [&](unsigned a, unsigned b) {
        const int edge = table.Find(a, b);
        return edge >= 0 && unsigned(edge) < edgeTriangles.size() &&
               edgeTriangles[unsigned(edge)].size() == 2;
    };
    const mat3 toLocal = shape->GetWtoL();
    const auto qualifies = [&](unsigned t) {
        const unsigned* c = corners + 3 * size_t(t);
        for (int k = 0; k < 3; ++k) {
            const unsigned a = c[k];
            const unsigned b = c[(k + 1) % 3];
            if (!sharedByTwo(a, b) || (positions[a] - positions[b]).norm() < kMinimumSeedSide)
                return false;
        }
        const vec2 centroid =
            (positions[c[0]] + positions[c[1]] + positions[c[2]]) * kSeedCentroidWeight;
        return insideShape->IsInside(toLocal * centroid);
    };
    for (auto it = edgesByLength.rbegin(); it != edgesByLength.rend(); ++it) {
        const int edge = table.Find(it->second.first, it->second.second);
        if (edge < 0 || unsigned(edge) >= edgeTriangles.size())
            continue;
        for (unsigned t : edgeTriangles[unsigned(edge)])
            if (qualifies(t))
                return t;
    }
    return kNoSeedTriangle;
}

void Pattern::GetInnerShapeTriangleList(Shape2D* shape, Shape2D* insideShape,
                                        const RegionBoundarySet& boundary, HashTable& table,
                                        std::vector<std::vector<unsigned>>& edgeTriangles,
                                        std::vector<unsigned>& result)
{
    const unsigned seed = FindSeedTriangle(shape, insideShape, table, edgeTriangles);
    if (seed == kNoSeedTriangle)
        return;
    const unsigned* corners = GetTriangleToVertexIndex2D();
    std::vector<bool> visited(GetTriangleCount2D(), false);
    std::deque<unsigned> queue{seed};
    while (!queue.empty()) {
        const unsigned t = queue.front();
        queue.pop_front();
        if (visited[t])
            continue;
        visited[t] = true;
        result.push_back(t);
        for (int k = 0; k < 3; ++k) {
            const unsigned a = corners[3 * t + k];
            const unsigned b = corners[3 * t + (k + 1) % 3];
            if (boundary.count({a, b}))
                continue;
            const int edge = table.Find(a, b);
            tsAssert(edge >= 0, kTriangleListSourceFile, kFloodMissingEdgeLine);
            if (edge < 0 || unsigned(edge) >= edgeTriangles.size())
                continue;
            for (unsigned neighbour : edgeTriangles[unsigned(edge)])
                if (!visited[neighbour])
                    queue.push_back(neighbour);
        }
    }
}

void Pattern::GetClosedShapeTriangleList(Shape2D* shape, std::vector<unsigned>& result)
{
    if (!shape || !shape->IsPartialFabricAvailable())
        return;
    RegionBoundarySet boundary;
    AddShapeLinesToBoundary(shape, boundary);
    GetInnerShapeTriangleList(shape, shape, boundary, m_AdjacentTriangleTable,
                              m_AdjacentTriangleLists, result);
}

void Pattern::GetGuideThickRegionTriangleIndex(
    const std::vector<unsigned>& regionShapes,
    const std::vector<PatternPhysicalProperty*>& properties,
    const std::map<Shape2D*, Shape2D*>& insideShapes, const std::map<Shape2D*, Line*>& guideLines)
{
    PatternPhysicalProperty* const own =
        IsPartialFabricAvailable() ? PhysicalPropertyOf(GetPartialFabric()) : nullptr;
    if (own) {
        std::vector<unsigned> all(GetTriangleCount2D());
        for (unsigned t = 0; t < all.size(); ++t)
            all[t] = t;
        AddTriangleListPair({own, all});
    }
    if (regionShapes.empty())
        return;
    HashTable table;
    std::vector<std::vector<unsigned>> edgeTriangles;
    CreateEdgeHashTableAndEdgeToTriangleInfo(table, edgeTriangles, false);
    const std::vector<Shape2D*> inner = GetInnerShapeList();
    for (size_t k = 0; k < regionShapes.size(); ++k) {
        if (regionShapes[k] >= inner.size() || !inner[regionShapes[k]])
            continue;
        Shape2D* const region = inner[regionShapes[k]];
        Shape2D* insideShape = region;
        const Line* guideLine = nullptr;
        const auto inside = insideShapes.find(region);
        if (inside != insideShapes.end()) {
            insideShape = inside->second;
            const auto guide = guideLines.find(region);
            tsAssert(guide != guideLines.end(), kTriangleListSourceFile, kGuideLineMissingLine);
            if (guide != guideLines.end())
                guideLine = guide->second;
        }
        RegionBoundarySet boundary;
        AddShapeLinesToBoundary(region, boundary);
        if (guideLine)
            AddLineToBoundary(guideLine, boundary);
        std::vector<unsigned> triangles;
        GetInnerShapeTriangleList(region, insideShape, boundary, table, edgeTriangles, triangles);
        PatternPhysicalProperty* const property = k < properties.size() ? properties[k] : nullptr;
        if (!triangles.empty() && property)
            AddTriangleListPair({property, triangles});
    }
}

std::vector<Pattern::TriangleListPair>::iterator
Pattern::EraseTriangleListPair(std::vector<TriangleListPair>::iterator position)
{
    // The index lists follow their pairs, so that the k-th lists stay those of the k-th pair.
    const size_t k = size_t(position - m_TriangleListPairs.begin());
    if (k < m_TriangleListPairVertexLists.size())
        m_TriangleListPairVertexLists.erase(m_TriangleListPairVertexLists.begin() +
                                            std::ptrdiff_t(k));
    if (k < m_TriangleListPairTriangleLists.size())
        m_TriangleListPairTriangleLists.erase(m_TriangleListPairTriangleLists.begin() +
                                              std::ptrdiff_t(k));
    return m_TriangleListPairs.erase(position);
}

void Pattern::DeleteTriangleListPairWithGivenFabric(const std::shared_ptr<Fabric>& fabric)
{
    PatternPhysicalProperty* const property = PhysicalPropertyOf(fabric);
    for (auto it = m_TriangleListPairs.begin(); it != m_TriangleListPairs.end();)
        it = it->first == property ? EraseTriangleListPair(it) : std::next(it);
}

} // namespace Tessaline

// The welded garment mesh: the patterns' meshes joined along their sewings into the one mesh
// the solver simulates, with its rest shape and the grain angles of the rest vertices.

#include "editor/ClothItems.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"

#include <algorithm>
#include <map>

namespace Tessaline {

namespace {

constexpr const char* kWeldedMeshFile = "editor/ClothItemsWeldedMesh.cpp";

PLIndex VertexOf(std::size_t pattern, unsigned vertex)
{
    return PLIndex(std::int32_t(pattern), std::int32_t(vertex));
}

// The pattern of a garment vertex or triangle; null outside the list.
Pattern* PatternOf(const PatternList& patterns, const PLIndex& index)
{
    if (!index.IsValid() || std::size_t(index.pattern) >= patterns.size())
        return nullptr;
    return patterns[std::size_t(index.pattern)];
}

const vec3& Position3D(const PatternList& patterns, const PLIndex& vertex)
{
    return PatternOf(patterns, vertex)->GetPosition3DArray()[vertex.index];
}

// Welds the seam points of both sides of a pair, point by point.
template <typename Weld>
void WeldSeamPoints(const PatternList& patterns, const SeamLinePair& pair, Weld&& weld)
{
    const SeamLine& first = pair.GetSeamLine(0);
    const SeamLine& second = pair.GetSeamLine(1);
    const std::vector<uint32_t>& points0 = first.GetMeshPointIndexList();
    const std::vector<uint32_t>& points1 = second.GetMeshPointIndexList();
    if (points0.empty() || points0.size() != points1.size())
        return;
    const std::uint32_t pattern0 = patterns.GetPatternIndex(first.GetPattern());
    const std::uint32_t pattern1 = patterns.GetPatternIndex(second.GetPattern());
    if (pattern0 == PatternList::kNoPattern || pattern1 == PatternList::kNoPattern)
        return;
    for (std::size_t i = 0; i < points0.size(); ++i) {
        const PLIndex a = VertexOf(pattern0, points0[i]);
        const PLIndex b = VertexOf(pattern1, points1[i]);
        if (a != b)
            weld(a, b);
    }
}

// The first triangle of the 2D mesh's edge (a, b); -1 when the mesh has no such edge.
int FirstTriangleOfEdge(const Pattern& pattern, unsigned a, unsigned b)
{
    const int edge = pattern.GetAdjacentTriangleTable().Find(a, b);
    const auto& lists = pattern.GetAdjacentTriangleLists();
    if (edge < 0 || std::size_t(edge) >= lists.size() || lists[std::size_t(edge)].empty())
        return -1;
    return int(lists[std::size_t(edge)].front());
}

// The seam triangles that tie a simulated pattern to one the solver holds still, and their
// corners: they join the simulated part so that the seam keeps its hold.
struct Collar {
    std::vector<PLIndex> vertices;
    std::vector<PLIndex> triangles;
};

void AddCollarOfPair(const PatternList& patterns, const SeamLinePair& pair, Collar& collar)
{
    const SeamLine& first = pair.GetSeamLine(0);
    const SeamLine& second = pair.GetSeamLine(1);
    const Pattern* pattern0 = first.GetPattern();
    const Pattern* pattern1 = second.GetPattern();
    const std::uint32_t index0 = patterns.GetPatternIndex(pattern0);
    const std::uint32_t index1 = patterns.GetPatternIndex(pattern1);
    if (index0 == PatternList::kNoPattern || index1 == PatternList::kNoPattern ||
        pattern0->IsActivated() == pattern1->IsActivated())
        return;
    const std::vector<uint32_t>& points0 = first.GetMeshPointIndexList();
    const std::vector<uint32_t>& points1 = second.GetMeshPointIndexList();
    const unsigned* corners0 = pattern0->GetTriangleToVertexIndex3D();
    const unsigned* corners1 = pattern1->GetTriangleToVertexIndex3D();
    for (std::size_t i = 0; i + 1 < points0.size() && i + 1 < points1.size(); ++i) {
        const int t0 = FirstTriangleOfEdge(*pattern0, points0[i], points0[i + 1]);
        const int t1 = FirstTriangleOfEdge(*pattern1, points1[i], points1[i + 1]);
        if (t0 < 0 || t1 < 0)
            continue;
        collar.triangles.push_back(VertexOf(index0, unsigned(t0)));
        collar.triangles.push_back(VertexOf(index1, unsigned(t1)));
        for (int k = 0; k < 3; ++k) {
            collar.vertices.push_back(VertexOf(index0, corners0[3 * t0 + k]));
            collar.vertices.push_back(VertexOf(index1, corners1[3 * t1 + k]));
        }
    }
}

bool TakesPartInSimulation(Pattern& pattern, bool useActivation, bool excludeButtonHeads)
{
    if (useActivation && (!pattern.IsActivated() || pattern.IsGlued()))
        return false;
    return !(excludeButtonHeads && pattern.IsButtonHead());
}

bool IsRestShapeOfCurvedPattern(Pattern& pattern)
{
    return pattern.IsCurvedPattern() && !pattern.IsGlued() &&
           (pattern.IsActivated() || pattern.IsFreezed());
}

} // namespace

std::set<PLIndex>* ClothItems::GetSeamedSet(const PLIndex& vertex) const
{
    Pattern* pattern = PatternOf(patternList, vertex);
    if (!pattern || std::size_t(vertex.index) >= pattern->GetSeamedVertexSets().size())
        return nullptr;
    return &pattern->GetSeamedVertexSets()[std::size_t(vertex.index)];
}

PLIndex ClothItems::GetSmallestSeamedAdjacentNeighbor(const PLIndex& vertex) const
{
    const Pattern* pattern = PatternOf(patternList, vertex);
    return pattern ? pattern->GetSmallestSeamedAdjacentNeighbor(vertex) : vertex;
}

PLIndex ClothItems::GetSmallestSeamedAdjacentNeighborForSuperimpose(const PLIndex& vertex) const
{
    const Pattern* pattern = PatternOf(patternList, vertex);
    return pattern ? pattern->GetSmallestSeamedAdjacentNeighborForSuperimpose(vertex) : vertex;
}

void ClothItems::SetSeamedVertexList(const PLIndex& a, const PLIndex& b)
{
    const PLIndex ra = GetSmallestSeamedAdjacentNeighbor(a);
    const PLIndex rb = GetSmallestSeamedAdjacentNeighbor(b);
    if (ra == rb)
        return;
    const PLIndex smaller = std::min(ra, rb);
    const PLIndex larger = std::max(ra, rb);
    std::set<PLIndex>* members = GetSeamedSet(smaller);
    std::set<PLIndex>* joining = GetSeamedSet(larger);
    if (!members || !joining)
        return;
    members->insert(joining->begin(), joining->end());
    members->insert(larger);
    members->insert(smaller);
    for (const PLIndex& member : *members)
        if (member != smaller)
            if (std::set<PLIndex>* own = GetSeamedSet(member))
                *own = {smaller};
}

void ClothItems::SetSeamedVertexList(bool mergeCollapsedEdges)
{
    for (Pattern* pattern : patternList)
        pattern->GetSeamedVertexSets().assign(pattern->GetVertexCount3D(), {});

    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        const unsigned* corners = pattern->GetTriangleToVertexIndex3D();
        for (unsigned t = 0; corners && t < pattern->GetTriangleCount3D(); ++t) {
            const unsigned* c = corners + 3 * std::size_t(t);
            unsigned a = 0, b = 0;
            if (pattern->IsSmallCollapsedTriangle(t)) {
                SetSeamedVertexList(VertexOf(i, c[0]), VertexOf(i, c[1]));
                SetSeamedVertexList(VertexOf(i, c[0]), VertexOf(i, c[2]));
            } else if (pattern->IsLongishCollapsedTriangle(t, a, b)) {
                SetSeamedVertexList(VertexOf(i, a), VertexOf(i, b));
            }
        }
    }

    patternList.UpdateIndex();
    const auto weld = [this](const PLIndex& a, const PLIndex& b) { SetSeamedVertexList(a, b); };
    for (SeamLinePairGroup* group : seamLinePairGroupList) {
        if (!group || !group->IsDraped())
            continue;
        for (SeamLinePair* pair : group->GetSeamLinePairList())
            if (pair && pair->IsActivated() && !pair->IsOffsetSeam())
                WeldSeamPoints(patternList, *pair, weld);
    }

    if (mergeCollapsedEdges) {
        for (std::size_t i = 0; i < patternList.size(); ++i) {
            std::vector<uint32_t> first, second;
            patternList[i]->GetCollapsedEdgeVertex(first, second);
            for (std::size_t k = 0; k < first.size(); ++k)
                SetSeamedVertexList(VertexOf(i, first[k]), VertexOf(i, second[k]));
        }
        for (Pattern* pattern : patternList)
            pattern->CreateMergedMesh();
    }

    for (Pattern* pattern : patternList)
        pattern->UpdateRestPositionForSeamedVertex();
}

bool ClothItems::HasDeactivatedNeighbor(PLIndex vertex, PLIndex& out) const
{
    const Pattern* own = PatternOf(patternList, vertex);
    if (!own || own->IsButtonHead())
        return false;
    const std::set<PLIndex>* members = GetSeamedSet(GetSmallestSeamedAdjacentNeighbor(vertex));
    if (!members)
        return false;
    for (const PLIndex& member : *members) {
        const Pattern* pattern = PatternOf(patternList, member);
        if (!pattern)
            continue;
        const unsigned char* pins = pattern->GetPinnedVertexFlags();
        if (!pattern->IsActivated() || (pins && pins[member.index])) {
            out = member;
            return true;
        }
    }
    return false;
}

void ClothItems::UnifySeamedPos3D()
{
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        const auto& groups = pattern->GetSeamedVertexSets();
        for (std::size_t j = 0; j < groups.size(); ++j) {
            const std::set<PLIndex>& members = groups[j];
            if (members.size() < 2)
                continue;
            vec3 position(0.0f, 0.0f, 0.0f);
            PLIndex held;
            if (HasDeactivatedNeighbor(VertexOf(i, unsigned(j)), held)) {
                position = Position3D(patternList, held);
            } else {
                for (const PLIndex& member : members)
                    position += Position3D(patternList, member);
                position *= 1.0f / float(members.size());
            }
            for (const PLIndex& member : members)
                PatternOf(patternList, member)->GetPosition3DArray()[member.index] = position;
        }
    }
}

bool ClothItems::SetWeldedMeshInfo(int& activeVertexCount, int& activeTriangleCount,
                                   unsigned& vertexCount, unsigned& triangleCount,
                                   float*& positions, unsigned*& triangles,
                                   const bool& useActivation, const bool& excludeButtonHeads)
{
    if (useActivation &&
        std::all_of(patternList.begin(), patternList.end(),
                    [](const Pattern* pattern) { return pattern->IsDeactivated(); }))
        return false;

    patternList.ClearToSimVertexIndex();
    patternList.ClearToSimTriangleIndex();
    patternList.CreateToSimVertexIndex();
    patternList.CreateToSimTriangleIndex();
    patternList.UpdateIndex();
    SetSeamedVertexList(true);

    Collar collar;
    if (useActivation)
        for (SeamLinePairGroup* group : seamLinePairGroupList)
            if (group && group->IsActivated())
                for (SeamLinePair* pair : group->GetSeamLinePairList())
                    if (pair)
                        AddCollarOfPair(patternList, *pair, collar);

    int vertices = 0;
    int faces = 0;
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        if (!TakesPartInSimulation(*pattern, useActivation, excludeButtonHeads))
            continue;
        for (unsigned j = 0; j < pattern->GetVertexCount3D(); ++j) {
            const PLIndex vertex = VertexOf(i, j);
            if (patternList.GetSimVertexIndexFromPLIndex(vertex) >= 0)
                continue;
            patternList.AddPLIndexSimVertexIndexMap(vertex, vertices);
            if (const std::set<PLIndex>* own = GetSeamedSet(vertex); own && !own->empty())
                for (const PLIndex& member :
                     *GetSeamedSet(GetSmallestSeamedAdjacentNeighbor(vertex)))
                    patternList.AddPLIndexSimVertexIndexMap(member, vertices);
            ++vertices;
        }
        for (unsigned j = 0; j < pattern->GetTriangleCount3D(); ++j)
            if (patternList.AddPLIndexSimTriangleIndexMap(VertexOf(i, j), faces))
                ++faces;
    }
    for (const PLIndex& vertex : collar.vertices)
        if (patternList.AddPLIndexSimVertexIndexMap(vertex, vertices))
            ++vertices;
    for (const PLIndex& triangle : collar.triangles)
        if (patternList.AddPLIndexSimTriangleIndexMap(triangle, faces))
            ++faces;
    activeVertexCount = vertices;
    activeTriangleCount = faces;

    if (useActivation) {
        for (std::size_t i = 0; i < patternList.size(); ++i) {
            Pattern* pattern = patternList[i];
            if (!pattern->IsFreezed() || pattern->IsGlued())
                continue;
            for (unsigned j = 0; j < pattern->GetVertexCount3D(); ++j)
                if (patternList.AddPLIndexSimVertexIndexMap(VertexOf(i, j), vertices))
                    ++vertices;
            for (unsigned j = 0; j < pattern->GetTriangleCount3D(); ++j)
                if (patternList.AddPLIndexSimTriangleIndexMap(VertexOf(i, j), faces))
                    ++faces;
        }
    }
    vertexCount = unsigned(vertices);
    triangleCount = unsigned(faces);

    positions = new float[3 * std::size_t(vertexCount)];
    triangles = new unsigned[3 * std::size_t(triangleCount)];
    UnifySeamedPos3D();

    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        for (unsigned j = 0; j < pattern->GetVertexCount3D(); ++j) {
            const int sim = pattern->GetToSimVertexIndex(j);
            if (sim < 0)
                continue;
            PLIndex source = VertexOf(i, j);
            PLIndex held;
            if (HasDeactivatedNeighbor(source, held))
                source = held;
            const vec3& p = Position3D(patternList, source);
            positions[3 * sim] = p.x;
            positions[3 * sim + 1] = p.y;
            positions[3 * sim + 2] = p.z;
        }
        const unsigned* corners = pattern->GetTriangleToVertexIndex3D();
        for (unsigned j = 0; j < pattern->GetTriangleCount3D(); ++j) {
            const int face = pattern->GetToSimTriangleIndex(j);
            if (face < 0)
                continue;
            for (int k = 0; k < 3; ++k) {
                const int sim = patternList.GetSimVertexIndexFromPLIndex(
                    VertexOf(i, corners[3 * std::size_t(j) + std::size_t(k)]));
                tsAssert(sim >= 0, kWeldedMeshFile, __LINE__);
                triangles[3 * face + k] = unsigned(std::max(sim, 0));
            }
        }
    }
    return true;
}

unsigned ClothItems::GetRestPositionCount() const
{
    unsigned count = 0;
    for (Pattern* pattern : patternList) {
        if (pattern->IsCurvedPattern()) {
            if (IsRestShapeOfCurvedPattern(*pattern))
                count += pattern->GetVertexCount2D();
            continue;
        }
        for (unsigned j = 0; j < pattern->GetVertexCount3D(); ++j)
            if (pattern->GetToSimVertexIndex(j) >= 0)
                ++count;
    }
    return count;
}

void ClothItems::GetRestPosAndRestPosTriToVertexIndexAndGrainAngle(vec3* restPositions,
                                                                   unsigned* restTriangles,
                                                                   float* grainAngles) const
{
    std::map<PLIndex, int> restIndex;
    int next = 0;
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        if (pattern->IsCurvedPattern())
            continue;
        const vec2* flat = pattern->GetPosition2DArray();
        const float grain = pattern->GetSignedTexAngle() + pattern->GetAngleAtWorld();
        for (unsigned j = 0; j < pattern->GetVertexCount3D(); ++j) {
            if (pattern->GetToSimVertexIndex(j) < 0)
                continue;
            restIndex[VertexOf(i, j)] = next;
            restPositions[next] = vec3(flat[j].x, flat[j].y, 0.0f);
            if (grainAngles)
                grainAngles[next] = grain;
            ++next;
        }
    }
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        Pattern* pattern = patternList[i];
        if (!pattern->IsCurvedPattern() || !IsRestShapeOfCurvedPattern(*pattern))
            continue;
        const vec2* flat = pattern->GetPosition2DArray();
        for (unsigned k = 0; k < pattern->GetVertexCount2D(); ++k) {
            restIndex[VertexOf(i, k)] = next + int(k);
            restPositions[next + int(k)] = vec3(flat[k].x, flat[k].y, 0.0f);
            if (grainAngles)
                grainAngles[next + int(k)] = 0.0f;
        }
        next += int(pattern->GetVertexCount2D());
    }
    for (std::size_t i = 0; i < patternList.size(); ++i) {
        const Pattern* pattern = patternList[i];
        const unsigned* corners = pattern->GetTriangleToVertexIndex2D();
        for (unsigned l = 0; corners && l < pattern->GetTriangleCount3D(); ++l) {
            const int face = pattern->GetToSimTriangleIndex(l);
            if (face < 0)
                continue;
            for (int k = 0; k < 3; ++k) {
                const auto found =
                    restIndex.find(VertexOf(i, corners[3 * std::size_t(l) + std::size_t(k)]));
                const int rest = found == restIndex.end() ? 0 : found->second;
                tsAssert(rest >= 0, kWeldedMeshFile, __LINE__);
                restTriangles[3 * face + k] = unsigned(rest);
            }
        }
    }
}

} // namespace Tessaline

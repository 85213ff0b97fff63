#pragma once
// The garment: the lists of everything a garment is made of. It owns none of the objects
// it lists; copies copy the lists, never the objects. The pattern editor's garment (through
// Editor2D), each 3D garment and the undo records of garment changes carry one.
//
// This holds the pattern, sewing and sub-layer lists; the trim, tack, measure and block
// lists and the bulk operations over all lists come with the pattern editor.

#include "annotation/SubLayer.h"
#include "mathsim/PLIndex.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLinePairGroupList.h"

#include <set>
#include <vector>

struct vec3;

namespace Tessaline {

class ClothItems {
  public:
    // Every list empty and not owning.
    ClothItems();
    ClothItems(const ClothItems& other);
    ClothItems& operator=(const ClothItems& other);
    virtual ~ClothItems();

    PatternList patternList{false};
    SeamLinePairGroupList seamLinePairGroupList{false};
    std::vector<SubLayer> subLayerList;

    // Welded garment mesh (ClothItemsWeldedMesh.cpp)
  public:
    // Rebuilds every pattern's welded groups: the corners of collapsed triangles, then the
    // seam points of the activated, not offset pairs of the draped sewings, then, with
    // mergeCollapsedEdges, the edges that collapse through seams (after which every
    // pattern builds its merged mesh).
    void SetSeamedVertexList(bool mergeCollapsedEdges);
    // Welds two vertices: their groups join under the smaller representative.
    void SetSeamedVertexList(const PLIndex& a, const PLIndex& b);
    // The representative (smallest member) of the vertex's group; the vertex itself when
    // it is welded to nothing or its pattern is not in the garment.
    PLIndex GetSmallestSeamedAdjacentNeighbor(const PLIndex& vertex) const;
    PLIndex GetSmallestSeamedAdjacentNeighborForSuperimpose(const PLIndex& vertex) const;
    // The first member of the vertex's group that the solver must hold still (on a pattern
    // that is not active, or under a pin); never for a button head's vertex.
    bool HasDeactivatedNeighbor(PLIndex vertex, PLIndex& out) const;
    // Every group's members take one 3D position: the held member's, else their mean.
    void UnifySeamedPos3D();
    // Numbers the welded vertices and the triangles for the solver and hands out new arrays
    // (the caller frees them with delete[]) of vertexCount x 3 positions and triangleCount
    // x 3 solver vertex indices. The simulated part comes first (the active counts), then
    // the patterns that are only frozen. With useActivation a garment without patterns or
    // with every pattern deactivated gives false and leaves the outputs alone.
    bool SetWeldedMeshInfo(int& activeVertexCount, int& activeTriangleCount, unsigned& vertexCount,
                           unsigned& triangleCount, float*& positions, unsigned*& triangles,
                           const bool& useActivation, const bool& excludeButtonHeads);
    // The rest shape over the solver maps of the last SetWeldedMeshInfo: its vertex count,
    // and the flat positions, the rest triangles (by solver triangle) and, when grainAngles
    // is given, one grain angle per rest vertex. A welded vertex has one rest vertex per
    // pattern it joins.
    unsigned GetRestPositionCount() const;
    void GetRestPosAndRestPosTriToVertexIndexAndGrainAngle(vec3* restPositions,
                                                           unsigned* restTriangles,
                                                           float* grainAngles) const;

  private:
    // The welded group set of a vertex; null for a vertex outside the garment's tables.
    std::set<PLIndex>* GetSeamedSet(const PLIndex& vertex) const;
};

} // namespace Tessaline

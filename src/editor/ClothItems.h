#pragma once
// The garment: the lists of everything a garment is made of (pattern pieces, sewings,
// trims, tacks, sub-layer relations, measures, cut lines). It is a set of pointer lists
// with a few bulk operations over all lists at once. The pattern editor's garment (through
// Editor2D), each 3D garment and the undo records of garment changes carry one.
//
// The pattern and sewing lists count their elements: a container filled by Add (or by Set
// with references) holds one reference on each, which Clear(true) or UnlinkClothItems give
// back; the registry deletes an element whose count has fallen to zero. The other lists
// hold plain pointers whose objects FreeMemory deletes.

#include "annotation/SubLayer.h"
#include "mathsim/PLIndex.h"
#include "meshline/CutLineShapeList.h"
#include "pattern/PatternList.h"
#include "sewing/SeamLinePairGroupList.h"

#include <set>
#include <unordered_set>
#include <vector>

struct vec3;

namespace Tessaline {

class Basting;
class Binding;
class ButtonArbiter;
class ButtonHead;
class GarmentMeasure;
class Piping;
class SeamLinePair;
class SelectedElement;
class TackLinePair;
class TrimObject;
class Zipper;

class ClothItems {
  public:
    // Every list empty and not owning.
    ClothItems();
    ClothItems(const ClothItems& other);
    ClothItems& operator=(const ClothItems& other);
    // Destruction alone neither deletes nor releases anything.
    virtual ~ClothItems();

    // Appends every element of other's lists here, in order, duplicates allowed; one
    // reference more on each appended pattern and sewing.
    void Add(const ClothItems& other);
    // For each list, appends the elements that after holds beyond the length of before's
    // list; no references.
    void AddNewOnly(const ClothItems& before, const ClothItems& after);
    // Removes the first occurrence of each of other's elements from the same list here;
    // releases and deletes nothing. Tack line pairs stay.
    void Delete(const ClothItems& other);
    // Replaces every list by a copy of other's; with addReferences, one reference on every
    // pattern and sewing now held.
    void Set(const ClothItems& other, bool addReferences);
    // Empties every list; with releaseReferences, first gives back one reference of every
    // pattern and sewing held. The registry is not asked to clear dangling elements.
    void Clear(bool releaseReferences);
    // Ends the life of the plain items this container owns (bastings; tack line pairs
    // give back a reference and are deleted when their own count falls to zero) and
    // unlinks the counted ones (UnlinkClothItems). Sub-layers stay.
    //
    // Each plain item has one owner: the container it was put in directly. Items that a
    // container received from another one (copy construction, assignment, Set, Add,
    // AddNewOnly) are borrowed: freeing the borrower only forgets them, so two containers
    // never free the same item.
    void FreeMemory();
    // Gives back the references of the patterns and sewings through the registry, which
    // deletes what is no longer referenced, and empties both lists.
    void UnlinkClothItems();
    // Exchanges the contents of every list with other, with the ownership of the plain
    // items; reference counts are unchanged.
    void Swap(ClothItems& other);
    // Whether any selected element is a pattern, a sewing or a basting.
    static bool IsClothItemsElementType(std::vector<SelectedElement>& selection);
    // Empties out, then appends the pairs of every sewing, groups and pairs in order.
    void CollectSeamLinePair(std::vector<SeamLinePair*>& out) const;
    // The head of the first arbiter here whose (head, hole) pair other lacks, else of the
    // first arbiter of other whose pair this lacks; null when both hold the same pairs.
    ButtonHead* GetButtonArbiterDifference(const ClothItems& other) const;
    // Whether the plain item was received from another container (see FreeMemory).
    bool IsBorrowedItem(const void* item) const { return m_BorrowedItems.count(item) != 0; }

    PatternList patternList{false};
    SeamLinePairGroupList seamLinePairGroupList{false};
    std::vector<Piping*> pipingList;
    std::vector<Zipper*> zipperList;
    std::vector<Binding*> bindingList;
    std::vector<Basting*> bastingList;
    std::vector<TackLinePair*> tackLinePairList;
    std::vector<SubLayer> subLayerList;
    std::vector<ButtonArbiter*> buttonArbiterList;
    CutLineShapeList cutLineShapeList{false};
    std::vector<GarmentMeasure*> garmentMeasureList;
    std::vector<TrimObject*> trimObjectList;

  private:
    // Marks every plain item of other as borrowed here.
    void BorrowPlainItemsOf(const ClothItems& other);
    // Calls function with each plain-pointer list here and the same list of each of others.
    template <typename Function, typename... Others>
    void ForEachPlainList(Function function, Others&... others);

    std::unordered_set<const void*> m_BorrowedItems;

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

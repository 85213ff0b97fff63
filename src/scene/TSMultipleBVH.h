#pragma once
// One bounding-volume hierarchy per pattern of the 3D garment, in the garment's pattern order:
// garment-wide ray picking and brush selection over the patterns' meshes.
//
// The hierarchies are built over the patterns' triangle arrays (TSBVH::Mesh), one per
// pattern; the caller passes which patterns are shown in 3D when it picks.

#include "scene/TSBVH.h"

#include "mathsim/PLIndex.h"
#include "mathsim/vec2.h"

#include <memory>
#include <vector>

namespace Tessaline {

class TSMultipleBVH {
  public:
    // A picked triangle of one pattern, with the weights of the triangle's second and third
    // corners at the hit. Invalid (IsValid false) when nothing was hit.
    struct Hit : PLIndex {
        vec2 barycentric;
    };

    // Builds one hierarchy per mesh (see Create).
    TSMultipleBVH(const std::vector<TSBVH::Mesh>& meshes, int leafSize);
    virtual ~TSMultipleBVH();
    TSMultipleBVH(const TSMultipleBVH&) = delete;
    TSMultipleBVH& operator=(const TSMultipleBVH&) = delete;

    // A new hierarchy for each mesh, in order, sharing the rest of the registry's progress
    // range between them. An empty list builds nothing.
    void Create(const std::vector<TSBVH::Mesh>& meshes, int leafSize);
    // Frees the nodes of every hierarchy; the hierarchies stay, not valid.
    void DeleteAll();
    // False without hierarchies, else whether every hierarchy is valid.
    bool IsValid() const;

    // The nearest hit of the ray among the patterns shown in 3D (shownIn3D holds one flag per
    // pattern of the garment). Ties go to the lower pattern. Invalid when there is no
    // hierarchy, when the flags do not match the hierarchies one to one, or when nothing
    // shown is hit (then pattern 0 with triangle -1).
    Hit FindClosestPLIndex(const TSBVH::Ray& ray, const std::vector<bool>& shownIn3D) const;

    // Brush selection in the hierarchies of the listed patterns; indices without a hierarchy
    // are passed over.
    void Compute(const TSBVH::Brush& brush, const std::vector<int>& patternIndices);
    // One copy of each hierarchy's last brush selection, in pattern order.
    std::vector<std::vector<int>> GetVerticesInBrush() const;
    std::vector<std::vector<int>> GetTrianglesInBrush() const;

    // Refits every hierarchy to its mesh's current positions.
    void Update();

    // The number of patterns given at construction.
    int GetPatternCount() const { return m_PatternCount; }

  private:
    int m_PatternCount = 0;
    std::vector<std::unique_ptr<TSBVH>> m_Hierarchies;
};

} // namespace Tessaline

#pragma once
// A point fixed on a pattern piece's mesh so that it follows the cloth: a triangle of the
// piece's mesh (the 2D and 3D meshes share triangle numbers), barycentric weights in that
// triangle, and the point's place in the piece's own 2D frame, from which the triangle can
// be found again after a remesh. Copied by value; the pattern is not owned.

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

class TSVariantMap;

namespace Tessaline {

class Pattern;
class PatternList;

class ParametricPoint {
  public:
    // No pattern, triangle -1, zero weights and local position.
    ParametricPoint();
    // Set(pattern, triangle, abc).
    ParametricPoint(Pattern* pattern, unsigned int triangle, const vec3& abc);
    virtual ~ParametricPoint();
    ParametricPoint(const ParametricPoint&) = default;
    ParametricPoint& operator=(const ParametricPoint&) = default;

    void Initialize();
    // Stores the three and computes the local position from them.
    void Set(Pattern* pattern, unsigned int triangle, const vec3& abc);

    Pattern* GetPattern() const { return m_pPattern; }
    void SetPattern(Pattern* pattern) { m_pPattern = pattern; }
    int GetTriIndex() const { return m_TriIndex; }
    // -1: the triangle is not found yet.
    void SetTriIndex(int triangle) { m_TriIndex = triangle; }
    const vec3& GetBarycentricCoord() const { return m_ABC; }
    const vec2& GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const vec2& local) { m_LocalPosition = local; }

    // A pattern that is not deactivated and a triangle of its 3D mesh.
    bool IsValid() const;
    // A pattern, a triangle of its 3D mesh and weights that are each >= 0 and sum to no
    // more than 1 (exact comparisons). Deactivation plays no part.
    bool IsValidForRender() const;
    // The point on the simulated cloth when valid for rendering, else the origin.
    vec3 GetPosition() const { return GetPositionForRender(); }
    vec3 GetPositionForRender() const;
    // The unit normal of the triangle on the simulated cloth when valid for rendering,
    // else (0, 1, 0).
    vec3 GetNormal() const;
    // The local position in the 2D window's frame; the origin without a pattern.
    vec2 GetPosition2D() const;
    // Recomputes the local position from triangle and weights (nothing without a pattern
    // or for a triangle the 2D mesh lacks).
    void UpdateLocalPosition();

    // Record
    // "uiPatternSelfIndex" (the pattern's element index, left out without a pattern),
    // "v2LocalPosition", "iTriIndex" and "v3ABC", in this order.
    void Save(TSVariantMap& map) const;

    // Finds the triangle and weights again from the local position, so that the point
    // stays at its place on the piece after a remesh; nothing without a pattern.
    void UpdateBarycentricCoord();

  private:
    Pattern* m_pPattern = nullptr;
    vec2 m_LocalPosition;
    int m_TriIndex = -1;
    vec3 m_ABC;

    // Reading the record of Save (ParametricPoint.cpp)
  public:
    // The pattern becomes the entry at the stored index plus offset of patterns (offset:
    // the place of the first pattern of the garment read); the rest is read as stored.
    // False, without a pattern, when the index is missing or names no pattern of the list.
    bool Load(const TSVariantMap& map, const PatternList& patterns, unsigned int offset);
};

} // namespace Tessaline

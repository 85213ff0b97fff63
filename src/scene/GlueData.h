#pragma once
// The binding of a rigid 3D object (a button, a zipper slider, a trim) to one triangle of a
// pattern's simulation mesh: which pattern, which triangle, where inside it, and the
// object's placement relative to the triangle. Every 3D transformer carries one
// (Transformer3D derives from it) and follows the cloth through it.
//
// The pattern is named by its element identity and accepted only while it belongs to the
// current garment, so a record never leads to a deleted pattern. Triangle indices are
// checked against the pattern's mesh wherever they are used.

#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

class TSVariantMap;

namespace Tessaline {

class Pattern;
class PatternList;

class GlueData {
  public:
    GlueData();
    GlueData(const GlueData& other);
    GlueData& operator=(const GlueData& other);
    virtual ~GlueData();

    // The glued pattern when its identity names a live pattern of the registry's current
    // garment; null otherwise (not glued, deleted, not a pattern, no garment, or a pattern
    // of another garment).
    virtual Pattern* GetGluedPattern();

    // Copies all seven fields.
    void Set(const GlueData& other);

    // Whether the glued pattern exists and the triangle index is one of its 3D mesh's.
    bool IsGlued();
    bool IsGlueToOtherPatternPossible() const { return m_bGlueToOtherPatternPossible; }
    void SetGlueToOtherPatternPossible(bool possible) { m_bGlueToOtherPatternPossible = possible; }

    // The record: the glued pattern as its index among its siblings (-1 when there is none)
    // and the other six fields.
    void Save(TSVariantMap& map);
    // Reads the record; a pattern index idx >= 0 names the pattern at patternOffset + idx of
    // patterns (the position of the garment's first pattern). A negative index, a missing
    // one, or one past the end of the list leaves the record unglued. The other keys are
    // read into their fields; a missing key leaves its field as it was.
    void Load(const TSVariantMap& map, const PatternList& patterns, unsigned int patternOffset);

    unsigned int GetGluedPatternID() const { return m_GluedPatternID; }
    void SetGluedPatternID(unsigned int id) { m_GluedPatternID = id; }
    int GetGluedPatternTriangleIndex() const { return m_GluedPatternTriangleIndex; }
    void SetGluedPatternTriangleIndex(int triangle) { m_GluedPatternTriangleIndex = triangle; }
    const vec3& GetGluedPatternTriangleABC() const { return m_GluedPatternTriangleABC; }
    void SetGluedPatternTriangleABC(const vec3& abc) { m_GluedPatternTriangleABC = abc; }
    // The object's world matrix expressed in the frame of the glued triangle.
    const mat4& GetLocalMatrixOnGluedPatternTriangle() const
    {
        return m_LocalMatrixOnGluedPatternTriangle;
    }
    void SetLocalMatrixOnGluedPatternTriangle(const mat4& m)
    {
        m_LocalMatrixOnGluedPatternTriangle = m;
    }
    // The glue point in the pattern's own 2D coordinates, and the unit direction of the
    // glued triangle's first edge in the pattern's own axes.
    const vec2& GetLocalPositionOnGluedPattern() const { return m_LocalPositionOnGluedPattern; }
    void SetLocalPositionOnGluedPattern(const vec2& p) { m_LocalPositionOnGluedPattern = p; }
    const vec2& GetLocalAxisXOnGluedPattern() const { return m_LocalAxisXOnGluedPattern; }
    void SetLocalAxisXOnGluedPattern(const vec2& axis) { m_LocalAxisXOnGluedPattern = axis; }

  private:
    unsigned int m_GluedPatternID = 0;
    int m_GluedPatternTriangleIndex = -1;
    vec3 m_GluedPatternTriangleABC = vec3(1.0f, 0.0f, 0.0f);
    mat4 m_LocalMatrixOnGluedPatternTriangle;
    vec2 m_LocalPositionOnGluedPattern = vec2(0.0f, 0.0f);
    vec2 m_LocalAxisXOnGluedPattern = vec2(1.0f, 0.0f);
    bool m_bGlueToOtherPatternPossible = true;
};

} // namespace Tessaline

#pragma once
// A point of a chalk drawing (the points of a non-sewn shape): a pattern point that is also
// anchored on the pattern's simulation mesh by one triangle and barycentric weights, so
// that the drawing follows the draped cloth in 3D, its 2D position can be brought back from
// the anchor after a remesh, and the anchor found again after a 2D edit.
//
// The normal offset (half the anchor triangle's unit normal in 3D) lifts the 3D position
// off the cloth; it is recomputed by UpdateNormal and starts as zero.

#include "geometry2d/Point.h"
#include "mathsim/vec3.h"

namespace Tessaline {

class PatternList;

class ParametricChalkPoint : public Point {
  public:
    ParametricChalkPoint(Pattern* pattern, const vec2& position, int triangle,
                         const vec3& barycentric, bool selected, int type);
    ParametricChalkPoint(Pattern* pattern, const vec2& position, int triangle,
                         const vec3& barycentric, bool selected, int type,
                         const std::vector<vec2>& grading);
    // legacy: only the point part is read (records of file versions up to 262), the pattern
    // is the argument and the point is not anchored; otherwise the whole chalk record.
    ParametricChalkPoint(FILE* file, unsigned int version, Pattern* pattern, bool legacy);
    ParametricChalkPoint(const TSVariantMap& map, unsigned int version, Pattern* pattern,
                         bool unused);
    ParametricChalkPoint(FILE* file, unsigned int version, const PatternList& patterns,
                         unsigned int base);
    ParametricChalkPoint(const ParametricChalkPoint& other);
    // The point part, the pattern and the anchor; the normal offset stays.
    ParametricChalkPoint& operator=(const ParametricChalkPoint& other);
    ~ParametricChalkPoint() override;

    // Not anchored (triangle -1, zero weights), no pattern.
    void Initialize();

    // Null is ignored.
    void SetPattern(Pattern* pattern);
    Pattern* GetPattern() override { return m_pPattern; }
    int GetTriangleIndex() const { return m_TriangleIndex; }
    const vec3& GetBarycentricCoord() const { return m_ABC; }
    const vec3& GetNormalOffset() const { return m_NormalOffset; }
    // Whether the stream gave the whole record (the readers of the constructors).
    bool IsLoadedWhole() const { return m_bLoadedWhole; }

    // Half the unit normal of the anchor triangle in 3D; unchanged when the triangle is
    // not one of the mesh's or the pattern has no 3D positions. The pattern must be set.
    void UpdateNormal();
    // Finds the anchor under toMesh * position on the pattern's 2D mesh.
    void UpdateBarycentricCoord(mat3& toMesh) override;
    // Moves the point (and its instances, not its twin) to toLocal * the anchor's 2D
    // position.
    void UpdateLocalPosition(const mat3& toLocal) override;
    bool IsVisible() const override;
    vec2 GetWorldPosition2D() const override;
    // The anchor on the draped cloth, lifted by the normal offset.
    vec3 GetWorldPosition3D() const override;
    void Render2D() const override;
    // One whole unit normal above the cloth.
    void Render3D() const override;

    // The point record with "iTriIndex" and "v3ABC".
    void Save(TSVariantMap& map) override;
    void Load(const TSVariantMap& map, unsigned int version, Pattern* pattern) override;
    // The point record, the triangle index and the three weights, raw.
    bool Save(FILE* file) override;
    // Records below version 272 hold 8 further bytes after the triangle index, skipped.
    // False when the stream ends inside the record.
    bool Load(FILE* file, unsigned int version, Pattern* pattern) override;
    // The chalk records of files before version 262 name their pattern by an index into
    // the file's patterns, which begin at base in patterns (an index past the end takes
    // the last pattern, an empty list none).
    bool Load(FILE* file, unsigned int version, const PatternList& patterns, unsigned int base);

  private:
    bool LoadAnchor(FILE* file, unsigned int version);
    Pattern* m_pPattern = nullptr;
    int m_TriangleIndex = -1;
    vec3 m_ABC;
    vec3 m_NormalOffset;
    bool m_bLoadedWhole = true;
};

} // namespace Tessaline

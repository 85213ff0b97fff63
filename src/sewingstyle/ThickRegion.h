#pragma once
// The flat strip that shows a thick line's style beside its line in the pattern window and,
// cut into a small triangle mesh glued to the pattern's simulation mesh, rides on the garment
// in 3D: a topstitch, a puckering band, a normal map, a guide or binding band, an outer seam
// allowance, the base of a pattern symbol.
//
// A region is rebuilt from scratch from its owner line: the strip's edges (ThickLine) over
// shared points (ThickPoint) parallel to the line at the region's offset, then its quads
// (ThickRectangleRegion) with their texture coordinates. The strip is computed in
// pattern-window world coordinates and taken to the shape's local coordinates at the end.
// The rest-position step then cuts the quads against the pattern's mesh triangles into the
// Mesh2D base, every vertex tied to a pattern triangle by barycentric weights.
//
// The members are spread over:
//   ThickRegion.cpp              construction, destruction, kind queries, sizes and the update
//                                cycle
//   ThickRegionStripEdges.cpp    the strip edge builder (outer edges, normals, offsetting,
//                                joining, merging, crossings, validity)
//   ThickRegionQuads.cpp         quads from the edges and their texture coordinates before
//                                meshing
//   ThickRegionRestPosition.cpp  the rest-position step, texture coordinates after meshing,
//                                hit tests
//   ThickRegionRender.cpp        the 2D drawing of allowance outlines and symbol lines
//   ThickRegionRenderSide.cpp    the faces the strip shows on in 3D
//   ThickRegionOuterSeamAllowance.cpp  the outer seam allowance's strip, polyline, notch
//                                places and covered lines
//   ThickRegionGuideShapes.cpp   the strip's contour as guide shapes for meshing

#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "meshing/Mesh2D.h"
#include "scene/Element.h"
#include "sewingstyle/PrintOverlayRenderType.h"
#include "sewingstyle/ThickLine.h"
#include "sewingstyle/ThickPoint.h"
#include "sewingstyle/ThickRectangleRegion.h"
#include "sewingstyle/ThickRegionType.h"

#include <cstdint>
#include <functional>
#include <list>
#include <vector>

struct Triangle2D;
class Voxel;

namespace Tessaline {

class Line;
class MatShape;
class PuckeringProperty;
class SeamAllowanceProperty;
class SeamlineNormalMapProperty;
class Shape2D;
class StitchNormalMapProperty;
class StitchProperty;
class ThickParametricLine;
class ThickRegionProperty;

class ThickRegion : public Element, public Mesh2D {
  public:
    // ---- construction (ThickRegion.cpp) ----
    // Kind 0, placement 0, defaults only.
    ThickRegion();
    ThickRegion(ThickParametricLine* line, SeamAllowanceProperty* property, ThickRegionType type,
                ThickRegionPositionType position, bool update);
    ThickRegion(ThickParametricLine* line, PuckeringProperty* property,
                ThickRegionPositionType position, bool update);
    ThickRegion(ThickParametricLine* line, StitchProperty* property, bool asNormalMap,
                ThickRegionPositionType position, bool validateInShape, bool update);
    // Takes ownership of the property.
    ThickRegion(ThickParametricLine* line, ThickRegionProperty* property,
                const ThickRegionPositionType& position, float offset, bool update);
    ThickRegion(ThickParametricLine* line, StitchNormalMapProperty* property, bool update);
    ThickRegion(ThickParametricLine* line, SeamlineNormalMapProperty* property,
                const ThickRegionPositionType& position, bool update);
    ThickRegion(const ThickRegion&) = delete;
    ThickRegion& operator=(const ThickRegion&) = delete;
    ~ThickRegion() override;

    // The defaults: element name "ThickRegion", the field defaults, an empty mesh.
    void Initialize();
    void Initialize(ThickParametricLine* line, SeamAllowanceProperty* property,
                    ThickRegionType type, ThickRegionPositionType position);
    void Initialize(ThickParametricLine* line, PuckeringProperty* property,
                    ThickRegionPositionType position);
    void Initialize(ThickParametricLine* line, StitchProperty* property, bool asNormalMap,
                    ThickRegionPositionType position, bool validateInShape);
    void Initialize(ThickParametricLine* line, ThickRegionProperty* property,
                    const ThickRegionPositionType& position, float offset);
    void Initialize(ThickParametricLine* line, StitchNormalMapProperty* property);
    void Initialize(ThickParametricLine* line, SeamlineNormalMapProperty* property,
                    const ThickRegionPositionType& position);

    // ---- the update cycle (ThickRegion.cpp) ----
    // Rebuilds the strip from the owner line (the argument is not used). Nothing without a
    // line or shape, or for an open line whose ends coincide (the old strip stays).
    void UpdateLineListAndRegion(bool unused);
    // Deletes the edges and points and empties the quads; mesh and render arrays stay.
    void ClearBeforeUpdate();
    bool IsLoop() const;
    // Whether p (world coordinates) lies inside the line's shape.
    bool CheckIfPointInside(const vec2& p) const;
    // The signed width of the strip; property, symbol and temporary regions are negative.
    float GetThickness() const;
    // The distance of the strip's inner edge from the line.
    float GetOffsetForThickLine() const { return GetOffset(); }
    // Reverses the edge order and the direction of every edge (normals unchanged).
    void ReverseSewingStyleDirection();
    // Reallocates the per-vertex arrays to the mesh's vertex count.
    void SetHalfThickness(float* halfThickness);
    // The edge before / after the one at it, wrapping for loops; null at an open end.
    ThickLine* GetPreviousThickLine_(std::list<ThickLine*>::iterator it);
    ThickLine* GetNextThickLine_(std::list<ThickLine*>::iterator it);
    // Quad corners / point positions from world to the shape's local coordinates.
    void ChangeThickRegionWtoL();
    void ChangeThickPointWtoL();

    // ---- kind queries (ThickRegion.cpp) ----
    bool IsOutterSeamAllowance() const;
    // The allowance width: the property height of an outer seam allowance region, else 0.
    float GetOuterSeamAllowanceThickLineOffset() const;
    bool IsInstructionLine() const;
    bool IsRightAngled() const;
    bool IsCurved() const;
    float GetCurveRadius() const;
    bool IsExtendedStart() const;
    bool IsExtendedEnd() const;
    bool IsLikeSeamLineStitch() const { return false; }
    // A symbol region's distance from its line from the symbol's size: 10 mm at 100 %
    // (15 mm for the second place-on-fold kind), the size taken between 10 % and 1000 %.
    void SetInstructionLineOffset();

    // ---- the strip edge builder (ThickRegionStripEdges.cpp) ----
    void GetOuterLineListFromDrawCurvePoint(std::vector<ThickLine*>& outerLines,
                                            std::vector<ThickPoint*>& outerPoints, bool unused);
    void GetOuterLineListFromDrawCurvePoint(ThickParametricLine* line,
                                            std::vector<ThickLine*>& outerLines,
                                            std::vector<ThickPoint*>& outerPoints, bool unused);
    // Outer edges along the pattern mesh's boundary vertices instead of the drawn curve (not
    // used by the update).
    void GetOuterLineListFromMeshPointIndex(std::vector<ThickLine*>& outerLines,
                                            std::vector<ThickPoint*>& outerPoints);
    void InsertOuterLineToList(Line* line, mat3 localToWorld, float fromRatio, float toRatio,
                               std::vector<ThickLine*>& outerLines,
                               std::vector<ThickPoint*>& outerPoints);
    void ComputeThickLine(std::vector<ThickLine*>& outerLines,
                          std::vector<ThickPoint*>& outerPoints);
    void ComputeLineListNormal(std::vector<ThickLine*>& outerLines,
                               std::vector<ThickPoint*>& outerPoints);
    void ComputeLineListNormal(ThickParametricLine* line, std::vector<ThickLine*>& outerLines,
                               std::vector<ThickPoint*>& outerPoints);
    void RemoveLineWithInterSectingNormal(std::vector<ThickLine*>& outerLines,
                                          std::vector<ThickPoint*>& outerPoints);
    void RemoveLineWithInterSectingNormal(std::vector<ThickLine*>& outerLines,
                                          std::vector<ThickPoint*>& outerPoints, float offset);
    void AddPotentialPointsToPointContainer(std::vector<ThickLine*>& outerLines,
                                            std::vector<ThickPoint*>& outerPoints);
    void AddPotentialPointsToPointContainer(std::vector<ThickLine*>& outerLines,
                                            std::vector<ThickPoint*>& outerPoints, float offset);
    // The point of points nearer than 1e-5 to p, or a new one appended at p.
    static ThickPoint* AddPointToPointContainer(const vec2& p, std::vector<ThickPoint*>& points);
    // The edge's normal re-derived from its ends, on the side of direction.
    void UpdateThickLineNormal(ThickLine* edge, vec2 direction) const;
    void ConnectNeighborThickLine();
    void MergeShortThickLine();
    void UseGridToFindIntersectingPoints();
    float ComputeThickLineBoundAndAvgLen(std::vector<vec2>& boundMin, std::vector<vec2>& boundMax,
                                         float pad) const;
    void SplitThickLine(std::vector<vec2> splitPoints, std::list<ThickLine*>::iterator& it);
    void TraverseAndCheckIfValid(bool& unused1, bool& unused2);
    bool IsValidEntireThickLine(ThickLine* edge, unsigned unused);
    bool IsValidThickLine(const vec2& a, const vec2& b);
    // Deletes every edge that repeats an earlier one (the same two points, the same side).
    void RemoveRepeatedThickLine();
    void HandleSharpCorner(bool concave, bool convex);

    // ---- quads and texture coordinates before meshing (ThickRegionQuads.cpp) ----
    void ComputeThickRegion();
    void AddThickRectangleRegionList(ThickRectangleRegion& quad, bool unused, bool split);
    void UpdateTextureCoordBeforeMeshing();
    float GetTextureRangeStart() const { return 0.0f; }
    float GetTextureRangeEnd() const;
    float GetTextureWidth() const;
    float GetTextureHeight() const;

    // ---- rest position, texture coordinates, hit tests (ThickRegionRestPosition.cpp) ----
    // Rebuilds the strip and cuts its quads against the pattern mesh's triangles.
    void SetRestPosition(std::vector<Triangle2D>& triangles, Voxel& voxel);
    virtual void UpdateTextureCoord(const MaterialFaceType& face);
    // Appends the corners of every quad, quad by quad.
    void GetThickRegionList(std::vector<vec2>& out) const;
    // 1 near the strip's start, 2 near its end, 3 on or inside a quad, else 0.
    int IsInsideThickRegion(const vec2& p, float tolerance, float& ratio, Line*& line);
    bool IsInsideInstructionLineThickRegion(const vec2& p, float tolerance, float& distance);
    vec2 GetStitchTextureStartPosition() const;
    vec2 GetStitchTextureEndPosition() const;

    // ---- per-kind sizes (ThickRegion.cpp) ----
    // The strip's distance from its line (mm).
    float GetOffset() const;
    float GetTextureSize() const;
    // The material shape of the owner line's pattern, or null.
    MatShape* GetParentPatternMatShape() const;

    // ---- 2D drawing (ThickRegionRender.cpp) ----
    // An outer seam allowance draws its outline, a pattern symbol its lines; the flags are
    // for textured stitch and puckering strips.
    void Render(bool drawStitchAndPuckering, bool skipRenderTypeTwo);
    // The allowance's outline from the line's start along the edges to its end, in the
    // theme's outline colour and width; only for a line on one pattern line.
    void RenderOutterSeamAllowance();
    // Every edge its own line (symbol regions) or all edges as one line, in the colour.
    void RenderInstructionLine(const vec4& colour);

    // ---- the outer seam allowance (ThickRegionOuterSeamAllowance.cpp) ----
    // Sets the property height (the negated width) of an allowance region with a property.
    void SetOuterSeamAllowanceThickLineOffset(float offset);
    // The chain of pieces outside the owner line's outline line, in world coordinates,
    // joined to the neighbouring allowances by the corner kinds the lines hold and cut at
    // unlinked ends by their end kinds; the kinds it settles on are stored on the lines.
    void ComputeOuterSeamAllowanceThickLine();
    // Appends the allowance polyline (world coordinates unless local); withEnds adds the
    // line's own end points where the corner does not join the neighbour (kinds 3 to 7).
    // Nothing unless the owner line lies on one line of a shape.
    void GetOutterSeamAllowancePosition(std::vector<vec2>& out, bool local, bool withEnds) const;
    // The point of the chain nearest to p (local coordinates); p itself without a chain.
    vec2 GetOutterSeamAllowanceNotchPosition(const vec2& p) const;
    // Whether the owner line lies on shape; false for null.
    bool HasShape(const Shape2D* shape) const;
    // Whether line is one of the outline lines the owner line covers.
    bool HasLine(const Line* line) const;

    // ---- guide shapes (ThickRegionGuideShapes.cpp) ----
    // Two new closed shapes (the caller owns them) on the strip's contour in the pattern's
    // local coordinates, nearly coinciding corners merged: the first is appended to
    // partners, the second to guides. Nothing without a pattern or with fewer than three
    // contour corners.
    void ConvertThickRegionToShape2DList(std::vector<Shape2D*>& partners,
                                         std::vector<Shape2D*>& guides) const;

    // ---- plain accessors ----
    ThickRegionType GetThickRegionType() const { return m_ThickRegionType; }
    void SetThickRegionType(ThickRegionType type) { m_ThickRegionType = type; }
    ThickRegionPositionType GetThickRegionPositionType() const { return m_ThickRegionPositionType; }
    SeamAllowanceRegionType GetSeamAllowanceRegionType() const { return m_SeamAllowanceRegionType; }
    void SetSeamAllowanceRegionType(SeamAllowanceRegionType type)
    {
        m_SeamAllowanceRegionType = type;
    }
    ThickParametricLine* GetThickParametricLine() const { return m_pThickParametricLine; }
    std::list<ThickLine*>& GetThickLineList() { return m_ThickLineList; }
    const std::list<ThickLine*>& GetThickLineList() const { return m_ThickLineList; }
    std::vector<ThickPoint*>& GetThickPointList() { return m_ThickPointList; }
    const std::vector<ThickPoint*>& GetThickPointList() const { return m_ThickPointList; }
    std::vector<ThickRectangleRegion>& GetThickRectangleRegionList()
    {
        return m_ThickRectangleRegionList;
    }
    const std::vector<ThickRectangleRegion>& GetThickRectangleRegionList() const
    {
        return m_ThickRectangleRegionList;
    }
    const std::vector<std::uint32_t>& GetRestTriangleIndexList() const
    {
        return m_RestTriangleIndexList;
    }
    const vec3* GetRenderPositions() const { return m_pRenderPositions; }
    const vec3* GetRenderNormals() const { return m_pRenderNormals; }
    ThickRegionProperty* GetThickRegionProperty() const { return m_pThickRegionProperty; }
    StitchProperty* GetStitchProperty() const { return m_pStitchProperty; }
    PuckeringProperty* GetPuckeringProperty() const { return m_pPuckeringProperty; }
    SeamAllowanceProperty* GetSeamAllowanceProperty() const { return m_pSeamAllowanceProperty; }
    StitchNormalMapProperty* GetStitchNormalMapProperty() const
    {
        return m_pStitchNormalMapProperty;
    }
    SeamlineNormalMapProperty* GetSeamlineNormalMapProperty() const
    {
        return m_pSeamlineNormalMapProperty;
    }
    MatShape* GetMatShape() const { return m_pMatShape; }
    void SetMatShape(MatShape* shape) { m_pMatShape = shape; }
    std::uint32_t GetStitchIndex() const { return m_StitchIndex; }
    void SetStitchIndex(std::uint32_t index) { m_StitchIndex = index; }
    std::uint32_t GetStitchTabIndex() const { return m_StitchTabIndex; }
    void SetStitchTabIndex(std::uint32_t index) { m_StitchTabIndex = index; }
    bool GetDebugMode() const { return m_bDebugMode; }
    void SetDebugMode(bool debug) { m_bDebugMode = debug; }
    float GetSeamLineRatio() const { return m_fSeamLineRatio; }
    void SetSeamLineRatio(float ratio) { m_fSeamLineRatio = ratio; }
    bool GetLeft() const { return m_bLeft; }
    void SetLeft(bool left) { m_bLeft = left; }
    bool GetValidateInShape() const { return m_bValidateInShape; }
    float GetRegionOffset() const { return m_fOffset; }
    const vec2& GetStartExtendDirection() const { return m_StartExtendDirection; }
    const vec2& GetEndExtendDirection() const { return m_EndExtendDirection; }

    // ---- render side (ThickRegionRenderSide.cpp) ----
    // The faces the strip shows on in 3D (0 both, 1 front, 2 back), by kind: a stitch's,
    // puckering style's or stitch normal map's own side (front without the style), both
    // for a seam-line normal map with its style (else front), the front for an outer seam
    // allowance or an instruction line.
    PrintOverlayRenderType GetRenderType() const;

  private:
    // The stretch of one pattern line that the owner line covers, in walking order.
    struct CoveredLineRange {
        Line* line;
        float from;
        float to;
    };
    // The covered stretches of every pattern line from the start line to the end line.
    static std::vector<CoveredLineRange> GetCoveredLineRanges(ThickParametricLine* line);
    // v normalised; the zero vector stays zero.
    static vec2 GetNormalized(vec2 v);
    // Calls visit with every item filed in the grid's cells from low to high (both
    // inclusive, x-major); an item filed in several of them comes once per cell.
    static void ForEachItemInCells(const Voxel& grid, const int low[2], const int high[2],
                                   const std::function<void(unsigned)>& visit);
    // The owner line's shape, or null.
    Shape2D* GetLineShape() const;
    // Deletes the render arrays.
    void DeleteRenderArrays();
    // The pattern lines covered by the owner line, in walking order (validity range).
    std::vector<Line*> GetValidityRangeLines() const;
    // The quad's corners in world coordinates.
    std::vector<vec2> GetQuadCornersInWorld(const ThickRectangleRegion& quad) const;
    // Texture coordinates of a mesh vertex from its quad.
    vec2 GetVertexTextureCoord(const vec2& p, const ThickRectangleRegion& quad) const;

    ThickRegionType m_ThickRegionType = THICK_REGION_STITCH;
    ThickRegionPositionType m_ThickRegionPositionType = THICK_REGION_POSITION_CENTER;
    SeamAllowanceRegionType m_SeamAllowanceRegionType = SEAM_ALLOWANCE_REGION_NONE;
    ThickParametricLine* m_pThickParametricLine = nullptr;
    std::list<ThickLine*> m_ThickLineList;
    std::vector<ThickPoint*> m_ThickPointList;
    vec3* m_pRenderPositions = nullptr;
    vec3* m_pRenderNormals = nullptr;
    std::vector<ThickRectangleRegion> m_ThickRectangleRegionList;
    std::vector<std::uint32_t> m_RestTriangleIndexList;
    SeamAllowanceProperty* m_pSeamAllowanceProperty = nullptr;
    PuckeringProperty* m_pPuckeringProperty = nullptr;
    StitchProperty* m_pStitchProperty = nullptr;
    ThickRegionProperty* m_pThickRegionProperty = nullptr;
    StitchNormalMapProperty* m_pStitchNormalMapProperty = nullptr;
    SeamlineNormalMapProperty* m_pSeamlineNormalMapProperty = nullptr;
    MatShape* m_pMatShape = nullptr;
    std::uint32_t m_StitchIndex = 0;
    bool m_bDebugMode = false;
    vec2 m_StartExtendDirection;
    vec2 m_EndExtendDirection;
    float m_fSeamLineRatio = 1.0f;
    bool m_bLeft = true;
    bool m_bValidateInShape = false;
    float m_fOffset = 0.0f;
    std::uint32_t m_StitchTabIndex = 0;

  public:
    // ---- material shape ----
    // The depth offset that the region's material shape draws with: 1.8 once the strip
    // has half thicknesses (SetHalfThickness), 0.75 before.
    float GetZOffset() const { return m_ZOffset; }

  private:
    float m_ZOffset = 0.75f;
};

} // namespace Tessaline

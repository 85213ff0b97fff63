#pragma once
// The editable 2D outline from which every pattern piece, hole, inner shape and annotation
// is built: an ordered list of points (vertices in outline order) joined by lines, with
// their owned copies, picking state, fold and fabric settings and two bounding rectangles.
//
// Current lists do not own their elements; the owned lists do and hold every point and line
// the shape has made or loaded, so that points and lines an edit removed from the current
// lists stay alive for undo records until Clear or the destructor frees them.
//
// The plain editing operations (InsertPoint, ErasePoint, InsertLine, EraseLine,
// ReflectShapeModification) reach the shape's instances and, where asked, its symmetric
// twin; the ExceptInstance forms act on this shape alone.
//
// Point kinds of the construction lists: 0 a vertex; 1, 2, 3 a control point of a
// quadratic, spline or cubic Bezier line. A run of control points makes one curved line
// from the vertex before the run to the first vertex after it.
//
// Sources of the members, by group:
//   Shape2D.cpp                  lifecycle, parent, index and lists
//   Shape2DConstruction.cpp      construction from positions and kinds, copies
//   Shape2DEditing.cpp           inserting and removing points and lines
//   Shape2DInside.cpp            inside and boundary tests
//   Shape2DMeasure.cpp           2D measures
//   Shape2DMeshing.cpp           preparing the outline for meshing
//   Shape2DOutlineInput.cpp      the drawn outline as triangulator input
//   Shape2DTriangulatorInput.cpp triangulator input from the unified boundary points
//   Shape2DMeshBoundary.cpp      mesh boundary information and outline queries
//   Shape2DGeometricTests.cpp    geometric tests
//   Shape2DSymmetry.cpp          symmetric and instance links
//   Shape2DMovingPoints.cpp      moving points and curve handles
//   Shape2DUndoRecords.cpp       comparison with an outline read again
//   Shape2DPersistence.cpp       the garment-file record
//   Shape2DPacx.cpp              the PACX exchange piece
//   Shape2DThickLines.cpp        the thick-line lists
//   Shape2DThickLinePicking.cpp  picking thick lines and their pick state
//   Shape2DOuterSeamAllowance.cpp the outer seam allowance lines of the outline
//   Shape2DSizeChange.cpp        switching to another grading size
//   Shape2DDeletionCount.cpp     whether a deletion of the selection leaves a shape
//   Shape2DBlockReplace.cpp      the outline of a placed block from its record
//   Shape2DSnappingEdges.cpp     the snapping edges of the outline
//   Shape2DFoldAngle.cpp         the fold's rest angle in degrees

#include "geometry2d/LineList.h"
#include "geometry2d/PointList.h"
#include "geometry2d/SegmentList.h"
#include "mathsim/PLIndex.h"
#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"
#include "scene/Transformer2D.h"
#include "scene/UnReFunction.h"
#include "annotation/Measure2D.h"
#include "animation/TSColor.h"
#include "shape/BoundingRectangle.h"
#include "shape/RenderMode.h"
#include "sewingstyle/SelectedType.h"
#include "sewingstyle/ThickParametricLineList.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QPainter;
class QStringList;
class QXmlStreamWriter;
struct triangulateio;

namespace Tessaline {

class CombinationGID;
class Comment;
class DisplayState2D;
class Fabric;
class GradingRuleTable;
class SelectedElement;
class LineEdge;
class LineElement;
class NotchElement;
class Pattern;
class PatternEditor;
class SeamLine;
class ThickParametricLine;
class ThickParametricLineElement;
class TopStitchStyleProperty;
class SegmentSetList;
class SymmetryPairVector;
class UBPList;
class UndoLine;
class UndoShapePointLine;
struct ParamDataForShapeModif;
struct CheckOutShapeInfo;

class Shape2D : public Transformer2D, public Symmetry, public Instance {
  public:
    using Transformer2D::ReflectShapeModification;

    // An empty plain shape (ElementType::Shape2D).
    Shape2D();
    // A shape built from its outline positions, all vertices (see Create).
    Shape2D(const std::vector<vec2>& positions, Transformer2D* parent, bool closed, bool hole,
            bool place);
    Shape2D(const std::vector<vec2>& positions, const std::vector<int>& kinds,
            Transformer2D* parent, bool closed, bool hole, bool place);
    Shape2D(const std::vector<vec2>& positions, const std::vector<int>& kinds,
            Transformer2D* parent, bool closed, bool hole, bool place,
            std::vector<std::vector<vec2>>& grading);
    Shape2D(const std::vector<vec2>& positions, const std::vector<int>& kinds,
            Transformer2D* parent, bool closed, bool hole, bool place,
            const std::vector<CombinationGID>& firstGIDs,
            const std::vector<CombinationGID>& secondGIDs);
    // A whole copy of source (see the whole-copy Create below).
    Shape2D(Shape2D* source, bool mirror, const vec2& offset, const vec2& mirrorCentre,
            Transformer2D* parent, bool keepCopiedFrom, bool place);
    Shape2D(const Shape2D&) = delete;
    Shape2D& operator=(const Shape2D&) = delete;
    ~Shape2D() override;

    // ---- lifecycle ----
    // keepName false names the shape after its type and id ("Shape2D_<id>" for 17,
    // "Pattern2D_<id>" for 15) and resets the fold values; every other member is reset
    // either way.
    void Initialize(bool keepName, ElementType type);
    // Empties the current lists and frees what the owned lists hold.
    void Clear();
    // Empties every line's mesh-point index lists.
    void ClearMeshRelated();

    // ---- construction from positions and point kinds ----
    void Create(const std::vector<vec2>& positions, Transformer2D* parent, bool closed, bool hole,
                bool place);
    void Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                Transformer2D* parent, bool closed, bool hole, bool place);
    // With per-position grading lists; marks the handle connections and bound handles.
    void Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                Transformer2D* parent, bool closed, bool hole, bool place,
                std::vector<std::vector<vec2>>& grading);
    // With per-position grading lists; no handle marking.
    void Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                const std::vector<std::vector<vec2>>& grading, Transformer2D* parent, bool closed,
                bool hole, bool place);
    // As the grading form, then point i takes connection[i] when the counts agree.
    void Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                const std::vector<bool>& connection, Transformer2D* parent, bool closed, bool hole,
                bool place, std::vector<std::vector<vec2>>& grading);
    // Marks connections, switches off those of the unconnected vertices and binds the
    // listed Bezier handles.
    void Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                const std::vector<int>& boundHandles, const std::vector<int>& unconnected,
                Transformer2D* parent, bool closed, bool hole, bool place);
    // The lines take the identities in creation order (the last one repeats).
    void Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                Transformer2D* parent, bool closed, bool hole, bool place,
                const std::vector<CombinationGID>& firstGIDs,
                const std::vector<CombinationGID>& secondGIDs);
    // Empties the shape, keeping its identity and name, and builds it again.
    void ReCreate(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                  Transformer2D* parent, bool closed, bool hole, bool place,
                  const std::vector<CombinationGID>& firstGIDs,
                  const std::vector<CombinationGID>& secondGIDs);
    // The line builder behind every Create: lines from the kinds, control points out of
    // the point list, the local frame placed, owned lists filled, derived data refreshed.
    void CreateSub(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                   Transformer2D* parent, bool closed, bool place,
                   const std::vector<CombinationGID>& firstGIDs,
                   const std::vector<CombinationGID>& secondGIDs);

    void AddPoint(Point* point, bool unused);
    void AddLine(Line* line, bool unused);
    // Every point (and control point) gets count grading positions equal to its position.
    void ResetGradingRule(unsigned count);
    // Moves every vertex (with its links) and every control point of curved lines by m.
    void TransformPoints(const mat3& m);

    // ---- copies between shapes of the same topology ----
    void CloningGeometryWithoutInstance(const Shape2D& source);
    void CloningGeometry(const Shape2D& source);
    void SetAttributes(const Shape2D* source);
    void CopyPositionFrom(const Shape2D& source, bool withLinks, bool reflectSymmetry);
    void CopySelectionStatusFrom(Shape2D* source, bool clearFirst);
    Shape2D* GetCopiedShape2D() const;
    void SetCopiedShapeID(unsigned int id) { m_CopiedShapeID = id; }

    // ---- inserting and removing points and lines ----
    void InsertPoint(unsigned long index, Point* point, bool unused);
    void InsertPointExceptInstance(unsigned long index, Point* point);
    void CalculateNonGradingStraightPoint(Point* point);
    void ErasePoint(unsigned long index, bool withSymmetry);
    void ErasePointExceptInstance(unsigned long index);
    void InsertLine(unsigned long index, Line* line, bool unused);
    void InsertLineExceptInstance(unsigned long index, Line* line);
    void EraseLine(unsigned long index, bool withSymmetry);
    void EraseLineExceptInstance(unsigned long index);
    // Refreshes curves, length parameters, the boxes and draw-point grading on the shape,
    // its instances and (withSymmetry) its twin, then the links.
    virtual void ReflectShapeModification(bool flag, bool withSymmetry);
    virtual void ReflectShapeModificationExceptInstance(bool flag);
    virtual void InitializeMeshingData();
    // The line list's length parameters under the local-to-world matrix.
    void UpdateLengthParam(bool withInner);
    // 0xFFFFFFFF when the line is not in the line list.
    unsigned long GetLineIndex(Line* line) const;

    // ---- preparing the outline for meshing (a pattern also visits its inner shapes) ----
    // A pattern outline or a hole.
    bool IsBoundary() const;
    // Breaks at every line end and every seam break (the lines' segmentation alphas).
    void InsertPointToSegmentList();
    // Breaks at evenly spaced places along every line instead.
    void InsertPointToSegmentList(float spacing);
    // A segment between consecutive breaks, each in a set of its own appended to sets.
    void MakeSegmentList(SegmentSetList* sets);
    bool IsOrderedSegmentList() const;
    // Each segment takes the line that contains it.
    void ConnectSegmentAndLine(bool forMesh);
    // Erases segments of one entry or of two entries on one real UBP.
    void DeleteInvalidSegment();
    void DeleteSegmentList();
    // The UBPs of the outline (segment ends and boundary points) into list, and the
    // segments' entries; neighbouring UBPs are chained along the outline.
    void MakeUBPListAndUBPOnSegmentList(UBPList& list);
    void DeleteUBPListAndUBPOnSegmentList();
    void UpdateLineToSegment();
    void UpdateProximateUBPOnSegmentList();
    // Splits segments at their interior entries marked split.
    void SplitSegmentByNewAddedUBPOnSegment(bool second);
    // The outline's length along its UBPs.
    void UpdateLengthForMesh();
    void UpdateLengthParamForMesh();
    // False when a segment has fewer than two entries.
    bool IsValidSegmentList() const;
    void ClearDataForLineMeshing();
    // The drawn outline as triangulator input for the outline check: counts, then points
    // (world positions, two doubles each) and segments (two indices each); a pattern adds
    // its inner shapes (only its holes when holesOnly).
    void GetBPCount(unsigned& points, unsigned& segments, bool holesOnly) const;
    void FillPointAndSegmentFromBP(unsigned& nextPoint, unsigned& nextSegment, double* points,
                                   int* segments, std::vector<CheckOutShapeInfo>& infos,
                                   int& shapeNumber, bool holesOnly) const;
    // A position inside the drawn outline (world coordinates); (0, 0) for a degenerate one.
    vec2 GetHolePositionFromPointList() const;

    // ---- triangulator input from the unified boundary points ----
    // Adds the boundary segments of the segments that are not outside: entries minus one.
    void GetSegmentCountFromAllUBPOnSegmentList(unsigned& n) const;
    // Writes those segments as pairs of UBP indices with marker (negated for a hole, 0 on
    // a cut line) and raises marker once; with storeMeshPoints every segment's mesh point
    // indices become its entries' indices (empty for an outside segment). The points
    // argument is not used.
    void FillSegmentFromUBPOnSegmentList(unsigned& next, double* points, int* segments,
                                         int* markers, int& marker, bool storeMeshPoints);
    // A position inside this shape's UBP segments, the valid UBPs of its pattern numbered
    // in list order; (0, 0) for a degenerate outline or without a pattern. The argument
    // has no effect.
    vec2 GetHolePositionFromSegment(bool unused);
    // The centre of the last non-degenerate triangle of in's triangulation ("pzYP"); in and
    // out are released.
    static vec2 GetHolePosition(triangulateio& in, triangulateio& out);
    // Segments plus their boundary points (one more point for an open outline), a
    // pattern's inner shapes added.
    void GetPointAndSegmentCount(unsigned& points, unsigned& segments) const;
    // An outline the triangulator cannot mesh: open, fewer than three distinct positions,
    // two consecutive positions at one place, or no enclosed area. fromSegments judges the
    // UBP segments, otherwise the drawn outline.
    bool IsDegenerateOutline(bool fromSegments) const;
    // The pattern whose UBP list the shape's segments use: itself or its parent pattern.
    Pattern* GetMeshingPattern();
    SegmentList& GetSegmentList() { return m_SegmentList; }
    const SegmentList& GetSegmentList() const { return m_SegmentList; }

    // ---- the garment-file record ----
    // The shape's own values, its identity (plain shapes and patterns), its transform, its
    // points and its lines, the sketch style, the fabrics, the measure and the four
    // thick-line lists. The shape fabric is saved as its place in the registry's fabric
    // library (-1 for none).
    void SavePac(TSVariantMap& map);
    // Reads what SavePac writes; absent keys keep their values. The bending-wing indices are
    // shifted by bendingIndexOffset. A non-sewn shape (type 31) reads its points as chalk
    // points. A line record that is not a map, lacks an end point index or names a point
    // that does not exist refuses the whole record: the shape is left without points and
    // lines, a message says so, and the answer is false. A thick line that its list
    // refuses is left out with a warning; the shape is read.
    bool LoadPac(const TSVariantMap& map, unsigned int version, Pattern* pattern, QString& folder,
                 unsigned int bendingIndexOffset);
    bool LoadPac(const TSVariantMap& map, unsigned int version, Pattern* pattern, QString& folder,
                 unsigned int bendingIndexOffset, unsigned int fabricIndexOffset);

    // Reads the legacy sequential record of an old garment file: the shape's values, its
    // transform, its points (chalk points for a non-sewn shape), its lines and, from version
    // 53, the blocks that follow them and the sketch, comment and partial-fabric fields.
    // Annotations, decorative stitches of the previous form and partial fabrics cannot be
    // read here yet: a record whose block holds any, or that has a partial fabric, is
    // refused.
    // False as well for a short record or a negative count; nothing is read past the field
    // that failed.
    bool LoadPac(FILE* file, unsigned int version, Pattern* pattern, QString& folder,
                 unsigned int bendingIndexOffset, std::vector<TopStitchStyleProperty*>& styles);
    // Rebuilds the points and lines from a re-imported outline, keeping the Line objects
    // whose identity matches one of the reloaded lines (their attachments stay) and
    // deleting the others; changed is raised when a line had no match. The shape is then
    // marked for a rebuild of its 3D garment.
    void UpdateAmx(Shape2D* shape, LineList& lines, bool unused1, bool unused2, bool lineFlag,
                   bool& changed);

    // ---- the PACX exchange piece ----
    // asInternalShape wraps the piece in "InternalShape" (GID, hole, transform); world
    // writes the points in world coordinates under an identity transform.
    void SavePacx(QXmlStreamWriter& writer, bool asInternalShape, bool world);
    // Builds the points and lines from the parsed line elements (each holding its start and
    // control points; the last of an open outline also its end) and puts the notches on
    // the lines of their line identity. The thick-line lists and the float are read by the
    // shape list, not here. False, with the shape left empty, when an element holds fewer
    // points than its line needs.
    bool LoadPacx(PatternEditor* editor, CombinationGID& gid, mat3& matrix,
                  std::vector<LineElement*>& lines, std::vector<NotchElement*>& notches,
                  std::vector<ThickParametricLineElement*>& decorStitches,
                  std::vector<ThickParametricLineElement*>& seamAllowances, float unused,
                  bool setHole, bool hole, bool lineFlag);
    // Refreshes the points and lines from a re-import when the identity equals gid: the
    // Line objects whose identity matches an element stay (with their attachments), the
    // others leave the outline; positions are those of grading size index. The points and
    // lines taken out stay owned by the shape. The matrix is not used.
    void UpdatePacx(CombinationGID& gid, mat3& matrix, std::vector<LineElement*>& lines,
                    bool isInternalShape, bool hole, bool lineFlag, bool& changed,
                    unsigned int index);
    // The "InternalShape" piece of the material shape's metadata: fold, hole, render-fold
    // and bending scale, and the 1-based mesh-point indices of every line that has two or
    // more (offset by the parent pattern's vertex offset, or mapped through indexMap).
    void SaveMetatData(QXmlStreamWriter& writer, std::map<unsigned, unsigned>& vertexOffsets,
                       std::map<PLIndex, unsigned>& indexMap, bool useOffsets);

    // ---- mesh boundary information and outline queries ----
    // Every line's mesh point indices and boundary-edge flags from the segments' mesh
    // points, in outline order; a point following an outside segment is not reached by a
    // boundary edge.
    void ComputeLineMeshPointIndex(bool forMesh);
    // The distinct mesh vertices on the outline (shared line ends counted once).
    unsigned GetLineMeshPointCount() const;
    // Each line's mesh vertices not yet in seen, with their world positions at their 3D
    // alphas on line i of other (same lines) or of this shape.
    void ExtractBoundaryVertexInfo(std::vector<int>& vertices, std::vector<vec2>& positions,
                                   std::set<int>& seen, Shape2D* other);
    // The boundary edges as vertex pairs, each edge once whichever way round it was met.
    void ExtractBoundarySegmentInfo(std::vector<int>& pairs, std::set<std::pair<int, int>>& seen);
    void ExtractBoundaryMeshPointInfo(std::vector<int>& vertices, std::vector<vec2>& positions,
                                      std::vector<int>& pairs, std::set<int>& vertexSeen,
                                      std::set<std::pair<int, int>>& pairSeen);
    // Per segment its line and the line alpha of its smaller end, then its boundary points'
    // parameters; an open outline's end last; then the inner shapes. Parallel lists.
    void ComputeBoundaryPointParameter(std::vector<Shape2D*>& shapes, std::vector<Line*>& lines,
                                       std::vector<float>& alphas);
    // Every line's start (type 0) and control points (the line's kind); an open outline's
    // end last.
    void GetPointAndTypeList(std::vector<Point*>& points, std::vector<int>& types) const;
    // The line list's positions and kinds in world coordinates, current or of one size.
    void GetCurrentBoundaryPositions(std::vector<vec2>& positions, std::vector<int>& types);
    void GetBoundaryPositions(std::vector<vec2>& positions, std::vector<int>& types,
                              unsigned const& size);
    // The outline's length in world coordinates.
    float GetLength() const;
    vec2 GetWorldPosition(const vec2& p) const;
    // The symmetric twin shape (across instances), or null.
    Shape2D* GetSymmetricShape();
    // The world length of the first line that is selected or whose twin is; 0 for none.
    float GetSelected2DLineLengthInThisShape2D();
    // The selected lines' world lengths; withTwin adds the twin's line i for each selected
    // line i whose twin line is not selected itself.
    float GetSelected2DLineLength(bool withTwin);
    // The same over the parent pattern's 3D mesh positions (each twin line over its own
    // pattern's); 0 without a parent pattern.
    float GetSelected3DLineLength(bool withTwin);
    // Whether this single-line shape crosses other's outline or, at an end of one of the
    // segments, the control polygon of one of other's Bezier lines.
    bool IsIntersectingControlMesh(Shape2D* other);

    // ---- inside and boundary tests (local positions) ----
    // The even-odd test of a closed outline; false for an open one.
    bool IsInside(const vec2& local) const;
    // Within tolerance of the outline, measured in world coordinates.
    bool IsOnBoundary(const vec2& local, float tolerance) const;
    bool IsOnBoundary(const vec2& local) const { return IsOnBoundary(local, 0.001f); }
    // Neither inside nor on the boundary.
    bool IsOutside(const vec2& local) const { return !IsInside(local) && !IsOnBoundary(local); }

    // ---- moving points and curve handles (displacements in the local frame) ----
    // One displacement per moving vertex, then one per entry appended to
    // movingControlPoints, for a drag in mode 0 (ordinary move, proportional where it
    // applies), 1 (curvature edit of the selected curved lines) or 2 (curve-point move).
    void MakeDVList(const PointList& movingVertices, const PointList& selectedPoints,
                    const PointList& selectedControlPoints, const LineList& selectedLines,
                    const vec2& picked, const vec2& drag, TranslatePointLineMode mode,
                    std::vector<vec2>& dvs, PointList& movingControlPoints);
    // Gathers the moving vertices (not in mode 1), selected points, selected control points
    // and selected lines from the shape's lists, then computes the displacements with
    // MakeDVList at the picked position; the drag is in the local frame.
    void GetMovingPointListAndDVList(const vec2& drag, TranslatePointLineMode mode,
                                     PointList& movingVertices, PointList& selectedPoints,
                                     PointList& movingControlPoints,
                                     PointList& selectedControlPoints, LineList& selectedLines,
                                     std::vector<vec2>& dvs);
    // Gathers the moving points from the selection and moves each by its displacement
    // (with its instances and twin); the drag is in world coordinates.
    void TranslateSelectedPointList(const vec2& worldDrag, TranslatePointLineMode mode);
    // Unselects everything, then selects the points and (line only) the lines given.
    void UpdateSelection(PointList& points, LineList& lines);
    // The proportional shares of a drag at the picked point along the selected run: one per
    // moving vertex, one ratio and end flags (1 start, 2 end) per line of the shape.
    bool MakeDVRatioList(const PointList& movingVertices, const LineList& selectedLines,
                         std::vector<float>& vertexRatios, std::vector<float>& lineRatios,
                         std::vector<int>& lineFlags);
    // Appends both unless the point is listed already.
    static void CheckAndPushBackControlPoint(Point* point, const vec2& dv, PointList& moving,
                                             std::vector<vec2>& dvs);
    // The control points of one line that follow its moving ends (flags as above): a
    // Bezier line's handles by the displacement, others weighted by their alpha.
    void MakeDVListFromSelectedCurvePointList(Line* line, float alpha, std::vector<vec2>& dvs,
                                              const vec2& dv, PointList& moving, int flags);
    void MakeDVListFromSelectedNotBezierCurvePointList(Line* line, float alpha,
                                                       std::vector<vec2>& dvs, const vec2& dv,
                                                       PointList& moving);
    void MakeDVListFromSelectedCurvePointListForRatioMove(Line* line, float alpha,
                                                          std::vector<vec2>& dvs,
                                                          const vec2& atFlagged,
                                                          const vec2& atOther, PointList& moving,
                                                          int flags);
    // Two displacements, handle 0 then handle 1, bending the Bezier line at position.
    void MakeDVListOnEditingCurvatureForCubicBezierCurve(Line* line, const vec2& position,
                                                         std::vector<vec2>& dvs, const vec2& dv,
                                                         bool local);
    // The displacement of the handle across the vertex that keeps it in line with handle
    // moved by dv; false and (0, 0) without one.
    bool ComputeDVForLinkedPointByHandle(Point* handle, const vec2& dv, vec2& out, bool world,
                                         bool keepLength);
    // The picked Bezier handle would land near its vertex: dv puts it exactly there.
    bool GetBezierCurveHandleSnappingDV(vec2& dv);
    // The displacements of the control points that follow the given points in an
    // alignment (the caller pairs them with the control points).
    void GetControlPointDVListWithMovingPoints(std::vector<Point*>& points, const vec2& dv,
                                               std::map<Point*, vec2>& displacements,
                                               std::vector<vec2>& out);
    void MakeDVListFromSelectedCurvePointListForAlign(Line* line, float alpha,
                                                      std::vector<vec2>& dvs, const vec2& dv,
                                                      PointList& controls, int flags,
                                                      std::map<Point*, vec2>& displacements);

    // ---- comparison with an outline read again ----
    // True when the shape differs from the outline: a line identity missing on either side,
    // another vertex count, another number of control points on a line, or a point more
    // than 0.1 off its position (world; x negated when mirrored).
    bool IsChangedPattern(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                          const std::vector<CombinationGID>& identitiesA,
                          const std::vector<CombinationGID>& identitiesB, bool mirrored) const;
    // The indices of the vertices (kind 0) and, per vertex, the number of control points
    // up to the next one (the last entry: those after the last vertex).
    static void FormatConvertedToLocalFormat(std::vector<unsigned>& pointIndices,
                                             const std::vector<int>& kinds,
                                             std::vector<unsigned>& controlCounts);
    bool IsSamePoint(const vec2& local, const vec2& target, bool mirrored) const;

    // ---- symmetric and instance links ----
    // Links the shapes and, unless this is a binding shape, their lines, points and the
    // thick lines of all four lists by index, each kind only when both shapes hold the
    // same non-zero number of them.
    void LinkSymmetry(Symmetry* other) override;
    // Breaks the link of the shape, its lines, its points and its thick lines, recording
    // each pair; the former partner, or null (nothing recorded) without one.
    Symmetry* UnlinkSymmetry(SymmetryPairVector& pairs) override;
    // The parent pattern's symmetric-sewing flag; false without a parent pattern.
    virtual bool IsSymmetricSewing() const;
    // As the symmetric link, but of the thick lines only the outer seam allowances and
    // the pattern symbols are shared between instances.
    void LinkInstance(Instance* other) override;
    void UnlinkInstance(bool dissolve) override;
    // Whether b's chain of world line lengths (counter-clockwise) is a's, rotated, within
    // tolerance; lineMap takes line of b -> line of a of the best-aligned rotation and
    // angle the counter-clockwise turn (degrees) that lines a's line up with b's.
    static bool IsLengthChainIdentical(Shape2D* a, Shape2D* b, float tolerance,
                                       std::map<Line*, Line*>& lineMap,
                                       std::map<Shape2D*, Shape2D*>& shapeMap, float& angle);
    void CreateDrawCurvePointList();
    void DeleteDrawCurvePointList();

    // ---- geometric tests (pure queries; tolerances in millimetres) ----
    // The outline runs counter-clockwise, in world (a mirrored placement reverses it) or
    // local coordinates; false for an open or flat outline.
    bool IsCounterClockwiseShape() const;
    bool IsCounterClockwiseLocalShape() const;
    // The three consecutive outline positions (local) closest to a right angle; a flat
    // outline shows the invalid-shape message and answers false. The outline is closed.
    bool GetThreeNonColinearConsecutivePoints(vec2* out3) const;
    // Some part of a world polyline touches the interior: a position or a midpoint inside,
    // or a position within 0.1 of a line's chord.
    bool IsInside(std::vector<vec2>& world) const;
    // The even-odd test against the boundary points of the segments.
    bool IsInsideWithUBPOnSegment(const vec2& local) const;
    // A segment of another outline runs outside this pattern.
    bool IsOutSideFromPattern(Segment* segment) const;
    // Some line of this shape intersects some line of other (under otherToWorld).
    bool IsCrossed(Shape2D* other) const;
    bool IsCrossed(Shape2D* other, const mat3& otherToWorld) const;
    // No point of other lies inside and the outlines do not cross.
    bool IsOutside(Shape2D* other) const;
    bool IsOutside(Shape2D* other, const mat3& otherToWorld) const;
    bool IsTooClose(Shape2D* other) const;
    // Two lines that are not neighbours (cyclically) come too close.
    bool IsSelfTooClose() const;
    // A point of this shape lies within 0.001 of a point of other (world).
    bool IsOverlapBoundaryPoint(Shape2D* other) const;
    // Every sample of other's outline lies on this outline within tolerance.
    bool IsOverlapBoundaryShape(Shape2D* other, float tolerance) const;
    // The length parameters of this outline where other crosses it, 1e-5 apart.
    void ComputeIntersectingLengthParamList(Shape2D* other, std::set<float>& out);
    bool IsIntersecting(Shape2D* other);
    // Overlap of other under a world correction (or, mustBeInside, containment).
    bool HasValidOverlap(Shape2D* other, mat3& correction, bool mustBeInside) const;
    // Lines that start at one place or, nearly straight, lie on each other.
    bool HasOverlapLine() const;
    bool HasOverlapLine(Shape2D* other) const;
    bool HasOverlapLineForTrace(Shape2D* other) const;
    // Two consecutive lines fold back onto each other.
    bool IsOverlapConnectedLines() const;
    // a and b follow each other in the line list (cyclically).
    bool IsAdjacentLines(Line* a, Line* b) const;
    // World directions of the lines meeting at a point (and towards a handle's vertex).
    void GetLineSlope(Line* line, std::vector<vec2>& out);
    void GetPointSlope(Point* point, std::vector<vec2>& out);
    // The vertex owning a Bezier handle and, where the vertex shares its handles, the
    // handle across it; null where there is none.
    void GetLinkedPoints(Point* handle, Point*& anchor, Point*& opposite) const;
    // The interior angle at the point is below 90 degrees.
    bool IsAcuteAngleOnCornerPoint(Point* point) const;
    // The inward unit normal (world) of the line starting (nextLine) or ending at point.
    bool GetWorldNormalOnAdjacentLine(Point* point, vec2& out, bool nextLine) const;
    // The axis direction at a position that points into the pattern.
    bool GetWorldNormalOnPosition(const vec2& local, vec2& out, bool vertical);
    // The counter-clockwise angle in [0, 360) from a's direction to b's at their meeting
    // point (local); false when they do not meet.
    static bool GetAngleFromConnectedLine(Line* a, Line* b, float& out, bool straightOnly);
    // The angle at point pointIndex folded into [0, 180].
    bool GetAngleOnStraightPoint(const int& pointIndex, float& out) const;
    // The folded angle at the point is below 150 degrees.
    bool IsCornerPointOnMatching(Point* point) const;
    // A copy of a straight-line outline whose nearly straight corners become spline
    // points and whose short runs are thinned; null with fewer than two points kept. The
    // caller owns it.
    Shape2D* GetNewShape2DBySimplifyingOuterPoints() const;

    // ---- 2D measures (directions 0 up, 1 left, 2 down, 3 right, 4 to 7 the out measures) ----
    // The flag of the first selected element's record: the whole shape's when all its
    // points and lines are selected, else the first selected line's or, on a line that is
    // not selected, its first selected point's. False without a pattern editor.
    bool GetMeasure(int direction);
    // Sets the flag on the selected elements and recomputes their measures; the control
    // points of a selected line are left alone. Nothing without a pattern editor.
    void SetMeasure(int direction, bool show);
    bool GetMeasureUp() { return GetMeasure(0); }
    bool GetMeasureLeft() { return GetMeasure(1); }
    bool GetMeasureDown() { return GetMeasure(2); }
    bool GetMeasureRight() { return GetMeasure(3); }
    bool GetOutMeasureUp() { return GetMeasure(4); }
    bool GetOutMeasureLeft() { return GetMeasure(5); }
    bool GetOutMeasureDown() { return GetMeasure(6); }
    bool GetOutMeasureRight() { return GetMeasure(7); }
    void SetMeasureUp(bool show) { SetMeasure(0, show); }
    void SetMeasureLeft(bool show) { SetMeasure(1, show); }
    void SetMeasureDown(bool show) { SetMeasure(2, show); }
    void SetMeasureRight(bool show) { SetMeasure(3, show); }
    void SetOutMeasureUp(bool show) { SetMeasure(4, show); }
    void SetOutMeasureLeft(bool show) { SetMeasure(5, show); }
    void SetOutMeasureDown(bool show) { SetMeasure(6, show); }
    void SetOutMeasureRight(bool show) { SetMeasure(7, show); }
    // Whether an inner shape of the parent pattern is closed and wholly selected (the out
    // measures apply). The shape must have a parent pattern.
    virtual bool IsOutMeasureMode();
    void Update2DMeasure();
    // Rebuilds the shape's pattern symbols and their regions.
    void UpdateInstructionLineRelated();
    void Render2DMeasureGuide();
    void GetMeasureTextAndLines(std::vector<std::pair<QString, vec2>>& texts,
                                std::vector<std::vector<vec2>>& lines);
    Measure2D& GetMeasure2D() { return m_Measure; }
    // The source's measure flags for the shape, its lines and their points; nothing for a
    // null or dummy source or a different line count.
    void CopyMeasure2D(Shape2D* source);

    // ---- bounding rectangles and centres ----
    // Both boxes from the world positions: vertices and line ends into both, handles of
    // quadratic and Bezier lines into the bounding rectangle, drawn curve points into both.
    void UpdateSelfBR(bool selectedOnly);
    virtual void UpdateBR(bool withChildren, bool selectedOnly);
    void GetSelectedBR(BoundingRectangle& out);
    const BoundingRectangle& GetBoundingRectangle() const { return m_BR; }
    const BoundingRectangle& GetTightBoundingRectangle() const { return m_TightBR; }
    vec2 GetCenter();
    vec2 GetThisShape2DCenterOnly();
    vec2 GetRelatedPivotPosAtWorld(const Shape2D* other, const vec2& pivot) const;
    vec2 GetCenterForTextureLoading() const;

    // ---- modification mode ----
    ModificationMode GetModifMode() const { return m_ModifMode; }
    void ResetModifMode() { m_ModifMode = 0; }
    void SetModifMode(ModificationMode mode) { m_ModifMode = mode; }
    void SetSafeModifMode(ModificationMode mode) { SetSafeModifMode(mode, true); }
    // Raises the mode of the shape, its instances and (withSymmetry) its twin, and of
    // their parent patterns; at 6 the ghost positions go.
    void SetSafeModifMode(ModificationMode mode, bool withSymmetry);
    void SetSafeModifModeExceptInstance(ModificationMode mode);
    virtual void DeleteGhostPosition() {}

    // ---- grading sizes of the whole shape (vertices and control points) ----
    void AddGradingSize();
    void InsertGradingSize(int index);
    void DeleteGradingSize(int index);
    void GetAllGradingPositions(std::map<Point*, std::vector<vec2>>& out);
    void GetGradingPositions(int size, std::vector<std::pair<Point*, vec2>>& out);

    // ---- parent and index ----
    virtual Pattern* GetParentPattern() { return m_pParentPattern; }
    // A transformer that is a pattern becomes the parent pattern; others change nothing.
    void SetParentPattern(Transformer2D* parent);
    // Null changes nothing.
    void SetParentPattern(Pattern* pattern);
    void UpdateIndex() override;
    // The symmetric twin and the instance copies (the twin's too), the shape excluded.
    void GetLinkedShapes(std::vector<Shape2D*>& out) const;
    // The shape's place among the inner shapes of its parent pattern; 0xFFFFFFFF without
    // a pattern parent or when it is not listed there.
    unsigned int GetShapeIndex() const;
    virtual bool IsBindingShape() const { return false; }

    // ---- lists and flags ----
    PointList& GetPointList() { return m_PointList; }
    const PointList& GetPointList() const { return m_PointList; }
    LineList& GetLineList() { return m_LineList; }
    const LineList& GetLineList() const { return m_LineList; }
    PointList& GetOwnedPointList() { return m_OwnedPointList; }
    LineList& GetOwnedLineList() { return m_OwnedLineList; }
    // Hands over an item made outside the construction paths (a split, an undo record):
    // the shape frees it with its other items.
    void AddToOwnedList(Point* point);
    void AddToOwnedList(Line* line);

    bool IsHole() const { return m_bHole; }
    void SetHole(bool hole) { m_bHole = hole; }
    bool IsDummy() const { return m_bDummy; }
    void SetDummy(bool dummy) { m_bDummy = dummy; }
    bool GetRenderFolded() const { return m_bRenderFolded; }
    void SetRenderFolded(bool folded) { m_bRenderFolded = folded; }
    float GetInnerBKScale() const { return m_fInnerBKScale; }
    void SetInnerBKScale(float scale) { m_fInnerBKScale = scale; }
    float GetInnerRestSineAngle() const { return m_fInnerRestSineAngle; }
    void SetInnerRestSineAngle(float angle) { m_fInnerRestSineAngle = angle; }
    // The fold's rest angle in whole degrees, 180 for a flat fold (0 to 360); only a plain
    // shape takes one (Shape2DFoldAngle.cpp).
    int GetInnerRestSineAngleToDegree() const;
    void SetInnerRestSineAngleFromDegree(int degree);
    int GetShaveOffPercent() const { return m_ShaveOffPercent; }
    void SetShaveOffPercent(int percent) { m_ShaveOffPercent = percent; }
    bool GetUseSameFabricAsPattern() const { return m_bUseSameFabricAsPattern; }
    // Clearing the flag on a closed inner shape of a pattern gives the shape the pattern's
    // fabric as its own; either way the shape fabric is then set again.
    void SetUseSameFabricAsPattern(bool same);
    // A closed outline that is not a hole.
    bool IsPartialFabricAvailable() const;
    // The pattern's fabric for a closed inner shape that uses the pattern's fabric,
    // otherwise the shape's own (possibly empty).
    std::shared_ptr<Fabric> GetShapeFabric() const;
    void SetShapeFabric(std::shared_ptr<Fabric> fabric);
    // The partial fabric while partial fabric is available; empty otherwise.
    std::shared_ptr<Fabric> GetPartialFabric() const;
    // A partial fabric is held and is laid over the pattern (shaves it off).
    bool GetPutFabricOver() const { return m_pPartialFabric && m_bPutFabricOver; }
    bool GetShaveFabricOff() const { return m_pPartialFabric && !m_bPutFabricOver; }
    bool IsShapeLock() const { return m_bShapeLock; }
    void SetShapeLockState(bool locked) { m_bShapeLock = locked; }
    bool IsButtonShape() const { return m_bButtonShape; }
    void SetButtonShape(bool button) { m_bButtonShape = button; }
    bool IsTextureSnapping() const { return m_bTextureSnapping; }
    void SetTextureSnapping(bool snapping) { m_bTextureSnapping = snapping; }
    bool IsAddRPDialogOpen() const { return m_bAddRPDialogOpen; }
    void SetIsAddRPDialogOpen(bool open) { m_bAddRPDialogOpen = open; }
    bool GetRotateToAxis() const { return m_bRotateToAxis; }
    void SetRotateToAxis(bool rotate) { m_bRotateToAxis = rotate; }
    bool GetRotateToAxisSymmetricShape() const { return m_bRotateToAxisSymmetricShape; }
    void SetRotateToAxisSymmetricShape(bool rotate) { m_bRotateToAxisSymmetricShape = rotate; }
    void setIsLinking(bool linking) { m_bIsLinking = linking; }
    bool IsPipingPattern() const { return m_bPipingPattern; }
    void SetPipingPattern(bool piping) { m_bPipingPattern = piping; }
    bool IsStrokeShape() const { return m_bStrokeShape; }
    float GetSketchThickness() const { return m_fSketchThickness; }
    // A thickness below 1 is ignored.
    void SetSketchThickness(float thickness);
    const TSColor& GetSketchColor() const { return m_SketchColor; }
    // Also the registry's basic sketch colour, when there is a registry.
    void SetSketchColor(const TSColor& color);
    int GetSketchLineType() const { return m_SketchLineType; }
    void SetSketchLineType(int type) { m_SketchLineType = type; }
    // The property-panel forms: the line type and the thickness (in the display unit)
    // also become the registry's basic sketch settings.
    void SetSketchLineTypeByProperty(int type);
    int GetSketchLineTypeByProperty() const { return m_SketchLineType; }
    void SetSketchThicknessByProperty(float thickness);
    float GetSketchThicknessByProperty() const;
    // The editor comment this shape points at (not owned), or null.
    Comment* GetComment() const { return m_pComment; }
    void SetComment(Comment* comment) { m_pComment = comment; }
    unsigned int GetCommentIndex() const { return m_CommentIndex; }
    bool IsCommentPointingShape() const { return m_bCommentPointingShape; }
    int GetMirrorSourceLineID() const { return m_MirrorSourceLineID; }
    void SetMirrorSourceLineID(int id) { m_MirrorSourceLineID = id; }
    const std::vector<unsigned int>& GetBendingWingIndexList() const { return m_BWIndexList; }
    const std::vector<unsigned int>& GetShapeFabricTriangleList() const
    {
        return m_ShapeFabricTriangleList;
    }
    // The pattern's 2D-mesh triangles that the shape covers (meshing fills them).
    void SetShapeFabricTriangleList(const std::vector<unsigned int>& triangles)
    {
        m_ShapeFabricTriangleList = triangles;
    }

    // ---- picking state ----
    Point* GetPickedPoint() const { return m_pPickedPoint; }
    void SetPickedPoint(Point* point) { m_pPickedPoint = point; }
    Line* GetPickedLine() const { return m_pPickedLine; }
    void SetPickedLine(Line* line) { m_pPickedLine = line; }
    const vec2& GetPickedPosition() const { return m_PickedPosition; }
    void SetPickedPosition(const vec2& position) { m_PickedPosition = position; }
    const std::set<float>& GetSegmentBreakParams() const { return m_SegmentBreakParams; }

    // ==== locks, picking, selection and drawing ====
    // Locks in Shape2DLocks.cpp, picking in Shape2DPicking.cpp, selection in
    // Shape2DSelection.cpp, drawing in Shape2DRendering.cpp.

    // ---- lock states ----
    // At least one line, and every line and every point locked.
    bool IsLockState() override;
    // A graphic shape's own shape lock; otherwise IsLockState.
    bool IsLockStateOfAllLinesAndPoints();
    bool HasLockStateElements();
    void SetLockStateOfAllLines(bool lock);
    void SetLockStateOfAllPoints(bool lock);
    // Lines, then points; withChildren passes the lock to every child shape.
    void SetLockStateOfAllLinesAndPoints(bool lock, bool withChildren);
    // Every line (or only the selected ones) takes the lock and is appended to changed.
    void SetLockStateOfSelectedLines(bool lock, bool onlySelected, std::vector<Element*>& changed);
    void SetLockStateOfSelectedPoints(bool lock, bool onlySelected, std::vector<Element*>& changed);
    void SetLockStateOfSelectedLinesAndPoints(bool lock, bool onlySelected,
                                              std::vector<Element*>& changed);
    // Empty out, then the locked lines (points) in list order.
    void GetLineListOfLockState(std::vector<Element*>& out);
    void GetPointListOfLockState(std::vector<Element*>& out);
    // Drawn and treated as locked in the pattern editor's current mode: binding shapes,
    // graphics while transforming shapes, plain shapes while transforming print textures.
    bool IsRenderLock() const;

    // ---- picking (world positions, world tolerances) ----
    // Flag bits: 1 vertices, 2 vertices then curve control points, 4 lines, 16 the inside;
    // the other bits are handed on to the children. Records what was hit in the pick state
    // and returns the shape hit (this one or a child), or null.
    Transformer* Pick(const vec2& position, float tolerance, bool shapeOnly, int flags,
                      Camera* camera, bool graphicOutline) override;
    // The nearest of this shape (by its lines) and its children, with its distance.
    Transformer* PickClosest(const vec2& position, float tolerance, float& distance,
                             bool skipPrefilter, Camera* camera) override;
    bool PickPointLine2(const vec2& position, float tolerance, int flags, Camera* camera);
    bool PickPoint(const mat3& toWorld, const vec2& position, const vec2& local, float tolerance,
                   bool withControlPoints);
    bool PickLine(const vec2& position, float tolerance, bool skipPrefilter, Camera* camera);
    // The bounding rectangle's hit test with its pixel margins.
    bool InsideBR(const vec2& position, Camera* camera) const;
    // The nearest vertex lies closer than 0.1 to the local position.
    bool IsPointPosition(const vec2& local) const;
    // The vertex lies between two cubic Bezier lines whose handles it shares.
    bool HasSharedHandle(Point* vertex) const;
    // The other shape (under otherToWorld) starts inside this one and no outlines cross.
    bool IsInside(Shape2D* other, const mat3& otherToWorld) const;
    // Whether a curve handle may be picked now: non-handles always; a handle when its
    // vertex, its opposite handle, a selected line's handle linked to it, its partner on
    // its line or a curve point of the opposite handle's line is selected.
    bool CanBezierCurveHandlePick(Point* point) const;
    // The handle on the other side of the handle's vertex, or null.
    Point* GetLinkedControlPoint(Point* handle) const;
    // A trim pattern is never editable (a zipper-teeth one is, when allowed); otherwise
    // patterns, plain shapes and pattern blocks are.
    bool IsEditableShape() const { return IsEditableShape(false); }
    bool IsEditableShape(bool allowZipperTeeth) const;
    // Takes the source's pick: its picked position (into this frame, unchanged for a
    // pattern) and the point and line at the same indices.
    void SetPickedInfoFromSelectedShape2D(Shape2D* source);
    float GetPickedLineParam() const { return m_fPickedLineParam; }
    float GetPickedDistance() const { return m_fPickedDistance; }

    // ---- selection (the selection of the shape is that of its points and lines) ----
    bool IsSelected() override { return IsPointAndLineSelected(); }
    // Points and lines, then every child.
    void Select() override;
    void ForceSelect() override;
    // Both also unselect the decorative stitches, outline puckering and outer seam
    // allowances (pattern symbols keep their selection).
    void Unselect() override;
    void UnselectThisElementOnly() override;
    // The shape itself when selected, otherwise its selected decorative stitches, outline
    // puckering and outer seam allowances; then what every child reports.
    void GetRealSelectedElementList(std::vector<Element*>& out) override;
    // Every point and every line selected; withChildren also asks the child shapes that
    // are not fully locked.
    virtual bool IsSelectedAllPointLine(bool withChildren);
    void GetSelectedElementList(std::vector<SelectedElement>& out) override;
    bool IsPointAndLineSelected() const;
    bool IsStraightPointSelected() const;
    bool IsLineSelected() const;
    bool IsAllLineSelected() const;
    bool IsPointAndLineSymmetricSelected() const;
    unsigned GetSelectedPointSize() const;
    unsigned GetSelectedLineSize() const;
    // One curve line holds the selected curve points (see the definition).
    bool IsCurvePointSelectedFromOneCurveLine();
    // The same index is selected in both shapes (same point and line counts asserted).
    bool IsSamePrimitiveSelected(Shape2D* other);
    // There is a line, and the last line ends where the first starts.
    bool IsClosed() const;
    // 0xFFFFFFFF when absent.
    unsigned GetPointIndex(Point* point) const;
    // The first line with the line GID of gid, or null.
    Line* GetLine(const CombinationGID& gid) const;

    // The shape that a press selects: the picked shape or its parent.
    Shape2D* GetSelectedShapeAfterPicking(bool& wasSelected);
    // Selects (toggle: flips) the picked point or line, or the whole shape when nothing
    // was picked; whole selects the whole shape.
    void SelectAfterPicking(bool toggle, bool whole);
    virtual void SelectAfterPicking(const std::vector<Point*>& points,
                                    const std::vector<Line*>& lines, bool toggle, bool whole);
    void SelectAfterCurvePointPicking(bool toggle, bool keepPickedLine);
    // The bound handles on both sides of a selected vertex whose linked copy is selected.
    void SelectBindedHandleAfterPointPicking(Point* point);
    // The being-selected marks drawn while the cursor hovers or a box is dragged.
    void MarkSelecting();
    void MarkAllSelecting();
    virtual void ClearSelecting();
    void MarkAllSelectedAsSelecting();

    // The bounding rectangle shrunk by margin lies in the box of the corners (inclusive).
    bool IsInsideSelectionBR(const vec2& corner1, const vec2& corner2, float margin) const;
    // Appends what a drag box (world corners) collects; unlocked items only. True when
    // something was appended, except for a stroke shape.
    bool GetPickedPointLineListInDragBox(const vec2& corner1, const vec2& corner2,
                                         std::vector<Point*>& points, std::vector<Line*>& lines,
                                         bool wholeOnly, Camera* camera, bool withControlPoints);
    // As the drag box, with a closed lasso shape: inside the lasso by its own inside test; a
    // line also must cross no line of the lasso.
    bool GetPickedPointLineListInLasso(Shape2D* lasso, std::vector<Point*>& points,
                                       std::vector<Line*>& lines, bool wholeOnly,
                                       bool withControlPoints);

    // The portable form of the selection: a flag per point, per line and per control
    // point of every curved line. True when anything was selected.
    bool GetSelectedElementFlagList(std::vector<bool>& pointFlags, std::vector<bool>& lineFlags,
                                    std::vector<std::vector<bool>>& controlPointFlags) const;
    void RestoreSelectedElementFlagList(const std::vector<bool>& pointFlags,
                                        const std::vector<bool>& lineFlags,
                                        const std::vector<std::vector<bool>>& controlPointFlags);
    // The selected points as one list: with fromLines, walking the lines in order, both
    // ends of every selected line and every selected end of the others (each once);
    // otherwise the selected points in order. With flag the control points that go with
    // them follow. Appended with the shape when not empty.
    void GetSelectedPointList(std::vector<Shape2D*>& shapes, std::vector<PointList>& pointLists,
                              bool fromLines, bool flag);
    // The selected lines in order; appended with the shape when there is one.
    void GetSelectedLineList(std::vector<Shape2D*>& shapes, std::vector<LineList>& lineLists);
    // The selected lines as one run along the outline; false when they are not one run,
    // nothing is selected, or (notWholeClosed) a closed outline is wholly selected.
    bool GetSequentiallySelectedLineListFromSelectedShape(LineList& lines, bool notWholeClosed);
    // The lines from start to end along the outline in the given direction, wrapping once.
    void GetLineListFromStartToEnd(bool forward, Line* start, Line* end, std::vector<Line*>& out);
    // The selected lines cut into runs of adjacent lines, each with the local-to-world
    // matrix; a run through the end of a closed outline is joined to the first run.
    void GetSelectedAndConnectedLineList(std::vector<LineList>& groups,
                                         std::vector<mat3>& matrices);
    // Whether a line's mesh-point list holds the mesh point.
    bool IsPointOnBoundaryLine(unsigned index) const;
    // Grows set from the seed along the outline's mesh points while the outline is
    // straight (within 10 degrees); corners are taken but not passed.
    void SelectedBoundaryLine(unsigned seed, std::set<unsigned>& set);

    // ---- drawing in the 2D window (OpenGL in the local frame, and QPainter) ----
    using SceneObject::Render;
    // The shape in the look of the render mode; nothing when it is not visible.
    void Render(const RenderMode& mode, int flags, const vec3& colour);
    virtual void Render(const RenderMode& mode, int flags, const vec3& colour,
                        const GradingRuleTable* grading);
    void DrawElement(const vec3& colour, float width, int flags, bool smallPoints,
                     bool selectedLinesInColour, bool selectedPointsInColour);
    void DrawElement(const vec3& colour, float width, int flags, bool smallPoints,
                     bool selectedLinesInColour, bool selectedPointsInColour,
                     const GradingRuleTable* grading);
    // Handles, lines, then vertices (with end marks) in the display state.
    void DrawElement(DisplayState2D& state, const GradingRuleTable* grading);
    DisplayState2D GetRenderFlag(const vec3& colour, float width, int flags, bool smallPoints,
                                 bool selectedLinesInColour, bool selectedPointsInColour);
    // Everything in one colour and width.
    void DrawElementPlz(const vec3& colour, float width, int flags,
                        const GradingRuleTable* grading);
    // The sketch-layer look: dotted strokes, or the arrow of a comment-pointing shape.
    void DrawSketchElement(const vec3& colour, float thickness, int flags);
    // A filled arrow head at to, pointing away from from.
    void RenderArrowHead(const vec2& from, const vec2& to, float headLength, float headWidth,
                         const vec3& colour);
    void DrawBezierCurveHandle(bool onlyRelated, bool standalone, bool hasCopy);
    void DrawBezierCurveHandle(Line* line, Point* anchor, Point* handle);
    bool CanDrawBezierCurveHandle(Line* line, Point* point);
    // The first or last vertex of an open, unlocked inner shape, drawn as a ringed dot.
    bool IsInnerShapeEdgePoint(Point* point);
    bool IsBlockShapeEdgePoint(Point* point, bool first) const;
    void RenderQT(QPainter* painter, RenderMode mode);
    void DrawShapeQT(QPainter* painter, const vec3& colour);
    // 1 plus the ancestors passed before the first of element type 1.
    int GetDepth() const;
    static QStringList GetSketchLineTypeList();
    const vec3& GetDrawColor() const { return m_DrawColor; }
    void SetDrawColor(const vec3& colour) { m_DrawColor = colour; }
    // Pattern and pattern block PatternColor, hole DartColor, non-sewn shape BaseLineColor,
    // any other InternalShapeColor.
    void SetDrawColorFromShapeType();

    // ---- thick-line lists (Shape2DThickLines.cpp) ----
    // The current lines of kind 3 (decorative stitches), 7 (outline puckering), 13 (outer
    // seam allowances) and 14 (pattern symbols). Get copies the pointers of that kind's
    // list into out (out keeps its content for any other kind); out becomes non-owning.
    void GetThickParametricLineList(ThickParametricLineList& out, int type) const;
    // Replaces the pointers of that kind's list; other kinds are ignored.
    void SetThickParametricLineList(const ThickParametricLineList& list, int type);
    // Appends to that kind's list; other kinds are ignored.
    void InsertThickParametricLineList(ThickParametricLine* line, int type);
    // The owner list of that kind keeps the line until the shape is cleared (an undoable
    // removal from the current list leaves it there); other kinds are ignored.
    void AddToOwnedList(ThickParametricLine* line, int type);

    // ---- outer seam allowance lines (Shape2DOuterSeamAllowance.cpp) ----
    // The current allowance lines of the outline (kind 13).
    ThickParametricLineList& GetOuterSeamAllowanceList() { return m_OuterSeamAllowanceLineList; }
    // The first valid allowance line that starts on line; null for none.
    ThickParametricLine* GetOuterSeamAllowance(Line* line);
    // When line carries an allowance line: the allowance line of the outline line before
    // it (previous) or after it; else null.
    ThickParametricLine* GetLinkOuterSeamAllowance(Line* line, bool previous);
    // Makes both sides of every linked corner agree (3 where they differ) and turns corner
    // kinds at unlinked ends into end kind 0.
    void UpdateOuterSeamAllowanceType();

    // ---- picking thick lines (Shape2DThickLinePicking.cpp) ----
    // The pick state has one slot per kind group: 3 and 5 (stitches), 7 and 8 (puckering),
    // 13 (outer seam allowances); any other kind is an internal error. The picks walk the
    // decorative-stitch, outline-puckering or outer-seam-allowance list (world position,
    // world tolerance).
    // With an end radius: the first line whose start (status 1) or end (2) lies closer
    // than radius, or whose stretch covers the outline position within tolerance (3).
    bool PickTLine(const vec2& position, float tolerance, float radius, int type);
    // Without: a line already picked stays picked and only its status is found again;
    // otherwise the first line with a stitch region under the position, whose outline line
    // and parameter there become the picked line and line parameter.
    bool PickTLine(const vec2& position, float tolerance, int type);
    bool PickDecorStitch(const vec2& position, float tolerance);
    bool PickDecorStitch(const vec2& position, float tolerance, float radius);
    bool PickOuterlinePuckering(const vec2& position, float tolerance);
    bool PickOuterlinePuckering(const vec2& position, float tolerance, float radius);
    bool PickOuterSeamAllowance(const vec2& position, float tolerance);
    bool PickOuterSeamAllowance(const vec2& position, float tolerance, float radius);
    void SetPickedTLine(ThickParametricLine* line, int type);
    void SetPickedTLineStatus(SelectedType status, int type);
    ThickParametricLine* GetPickedTLine(int type) const;
    SelectedType GetPickedTLineStatus(int type) const;

    // ---- deleting the selection (Shape2DDeletionCount.cpp) ----
    // Marks the points a deletion of the selection takes away (the points of selected or
    // symmetric-selected lines, and selected or symmetric-selected points) by giving them
    // the point count as index, and tells whether too few points would be left: fewer than
    // 3 on a closed outline, fewer than 2 on an open one or a closed dummy shape of two
    // lines.
    bool IsDeletedShapeFromPointLineCount();
    // ---- replacing a placed block (Shape2DBlockReplace.cpp) ----
    // The local transform and the point positions from an outline record ("mapTransformer2D"
    // and "listPoint"); what the record lacks stays.
    void ReplacePB(const TSVariantMap& map);

    // ---- the current grading size ----
    // Every point and control point takes its position of the grading size (the last
    // one beyond the end); points without grading positions stay (Shape2DSizeChange.cpp).
    virtual void ChangedSize(unsigned size);

    // ---- seam breaks (Shape2DSeamPoints.cpp) ----
    // Adds the seam line's start and end outline length parameters to the segment breaks.
    void InsertSeamPointToSegmentList(SeamLine* seamLine);

    // ---- whole copies (Shape2DWholeCopy.cpp) ----
    // Repeats geometry's outline and local transform with attributes' attributes, name,
    // selection and picked state, under parent (whose frame it is placed in when place is
    // set), mirrored across the vertical line through mirrorCentre when asked and then
    // moved by offset. With keepCopiedFrom the copy remembers attributes as the shape it was
    // copied from (GetCopiedShape2D). Thick lines are not copied.
    void Create(Shape2D* geometry, Shape2D* attributes, bool mirror, const vec2& offset,
                const vec2& mirrorCentre, Transformer2D* parent, bool keepCopiedFrom, bool place);

    // ---- whole-shape and selected-point transforms (Shape2DTransforms.cpp) ----
    // World displacements, world pivots, angles in degrees counter-clockwise. A pattern
    // moves alone; any other shape takes its instances along and its symmetric partner
    // mirrored (x negated). The flag is not read.
    virtual void TranslateShape(const vec2& displacement, bool flag);
    // Moves the selected points by the mode's rule, then refreshes the shape and its links.
    virtual void TranslatePoint(const vec2& displacement, TranslatePointLineMode mode,
                                bool reflect);
    // Linked: the shape and its instances by angle, the symmetric side by -angle, each
    // about the pivot re-expressed for it.
    virtual void RotateShape(float angle, const vec2& pivot, bool linked);
    // Turns the selected (and related-selected) points and the points of selected lines.
    virtual void RotatePoint(float angle, const vec2& pivot, bool linked);
    // Linked: every shape of the full linked set by the same factors.
    virtual void ScaleShape(const vec2& factors, const vec2& pivot, bool reflect, bool keep,
                            bool linked);
    // Scales the points of selected lines and the selected points about the pivot.
    void ScaleSelectedLineAndPoint(const vec2& factors, const vec2& pivot, bool reflect);

    // ---- snapping edges (Shape2DSnappingEdges.cpp) ----
    // The world pieces of the outline that the pattern window's snapping files in its
    // edge grid; edge indices run on from firstIndex (or the counter) in making order.
    // Every line, for the shape and then each inner shape of a pattern.
    void MakeAllSnappingEdgeList(std::vector<LineEdge>& out, unsigned firstIndex);
    // The lines that stay put while the selection moves: with all every line, otherwise
    // none that is selected, has a selected point, or has a neighbour that is selected or
    // has a selected end point; then each inner shape of a pattern alike.
    void MakeSnappingEdgeList(std::vector<LineEdge>& out, bool all, unsigned firstIndex,
                              bool withNonSewn);
    // The lines that move with the selection and their fixed neighbours, off the boundary;
    // with pointsOnly a curved line gives one point edge at its first selected point. Then
    // each inner shape of a pattern alike.
    void MakeSelectedSnappingEdgeList(std::vector<LineEdge>& out, unsigned& edgeCounter,
                                      bool pointsOnly);

  protected:
    // The inner shapes of a pattern (its 2D shape children but its memos); none for any
    // other shape.
    std::vector<Shape2D*> GetInnerShapesOfPattern() const;

  private:
    // The drag box's and lasso's appending: every unlocked point and line; the unlocked
    // points (and with withControlPoints control points) whose world position is inside,
    // a comment-pointing shape's first point inside taking all its points.
    void AppendUnlockedPointsAndLines(std::vector<Point*>& points, std::vector<Line*>& lines) const;
    void AppendUnlockedPointsInside(const std::function<bool(const vec2&)>& insideWorld,
                                    std::vector<Point*>& points, bool withControlPoints) const;
    // A control point of line, or the handle across its vertex, is linked to handle.
    bool IsLinkedToControlPointOf(Line* line, Point* handle) const;
    Line* FirstLineOwningControlPoint(Point* control) const;
    // The registry's basic sketch settings; the built-in ones while no registry exists.
    void InitializeSketchStyle();
    // Steps 2 to 4 of every construction: the points, the handle marks and the hole flag.
    struct HandleMarking {
        bool connection = false;
        bool binding = false;
        const std::vector<int>* unconnected = nullptr;
        const std::vector<int>* bound = nullptr;
        const std::vector<bool>* mask = nullptr;
    };
    void MakePoints(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                    const std::vector<std::vector<vec2>>* grading, Transformer2D* parent);
    // A plain point, or a chalk point on the parent pattern for a non-sewn shape.
    Point* MakePoint(const vec2& position, int kind, const std::vector<vec2>* grading);
    void MarkHandles(const std::vector<int>& kinds, const HandleMarking& marking);
    void BuildLines(const std::vector<int>& kinds, bool closed,
                    const std::vector<CombinationGID>& firstGIDs,
                    const std::vector<CombinationGID>& secondGIDs);
    void RemoveControlPointsFromPointList(const std::vector<int>& kinds);
    void PlaceLocalFrame(Transformer2D* parent, bool place);
    void CreateWith(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                    const std::vector<std::vector<vec2>>* grading, const HandleMarking& marking,
                    Transformer2D* parent, bool closed, bool hole, bool place,
                    const std::vector<CombinationGID>& firstGIDs,
                    const std::vector<CombinationGID>& secondGIDs);
    // The shape that carries the symmetry link of this shape's instance ring, from which
    // the erase operations act.
    Shape2D* GetEditRoot();
    // Runs erase on the edit root and its instances (and, withSymmetry, on the twin side).
    void EraseOnLinkedShapes(unsigned long index, bool withSymmetry,
                             void (Shape2D::*erase)(unsigned long));
    // The shape's own values of the legacy record, in its text and its binary form.
    bool LoadLegacyTextValues(FILE* file, unsigned int version, unsigned int offset);
    bool LoadLegacyBinaryValues(FILE* file, unsigned int offset);
    bool LoadLegacyPoints(FILE* file, unsigned int version, Pattern* pattern);
    // The partial-fabric keys of the record.
    void SavePartialFabric(TSVariantMap& map);
    // The shape fabric (from the registry's fabric library), the triangles under the shape
    // and the partial fabric of the record.
    void LoadFabrics(const TSVariantMap& map, unsigned int version, const QString& folder,
                     unsigned int fabricIndexOffset);
    // The blocks and fields after the lines (version 53 and later).
    bool LoadLegacyTail(FILE* file, unsigned int version);
    // Whether every line has both end points (a corrupt line record leaves them null).
    bool HasAllLineEndPoints() const;
    // Frees the lines and points a refused record left in the current lists.
    void DiscardReadOutline();
    // The common ending of the garment-file readers: the owned lists take what was read;
    // with reflect the derived data is refreshed.
    void FinishLoad(bool reflect);
    // The common ending of the re-import refreshes: the owned lists take the current ones.
    void FinishRefresh();
    // The two halves of the sketch look.
    void DrawSketchStrokes(const vec3& colour, float thickness, int flags);
    void DrawCommentArrow(int flags);
    void ForEachControlPointList(const std::function<void(PointList&)>& action);
    // The orientation test in world or local coordinates.
    bool IsCounterClockwise(bool world) const;
    // The start of every piece of the drawn outline (local), with its line index and its
    // draw-curve point index (-1 for a straight line), in outline order.
    void ForEachDrawnOutlineStart(
        const std::function<void(const vec2&, unsigned long, int)>& visit) const;
    void InsertPointToSegmentListOfThisShape();
    void DeleteInvalidSegmentOfThisShape();
    bool SplitSegmentsAtSplitEntries();
    // Every point and every line selected (the all-selected test without children).
    bool AreAllPointsAndLinesSelected() const;

    PointList m_PointList{false};
    LineList m_LineList;
    PointList m_OwnedPointList{true};
    LineList m_OwnedLineList;

    BoundingRectangle m_BR;
    BoundingRectangle m_TightBR;

    Point* m_pPickedPoint = nullptr;
    Line* m_pPickedLine = nullptr;
    float m_fPickedLineParam = 0.0f;
    vec2 m_PickedPosition;
    bool m_bPickFlag = false;
    float m_fPickedDistance = 3.4028235e38f;

    SegmentList m_SegmentList;
    std::set<float> m_SegmentBreakParams;
    std::vector<unsigned int> m_BWIndexList;

    bool m_bHole = false;
    bool m_bDummy = false;
    bool m_bRenderFolded = true;
    bool m_bStrokeShape = false;
    float m_fSketchThickness = 1.0f;
    TSColor m_SketchColor;
    int m_SketchLineType = 0;
    bool m_bCommentArrowGhost = false;
    bool m_bCommentPointingShape = false;
    unsigned int m_CommentIndex = 0;
    Comment* m_pComment = nullptr;
    int m_MirrorSourceLineID = 0;
    unsigned int m_CopiedShapeID = 0;
    bool m_bPipingPattern = false;
    std::vector<unsigned int> m_ShapeFabricTriangleList;
    std::shared_ptr<Fabric> m_pShapeFabric;
    std::shared_ptr<Fabric> m_pPartialFabric;
    ModificationMode m_ModifMode = 0;
    int m_ShaveOffPercent = 100;
    bool m_bPutFabricOver = true;
    float m_fInnerBKScale = 1.0f;
    float m_fInnerRestSineAngle = 0.0f;
    bool m_bButtonShape = false;
    Pattern* m_pParentPattern = nullptr;
    bool m_bUseSameFabricAsPattern = true;
    bool m_bShapeLock = false;
    bool m_bTextureSnapping = false;
    bool m_bAddRPDialogOpen = false;
    bool m_bRotateToAxis = false;
    bool m_bRotateToAxisSymmetricShape = false;
    vec2 m_SpareVector;
    bool m_bSpareFlag = false;
    bool m_bAllSelected = false;
    bool m_bIsLinking = false;
    Measure2D m_Measure;
    vec3 m_DrawColor;

    // ---- thick-line lists (Shape2DThickLines.cpp) ----
    // The current list of a kind (3, 7, 13, 14) and its owner list; null for other kinds.
    ThickParametricLineList* ThickLineListOfType(int type);
    ThickParametricLineList* OwnedThickLineListOfType(int type);
    // Empties the current lists and deletes what the owner lists hold.
    void ClearThickParametricLineLists();
    // The thick lines that take part in the shape's selection: stitches, puckering and
    // outer seam allowances.
    void UnselectSelectableThickLines();
    // A reader's ending: the owner lists take the thick lines read into the current lists.
    void AdoptThickLinesRead();
    // Rebuilds the regions of what was read: the stitches' and puckering's from their
    // styles, the outer seam allowances' and pattern symbols' along their stretches.
    void RefreshThickLinesRead(bool stitches, bool puckering, bool allowancesAndSymbols);
    ThickParametricLineList m_OwnedDecorStitchList{true};
    ThickParametricLineList m_DecorStitchList;
    ThickParametricLineList m_OwnedInstructionLineList{true};
    ThickParametricLineList m_InstructionLineList;
    ThickParametricLineList m_OwnedOuterPuckeringList{true};
    ThickParametricLineList m_OuterPuckeringList;
    ThickParametricLineList m_OwnedOuterSeamAllowanceLineList{true};
    ThickParametricLineList m_OuterSeamAllowanceLineList;

    // ---- thick-line pick state (Shape2DThickLinePicking.cpp) ----
    static constexpr int kPickedTLineGroups = 3;
    // The slot of a kind group; asserts (and answers -1) for any other kind.
    int CheckedPickGroup(int type) const;
    void ClearPickedTLines();
    // The list a kind group's picks walk; null for any other kind.
    ThickParametricLineList* PickableThickLineListOfType(int type);
    // 1 or 2 when an end of line lies within radius of the world position, 3 when the
    // nearest outline position is within tolerance and on the line's stretch, else 0.
    int ThickLineEndOrPathAt(ThickParametricLine& line, const vec2& position, float tolerance,
                             float radius) const;
    // Start or end when the position is at one (by the stitch regions or the line's ends),
    // otherwise the whole line.
    SelectedType ThickLineEndAt(ThickParametricLine& line, const vec2& position,
                                float tolerance) const;
    ThickParametricLine* m_PickedTLines[kPickedTLineGroups] = {nullptr, nullptr, nullptr};
    SelectedType m_PickedTLineStatus[kPickedTLineGroups] = {SELECTED_NONE, SELECTED_NONE,
                                                            SELECTED_NONE};

    // Curve points of line edits (Shape2DCurvePointEdits.cpp)
  public:
    // Changes nothing: appends one new snapshot (line, this shape) per line that is not
    // straight, is not selected itself and has a selected control point; the only line of
    // a closed shape with at most two control points is skipped.
    void DeleteSelectedCurvePoint(std::vector<UndoLine*>& out);

    // Converting straight points into curve points (Shape2DMergeToCurve.cpp)
  public:
    // Every run of selected outline points is removed and the lines on both sides of and
    // inside it become one line: kind 2 a spline through the removed points, kind 0 a line
    // through the merged lines' curve positions only (straight when there are none). Tried
    // first on a copy of the pattern (with check the copy must stay valid); then done on the
    // shape, appending its snapshot before the change, the owning list of the merged lines
    // and the records of the parametric lines that were moved onto them. False, changing
    // nothing, when there is nothing to convert or the trial fails.
    bool ConvertStraightPointToCurvePoint(std::vector<UndoShapePointLine*>& snapshots,
                                          std::vector<LineList*>& lineLists,
                                          std::vector<std::vector<ParamDataForShapeModif>>& backups,
                                          int kind, bool check);
    // The merge itself: merged receives the new lines, pairs each replaced line with its
    // merged line, vertexAlphas each removed point with its alpha on its merged line.
    bool MergeToCurveLine(LineList& merged, std::vector<std::pair<Line*, Line*>>& pairs, int kind,
                          std::vector<std::pair<Point*, float>>& vertexAlphas);

    // Triangles under an inner shape with a fabric of its own (Shape2D.cpp)
  public:
    // A closed, non-hole shape of a pattern that does not use the pattern's fabric takes the
    // pattern's 2D-mesh triangles inside it as its shape-fabric triangle list; any other
    // shape keeps its list.
    void UpdateInnerShapeFabricTriangles();
};

// count positions M * (N * g_i + t), g_i being p's grading entry i (its last entry beyond
// the end).
std::vector<vec2> _getGradingPositionList(const Point* p, int count, const mat3& M, const mat3& N,
                                          const vec2& t);

} // namespace Tessaline

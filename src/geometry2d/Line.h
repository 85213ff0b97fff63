#pragma once
// One edge of a 2D pattern outline or inner line: a curve from a start point to an end
// point of the owning shape, of one of five kinds, with its control points, the draw points
// that tessellate it (each with its alpha, its share of the line's length from the start)
// and the parameter lists that meshing, sewing and simulation read from it. A line also
// carries its physical attributes (rubber band, side geometry), its notches and its
// identity records, and is linked like its points to a mirrored twin (Symmetry) and to its
// copies in linked shapes (Instance).
//
// Kinds and the control points each uses:
//   0 straight   none; no draw points, evaluated from its end points
//   1 quadratic  the first control point
//   2 spline     all, the curve passes through each
//   3 Bezier     handles: one cubic segment uses the first two, a chain uses every point,
//                three per segment (two handles, then the next anchor)
//   4 arc        the first control point, through which the circular arc passes
//
// The draw points and alphas are derived: after the end points, control points or kind
// change, the owner calls UpdateCurve and then UpdateCurveAlpha. Alphas are not clamped:
// values outside [0, 1] extend the first or last draw segment (the chord of a straight
// line). A curved line whose curve is degenerate (a spline of fewer than three points, a
// collinear arc, a Bezier line without handles) keeps no draw points and is read through
// its chord.

#include "annotation/Measure2D.h"
#include "annotation/Notch.h"
#include "geometry2d/CombinationGID.h"
#include "geometry2d/EdgeVoxel.h"
#include "geometry2d/PointList.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"
#include "scene/Element.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"

#include <cstdio>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class QPainter;
class QXmlStreamWriter;
class TSVariantMap;
struct DeforTessalSpring;

namespace Tessaline {

class DisplayState2D;
class Fabric;
class LineElement;
class LineList;
class Shape2D;
class UndoLine;
class Point;
class SeamLinePairGroupList;
class Segment;
class SymmetryPairVector;
class Transformer2D;
class VirtualSeamPointPair;

enum LINE_TYPE : int {
    LINE_TYPE_STRAIGHT = 0,
    LINE_TYPE_QUADRATIC = 1,
    LINE_TYPE_SPLINE = 2,
    LINE_TYPE_BEZIER = 3,
    LINE_TYPE_ARC = 4,
};

// The cross-section argument of a line's side geometry: the double-side setting (0 single
// sided) and the corner radius in percent.
struct LineArgument {
    int m_DoubleSide = 0;
    int m_RadiusPercent = 100;
};

// Appends a, then points every step millimetres towards b, then b.
void GetInterpolatePositionList(const vec2& a, const vec2& b, float step, std::vector<vec2>& out);

class Line : public Symmetry, public Instance, public Element {
  public:
    using PerSizePositions = std::vector<std::vector<vec2>>;

    Line();
    Line(Point* start, Point* end, Line* reference, bool selected, const CombinationGID& a);
    Line(Point* start, Point* end, Line* reference, bool selected, const CombinationGID& a,
         const CombinationGID& b, const CombinationGID& c);
    Line(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls, int kind,
         bool selected, const CombinationGID& a, const CombinationGID& b);
    Line(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls, int kind,
         bool selected, const CombinationGID& a, const CombinationGID& b, const CombinationGID& c);
    Line(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls,
         const PerSizePositions& perSize, int kind, bool selected, const CombinationGID& a,
         const CombinationGID& b, const CombinationGID& c);
    // The line over a range of a point list: from point s to point e with the points
    // between as control positions; e of 0 (or below s) closes the outline at its first
    // point.
    Line(const PointList* points, Line* reference, unsigned s, unsigned e, int kind, bool selected,
         const CombinationGID& a, const CombinationGID& b, const CombinationGID& c);
    // The mirror image of source across the axis through p and q (world coordinates) in the
    // frame of shape, between the given (already mirrored) end points; its identity A is
    // marked as a mirrored line made in this program.
    Line(const Transformer2D* shape, Line* source, Point* start, Point* end, const vec2& p,
         const vec2& q, const CombinationGID& a, const CombinationGID& b);
    // Deep copies of control points, draw points and notches; the same end points (or the
    // given ones). Links, mesh data, springs and the tape link are not copied.
    Line(const Line& other);
    Line(const Line& other, Point* start, Point* end);
    Line& operator=(const Line& other);
    ~Line() override;

    // ---- data model ----
    void Initialize();
    // Deletes the owned control points and notches and the draw points.
    void Clear();
    // Copies rubber band, seam taping flags and width, side geometry and style line
    // settings; nothing for null.
    void CopyProperties(const Line* other);
    void DeleteDrawCurvePointList();
    void CreateDrawCurvePointList() {}
    void InitializeMeshingData();

    Point* GetStartPt() const { return m_pStartPoint; }
    Point* GetEndPt() const { return m_pEndPoint; }
    void SetStartPt(Point* p) { m_pStartPoint = p; }
    void SetEndPt(Point* p) { m_pEndPoint = p; }
    int GetLineType() const { return m_LineType; }
    bool IsCurve() const { return m_LineType != LINE_TYPE_STRAIGHT; }
    PointList& GetControlPointList() { return m_ControlPointList; }
    const PointList& GetControlPointList() const { return m_ControlPointList; }
    PointList& GetDrawCurvePoints() { return m_DrawCurvePointList; }
    const PointList& GetDrawCurvePoints() const { return m_DrawCurvePointList; }
    const std::vector<float>& GetDrawCurvePointAlphaList() const
    {
        return m_DrawCurvePointAlphaList;
    }
    unsigned long GetPureControlPointCount() const { return m_ControlPointList.size(); }
    // At most 2 for a Bezier line.
    unsigned long GetControlPointCount() const;
    unsigned long GetTotalPointSize() const { return GetControlPointCount() + 2; }
    unsigned long GetPureTotalPointSize() const { return GetPureControlPointCount() + 2; }
    CombinationGID& GetLineGID() { return m_LineGID; }
    const CombinationGID& GetLineGID() const { return m_LineGID; }
    void SetLineUID(const CombinationGID& gid) { m_LineGID = gid; }
    const CombinationGID& GetSecondGID() const { return m_SecondGID; }
    bool IsCut() const { return m_bCut; }
    void SetCutFlag(bool cut) { m_bCut = cut; }
    void SetLinePin(int tapeIndex, unsigned vertexCount);
    void DeleteLinePin();
    bool IsLinePin() const { return m_AvatarTapeIndex >= 0; }
    int GetAvatarTapeIndex() const { return m_AvatarTapeIndex; }
    unsigned GetAvatarTapeVertexCount() const { return m_AvatarTapeVertexCount; }
    unsigned GetIndex() const { return m_Index; }
    void SetIndex(unsigned index) { m_Index = index; }
    float GetStartLengthParam() const { return m_fStartLengthParam; }
    float GetEndLengthParam() const { return m_fEndLengthParam; }
    void SetLengthParam(float start, float end);
    void SetLengthParamForMesh(float start, float end);
    float GetStartLengthParamForMesh() const;
    float GetEndLengthParamForMesh() const;
    void SetStartLengthParamForMesh(float param);
    void SetEndLengthParamForMesh(float param);

    // Mesh data written by the meshing code.
    std::vector<unsigned>& GetMeshPointIndexList() { return m_MeshPointIndexList; }
    const std::vector<unsigned>& GetMeshPointIndexList() const { return m_MeshPointIndexList; }
    std::vector<bool>& GetMeshEdgeFlagList() { return m_MeshEdgeFlagList; }
    std::vector<unsigned>& GetSpringIndexList() { return m_SpringIndexList; }
    std::vector<float>& GetMeshPointAlphaList() { return m_MeshPointAlphaList; }
    std::vector<float>& GetMeshPointMeshAlphaList() { return m_MeshPointMeshAlphaList; }
    std::vector<float>& GetSewingEndAlphaList() { return m_SewingEndAlphaList; }
    std::vector<VirtualSeamPointPair*>& GetVirtualSeamPointPairList()
    {
        return m_VirtualSeamPointPairList;
    }
    std::vector<Segment*>& GetSegmentList() { return m_SegmentList; }
    std::vector<std::tuple<float, float, int>>& GetOverlappedSeamRangeList()
    {
        return m_OverlappedSeamRangeList;
    }
    // The 2D measure guides of the line and of its points, within shape.
    Measure2D& GetMeasure2D() { return m_Measure; }
    void Update2DMeasure(Shape2D* shape);
    void Render2DMeasureGuide();
    void GetMeasureTextAndLines(std::vector<std::pair<QString, vec2>>& texts,
                                std::vector<std::vector<vec2>>& lines);

    std::vector<Notch*>& GetNotchList() { return m_NotchList; }
    const std::vector<Notch*>& GetNotchList() const { return m_NotchList; }

    // Links: matching control points and notches are linked (or unlinked) with the base.
    void LinkSymmetry(Symmetry* other) override;
    Symmetry* UnlinkSymmetry(SymmetryPairVector& pairs) override;
    void LinkInstance(Instance* other) override;
    void UnlinkInstance(bool all) override;
    void GetSelectedElementList(std::vector<SelectedElement>& out) override;

    // ---- control points and kinds ----
    Point* GetPointToIndex(unsigned long i) const;
    Point* GetPointToIndexFromPureTotalPoint(unsigned long i) const;
    Point*& GetControlPoint(const int& i);
    void PushBackControlPoint(Point* p, const bool& flag);
    void PushBackControlPointExceptInstance(Point* p, const bool& flag);
    void InsertControlPoint(const unsigned& i, Point* p, const bool& flag);
    void InsertControlPointExceptInstance(const unsigned& i, Point* p, const bool& flag);
    void SetControlPoint(const unsigned& i, Point* p, const bool& toLinked);
    void SetControlPointExceptInstance(const unsigned& i, Point* p, const bool& toLinked);
    void EraseControlPoint(const unsigned& i, const bool& withSymmetry);
    void EraseControlPointExceptInstance(const unsigned& i, const bool& withSymmetry);
    void SetControlPointList(const PointList& list, const bool& toLinked);
    void SetControlPointListExceptInstance(const PointList& list, const bool& toLinked);
    void ClearControlPointList(const bool& withSymmetry);
    void ClearControlPointListExceptInstance(const bool& withSymmetry);
    void UpdateControlPointListIndex(const bool& withSymmetry);
    void UpdateControlPointListIndexExceptInstance(const bool& withSymmetry);
    void SetChangedSizeOfControlPointList(const unsigned& size, const bool& withSymmetry);
    void SetChangedSizeOfControlPointListExceptInstance(const unsigned& size,
                                                        const bool& withSymmetry);
    void UnselectAllControlPointList(const bool& withLinks);
    void UnselectAllControlPointListExceptInstance(const bool& withLinks);
    void SetLineType(int kind, bool withLinks);
    void SetLineTypeExceptInstance(int kind, bool withLinks);
    void ChangeLineType(int kind, const PointList& list, const bool& flag);
    void CalculateNonGradingCurvePoint();
    void InitOnceCurveLine();
    void RePositionCurvePoint();
    bool DeleteSelectedCubicPointHappens();
    void DeleteBezierCurveHandle();
    void DeleteCubicPoint(const std::vector<unsigned>& numbers);

    void Select() override;
    void Unselect() override;
    void ForceSelect() override;
    void UnselectThisElementOnly() override;
    void SelectControlPointOnly();
    void SelectLineOnly();
    bool IsSelectedLineOrStraightPoint();
    bool IsCurvePointSelecting();
    bool IsCurvePointSelected();
    bool IsSymmetricCurvePointSelected();

    // ---- curve evaluation ----
    void UpdateCurve();
    void UpdateCurveAlpha(const mat3& m);
    static unsigned ComputeDrawPointCount(const vec2& p0, const vec2& p1, const vec2& p2,
                                          const vec2& p3);
    static void GetDrawCurvePosition(const std::vector<vec2>& in, std::vector<vec2>& out,
                                     bool bezier);
    void MakeDrawCurvePoints(std::vector<vec2>& positions);
    void GetDrawCurvePoint(float a, float b, std::vector<vec2>& out);
    // Inner positions of a curved line for export: the control points of a spline, the
    // positions at 0.25, 0.5 and 0.75 of a quadratic or arc line, the inner positions of
    // the refitted draw points of a Bezier line (as they are in the second form without
    // fit; none when there are fewer than two).
    void GetCubicCurvePositionList(std::vector<vec2>& out);
    void GetCubicCurvePositionList(std::vector<vec2>& out, const unsigned& size, const bool& fit);
    // Files the draw segments, under m and widened by 1 mm, into the line's own edge grid.
    void CreateGridForDrawCurveLine(float cellLength, const mat3& m);
    const EdgeVoxel& GetDrawCurveGrid() const { return m_DrawCurveGrid; }

    float GetLengthParam(float alpha) const;
    float GetLengthParamForMesh(float alpha) const;
    float GetAlpha(float param) const;
    float GetAlphaForMesh(float param) const;
    vec2 GetPositionFromLengthParam(float param, bool forMesh);
    float GetLengthParamFromPosition(vec2 position);
    bool IsInLine(float param) const;
    bool IsInside(float a, float b, bool forMesh) const;
    bool DoesHaveValidAlphaList() const;

    unsigned GetCurvePointIndex(float alpha) const;
    vec2 GetPositionFromAlpha(float alpha) const;
    vec2 GetTangentFromAlpha(const float& alpha, const bool& forward) const;
    vec2 GetNormalFromAlpha(float alpha) const;
    vec2 GetNormalFromDrawCurvePoint(const unsigned& i) const;
    vec2 GetAccurateNormalFromAlpha(float alpha) const;
    vec2 GetLocalDirection(float alpha, bool forward) const;
    float GetNearPositionFromAlpha(const float& alpha, vec2& position) const;
    float GetCurveControlPointAlpha(unsigned long i);
    void GetCubicPositionSegmentIndex(const vec2& position, unsigned long& segment);

    float Get2DLength(const mat3& m) const;
    float Get3DLength(const vec3* positions) const;

    int GetMeshPointIndex(float alpha, bool forMesh) const;
    vec2 GetWorldPositionAndIndexAndSubAlphaFromAlpha(float alpha, const vec2* positions, int& i0,
                                                      int& i1, float& subAlpha, bool forMesh) const;
    vec3 GetWorldPositionAndIndexAndSubAlphaFromAlpha(float alpha, const vec3* positions, int& i0,
                                                      int& i1, float& subAlpha, bool forMesh) const;
    vec3 Get3DPositionAndIndexFromAlpha(float alpha, int& i0, int& i1, const vec3* positions,
                                        bool forMesh) const;
    vec2 GetMeshPositionFromAlpha(float alpha, const vec2* positions, bool forMesh) const;
    void GetMeshPointIndexAndSubAlphaFromAlpha(float alpha, int& i0, int& i1, float& subAlpha,
                                               bool forMesh) const;
    int GetMPIndexIndexFromMPIndex(int& vertex) const;
    int GetMeshPointIndexFromAlpha(float alpha, const vec2* positions, const mat3& m) const;
    void GetMeshEdgeEndIndex(unsigned k, unsigned& i0, unsigned& i1) const;

    // ---- intersection and proximity ----
    bool IsIntersected(Line* other, const mat3& m1, const mat3& m2)
    {
        return IsIntersected(other, m1, m2, 1e-5f);
    }
    bool IsIntersected(Line* other, const mat3& m1, const mat3& m2, float tolerance);
    bool IsSelfIntersecting() const;
    void ComputeIntersectingAlphaList(Line* other, const mat3& m1, const mat3& m2,
                                      std::set<float>& alphas, float tolerance = 1e-5f);
    void ComputeIntersectingAlphaList(LineList& lines, const mat3& m1, const mat3& m2,
                                      std::set<float>& alphas, float tolerance = 1e-5f);
    void ComputeRayIntersectingAlphaList(Line* other, const mat3& m1, const mat3& m2,
                                         std::set<float>& alphas);
    void ComputeRayIntersectingAlphaList(LineList& lines, const mat3& m1, const mat3& m2,
                                         std::set<float>& alphas);
    float GetClosestPositionAndAlpha(const vec2& position, const mat3& m, vec2& closest,
                                     float& alpha) const;
    float GetClosestPositionAndAlpha(const vec2& position, vec2& closest, float& alpha) const;
    bool GetClosestPositionToRay(const vec2& a, const vec2& b, vec2& out) const;
    bool GetClosestPositionToLine(const vec2& a, const vec2& b, vec2& out) const;
    void GetClosestMeshPositionAndAlpha(const vec2& position, vec2& closest, float& alpha,
                                        const vec2* meshPositions, bool forMesh) const;
    bool IsTooClose(Line* other, const mat3& m1, const mat3& m2) const;
    bool IsAllMeshEdgeValid(const vec2* meshPositions, const mat3& m) const;
    int GetOneSidedCrossingXCount(const vec2& p, bool& flag) const;
    int GetOneSidedCrossingYCount(const vec2& p, bool& flag) const;
    bool IsConnected(Line* other) const;
    bool IsNearlyStraight() const;
    bool IsClosestStartAndEndPoint(const mat3& m, float alpha) const;
    bool IsClosestAllPoint(const mat3& m, float alpha) const;
    void GetLineMinMax(vec2& min, vec2& max, const mat3& m, vec2 p1, vec2 p2, bool useGiven,
                       bool order) const;
    bool IsIncluded(const Point* p) const { return p == m_pStartPoint || p == m_pEndPoint; }
    bool IsIncluded(const Point* p, bool atStart) const
    {
        return p == (atStart ? m_pStartPoint : m_pEndPoint);
    }
    bool IsBothEnds(vec2 position) const;
    bool IsStartPosition(vec2 position) const;
    bool IsEndPosition(vec2 position) const;
    bool HasSegment(Segment* segment) const;
    bool HasSameSegmentList(Line* other) const;
    void AppendOverlappedSeamIndex(vec2 range, std::vector<int>& out) const;

    // ---- physical attributes ----
    bool IsRubberBand() const { return m_bRubberBand; }
    void SetUseRubberBand(bool on) { m_bRubberBand = on; }
    float GetRubberBandRatio() const { return m_fRubberBandRatio; }
    void SetRubberBandRatio(float ratio) { m_fRubberBandRatio = ratio; }
    float GetRubberBandK() const { return m_fRubberBandK; }
    void SetRubberBandK(float k) { m_fRubberBandK = k; }
    float GetElasticityLength(const mat3& m) const;
    float Get2DRubberBandLength(const mat3& m) const { return GetElasticityLength(m); }
    void SetElasticityLength(float length, const mat3& m);
    void InitializeRubberBandSpring(DeforTessalSpring* springs);
    void UpdateUseRubberBand(DeforTessalSpring* springs);
    void UpdateRubberBandRatio(const vec2* meshPositions, DeforTessalSpring* springs);
    void SetRubberBandRatioToSpring(const vec2* meshPositions, unsigned k, float ratio,
                                    DeforTessalSpring* springs);
    void UpdateRubberBandK(const vec2* meshPositions, DeforTessalSpring* springs);
    // Seam taping: the line carries a taping fabric exactly while the flag is on; its
    // stretch, shear and bending are exchanged as nonlinear slider values.
    bool IsSeamTaping() const { return m_bSeamTaping; }
    void SetSeamTaping(bool on) { SetLineToSeamTaping(on); }
    bool IsLineSeamTaping() const;
    // On: a new taping fabric with the seam-taping physical property; off: none.
    void SetLineToSeamTaping(bool on);
    const std::shared_ptr<Fabric>& GetSeamTapingFabric() const { return m_SeamTapingFabric; }
    // Warp and weft stretch; 0 (and nothing set) without a taping fabric.
    float GetSeamTapingStretch() const;
    void SetSeamTapingStretch(float slider);
    float GetSeamTapingShear() const;
    void SetSeamTapingShear(float slider);
    // Warp and weft bending, read from the warp bending.
    float GetSeamTapingBending() const;
    void SetSeamTapingBending(float slider);
    float GetSeamTapingWidth() const { return m_fSeamTapingWidth; }
    void SetSeamTapingWidth(float width) { m_fSeamTapingWidth = width; }
    bool IsLineSideGeometry() const { return m_bLineSideGeometry; }
    void SetLineSideGeometry(bool on) { m_bLineSideGeometry = on; }
    int GetSideRadius() const { return m_bLineSideGeometry ? m_SideRadiusPercent : 0; }
    void SetSideRadius(int percent) { m_SideRadiusPercent = percent; }
    int GetDoubleSide() const { return m_DoubleSide; }
    void SetDoubleSide(int doubleSide) { m_DoubleSide = doubleSide; }
    bool IsShowStyleLine() const { return m_bShowStyleLine; }
    void SetShowStyleLine(bool show) { m_bShowStyleLine = show; }
    static float GetDeltaFromArg(float thickness, int j, int count, const LineArgument& arg);
    static float GetSideLengthOfDeltaFromArg(float delta, float halfThickness,
                                             const LineArgument& arg);
    static float GetSideRadOfDeltaFromArg(float delta, float halfThickness, float length,
                                          const LineArgument& arg);

    // ---- grading, notches and overlap ----
    void UpdateGradingForDrawPoint();
    static void GetGradingDVList(const Point* p, const std::vector<vec2>& positions,
                                 std::vector<vec2>& out);
    void GetGradingPositionListOnLine(const vec2& position, float unused,
                                      std::vector<vec2>& out) const;
    void ResetGradingRuleForDrawCurvePoint(unsigned size);
    float GetDrawCurvePointAlpha(int i) const;
    Notch* AddNotch(float alpha);
    void GetLinkedNotchs(Notch* notch, std::vector<Notch*>& out);
    bool IsRelatedNotchSelected();
    bool DeletedSelectedNotch();
    bool IsOverlapped(Line* other) const;
    bool IsOverlapped(const vec2& a, const vec2& b, const mat3& m) const;
    bool IsOverlappedForCurve(Line* other, const mat3& m) const;
    bool IsOnLine(const vec2& position) const;
    Point* GetNearPoint(const vec2& position, float tolerance) const;
    Point* GetNearControlPoint(const vec2& position) const;
    Point* GetNearControlPoint(float alpha);
    Point* SelectHandlePoint(unsigned which, bool select, bool bound);
    bool IsAllPointSelected();
    bool IsLineToRayInstersection(const vec2& origin, const vec2& through, const mat3& m,
                                  const mat3& back, vec2& hit) const;
    float ComputeLineSimilarity(const float& unused1, float unused2, Line* other, const mat3& m,
                                const mat3& otherM) const;
    void GetStartAlphaIfConnectedSubset(const std::vector<unsigned>& vertices, const int& count,
                                        float& alpha) const;

    // The owning storage takes every listed control point it does not hold yet, so that
    // points pushed onto the list are deleted with the line.
    void KeepControlPointsInStorage();

    // ---- virtual seam points ----
    // True when a pair already on this line connects the same two lines (either way
    // round) at exactly the same place on one of them.
    bool IsDuplicatedForVSP(VirtualSeamPointPair& pair);

    // ---- editing, notch and measure operations ----
    // The interior draw point with the sharpest bend whose alpha lies strictly between lo
    // and hi; -1 when there is none.
    void GetLeastAngleIndex(const float& lo, const float& hi, int& index) const;
    // The alphas at which curve points go when the spline is cut at alpha a (towards b)
    // near its point i, so that the pieces keep its shape; false when it did not run.
    bool GetInsertCurvePointAlphaList(const int& i, const float& a, const float& b,
                                      std::set<float>& alphas) const;
    // Control positions proposed when the curved line snaps onto an inner shape's point.
    void GetCandidateSplineControlPointOnSnappingInnerShapePoint(std::vector<vec2>& out) const;
    // Miter vectors for the joint of two directions; true when the joint angle (2t in
    // degrees with flag, else 360 - 2t) exceeds 180.
    static bool GetIntersectionVectors2D(vec2 u, vec2 v, bool flag, std::pair<vec2, vec2>& out);
    static bool GetIntersectionVectors3D(vec3 u, vec3 v, bool flag, std::pair<vec3, vec3>& out);
    // The inward directions at the first (last) mesh edge.
    vec2 GetPerpendicularVectorToEdgeDirVecFromStart(const vec2* meshPositions) const;
    vec3 GetPerpendicularVectorToEdgeDirVecFromStart(const vec3* positions,
                                                     const vec3* normals) const;
    vec2 GetPerpendicularVectorToEdgeDirVecFromEnd(const vec2* meshPositions) const;
    vec3 GetPerpendicularVectorToEdgeDirVecFromEnd(const vec3* positions,
                                                   const vec3* normals) const;
    // The unit direction of the line at a notch's alpha.
    vec2 GetNotchLineDirectionFromAlpha(const float& alpha) const;
    // Appends each notch's position unless out already holds one within 1e-5.
    void GetNotchPositionList(std::vector<vec2>& out) const;
    // Rebuilds the line from DXF data: the given end points and a spline through m times
    // the positions (owned by owner when given), or a straight line without positions.
    void RefreshDXF(Point* start, Point* end, const std::vector<vec2>& positions, const mat3& m,
                    PointList* owner);
    void SetRotateAxis(bool on) { m_bRotateAxis = on; }
    bool IsRotateAxis() const { return m_bRotateAxis; }
    void SetIsLeftLineShorterInAddRPMode(bool on) { m_bLeftLineShorterInAddRPMode = on; }
    bool IsLeftLineShorterInAddRPMode() const { return m_bLeftLineShorterInAddRPMode; }

    // ---- rendering (immediate-mode OpenGL in the caller's context) ----
    // The line in its colour and width for the display state (BeforeRender), then its
    // control points; at its base positions or at those of a grading size.
    void Render(const DisplayState2D& state);
    void Render(const DisplayState2D& state, unsigned size);
    // Sets the current colour and line width by the line's lock, selection, link,
    // rotate-axis, rubber-band and seam-taping state (see the definition for the order).
    void BeforeRender(const DisplayState2D& state);
    // The control points of a curved line as the display flags ask.
    void RenderControlPoint(const DisplayState2D& state);
    // A Bezier handle: a one-pixel line from from to to, then the handle point at to.
    void RenderHandle(mat3 transform, vec2 from, vec2 to, const vec4& colour, float size);
    // The line or one of its start, control and end points is selected.
    bool IsSelectedLineOrPoint();
    // An instance copy of the line (not the line itself) has a selected control point.
    bool IsInstanceCurvePointSelected();
    // A Bezier line with a selected control point whose handle is bound.
    bool IsSelectedCurvePointBinded();
    // handle is one of the two Bezier handles and the other one (or a linked copy of it)
    // is selected.
    bool IsAnotherBezierCurveHandleSelected(Point* handle);
    // A line strip through the draw points, or the two-vertex chord of a line without
    // them; under transform, or at the positions of a grading size.
    void RenderLine();
    void RenderLine(const mat3& transform);
    void RenderLine(unsigned size);
    // The line under transform in the given width and colour; the attributes are restored.
    void Draw(const mat3& transform, float width, const vec4& colour);
    // Vertex pairs covering the stretch from alphaA to alphaB, walking forward when alphaA
    // is the smaller, else backward (wrapping round the draw points); the caller has begun
    // a line primitive.
    void Draw(float alphaA, float alphaB);
    // The line, a marker point (type 1 at the middle, 2 at the start, others at the end)
    // and arrowheads (at the end for types 1 and 2, at the start for types 0 and 1).
    void DrawArrow(const mat3& transform, float pointSize, float width, float arrowLength,
                   float arrowWidth, const vec4& lineColour, const vec4& pointColour, int type);
    void RenderQT(QPainter* painter, const vec3& colour);
    // The mesh edges of the line over the garment's 3D positions (by mesh point index), in
    // the colour and width; attributes restored. Nothing without mesh points.
    void RenderLine3D(const vec3* positions, const vec4& colour, float width);
    // The mesh edges drawn with every vertex moved 1 toward the camera (the translation of
    // the inverse view); with twoLayers a vertex whose normal faces away from the viewer
    // is taken from the back layer (its index plus backOffset).
    void Render3D(const vec3* positions, const vec3* normals, const mat4& view, bool twoLayers,
                  unsigned backOffset);
    // One line strip through all mesh points from vertex and normal arrays; back faces
    // culled unless noCulling; all attributes restored.
    void Render3DwithSingleSurfaceAndCulling(const vec3* positions, const vec3* normals,
                                             bool noCulling);
    // The tangent and the 2D normal at mesh point i; before the first mesh point comes the
    // next-to-last one of previous, after the last the second one of next.
    vec3 GetPointTangent(unsigned i, const Line* previous, const Line* next,
                         const vec3* positions) const;
    vec2 GetPointNormal(unsigned i, bool flip, const Line* previous, const Line* next,
                        const vec2* positions, bool smooth) const;
    // The mesh points' alphas along the 3D mesh (m_MeshPointAlphaList) and along the line
    // (m_MeshPointMeshAlphaList: by the 2D mesh edges when they are all valid, else by
    // projecting each point onto the line).
    void UpdateAlphaFromMeshPointToMeshPoint(const vec3* positions3D, const vec2* positions2D,
                                             const mat3& transform);

    // ---- lengthening and curve fitting ----
    // Makes the line delta longer at its start (side 0), at both ends (side 1, half each) or
    // at its end (any other side), keeping its shape; the moved points are moved at once.
    // Quadratic and arc lines are left as they are.
    void Lengthen(Shape2D* shape, float delta, int side);
    // World positions that extend the spline line (under m) at one end to targetLength: a
    // single new end position for a short extension, else the old end, the positions
    // stepped along the extrapolated curve and the new end.
    void LengthenForCubicSpline(float targetLength, float delta, bool atStart, const mat3& m,
                                std::vector<vec2>& out);
    // The four control positions of the Bezier line (under m) extended to targetLength.
    void LengthenForCubicBezier(float targetLength, int side, const mat3& m, vec2* out);
    static float GetLengthForCubicSpline(const std::vector<vec2>& positions);
    static float GetLengthForCubicBezier(vec2* controls);
    // Spline control points (new, kind 2, local under toLocal) through samples of the line
    // whose spline keeps the line's length within tolerance, doubling the samples for at
    // most maxRounds further rounds; out is emptied without deleting.
    void GetControlPointListKeepingOriginalLength(const mat3& toWorld, const mat3& toLocal,
                                                  float tolerance, unsigned maxRounds,
                                                  PointList& out);
    // A smooth, curvature-adapted resampling of a polyline on its interpolating spline:
    // few positions where it is straight, more where it bends. Fewer than two positions
    // come back unchanged.
    static void MakeRightCurve(const std::vector<vec2>& in, std::vector<vec2>& out, float quality);
    // Thins the control points of this spline line of shape (only when selected, with
    // onlySelected) when the fit has fewer points; the change gets an undo record in undos
    // and the shape goes into changed.
    void OptimizeCurveFit(Shape2D* shape, std::vector<UndoLine*>& undos,
                          std::set<Shape2D*>& changed, bool onlySelected);

    // ---- persistence ----
    // The garment record of the line; point indices refer to the shape's point list (the
    // indices its points carry). assignIds lets the identity take a missing id.
    void SavePac(TSVariantMap& map, bool assignIds);
    // Fill a default-constructed line; the curve is not evaluated. False, with the line
    // emptied, for a corrupt record: a point index outside points, fewer control point
    // entries than the stored count, or (legacy form) a stream that ends inside the record
    // or carries records this reader cannot skip.
    bool LoadPac(const TSVariantMap& map, unsigned version, const PointList& points,
                 const unsigned& patternId);
    bool LoadPac(FILE* file, unsigned version, const PointList& points, const unsigned& patternId);
    // The PACX "Line" element: start index, one running index per control point (from
    // nextIndex, which advances), end index.
    void SavePacx(QXmlStreamWriter& writer, unsigned& nextIndex);
    // The control points as PACX points, in the order SavePacx numbers them.
    void SaveIndexPacx(QXmlStreamWriter& writer, const mat3& transform, bool applyTransform);
    // The line of a parsed PACX element over points; an endIndex past the last point closes
    // the outline at point 0. False for a start index outside points.
    bool LoadPacx(LineElement* element, unsigned startIndex, unsigned endIndex, PointList& points,
                  bool closed, bool lastElement, CombinationGID& patternGid);
    // The mesh point indices as text.
    void Save3D(FILE* file);

    // ---- sewing from virtual seam points (LineVirtualSeamSewing.cpp) ----
    // Appends one new 1:1 sewing per run of two unused pairs on this line that join the same
    // partner line with spans of about one length whose middles lie together; the pairs of
    // every run made are marked used afterwards.
    void MakeVirtualSeamLinePairGroupListFromVirtualSeamPoint(SeamLinePairGroupList& groups);

    // Linked lines of a shape (LineLinkedInShape.cpp)
  public:
    // The line of shape that is this line or linked to it (instance or symmetric twin);
    // null when there is none.
    Line* GetRelatedLineWithShape2D(Shape2D* shape);

  private:
    // Seam taping as other has it, with a fabric of its own carrying other's physics.
    void CopySeamTaping(const Line& other);
    template <typename V>
    void GetMeshNeighbours(unsigned i, const Line* previous, const Line* next, const V* positions,
                           V& p, V& c, V& n) const;
    float NearestAlpha(const vec2& position) const;
    void EmitLineVertices(const std::vector<vec2>& positions) const;
    vec2 DrawSegmentPosition(unsigned segment, float t) const;
    void DrawArrowHead(const vec2& tip, const vec2& from, float length, float width) const;
    void MovePoint(Point* p, const vec2& world, const mat3& toLocal);
    void LengthenSpline(float delta, int side, const mat3& m, const mat3& toLocal);
    void LengthenBezier(float delta, int side, const mat3& m, const mat3& toLocal);
    bool LoadPacControlPoints(const TSVariantMap& map, int pointKind, bool readHandles);
    void RemoveNearDuplicateControlPoints();
    bool LoadLegacyText(FILE* file, unsigned version, const PointList& points);
    bool LoadLegacyBinary(FILE* file, unsigned version, const PointList& points);
    bool LoadLegacyBinaryTail(FILE* file, unsigned version);
    bool LoadLegacySeamTapingRecord(FILE* file, unsigned version);
    void FinishLegacyLoad(unsigned version);
    // The control list becomes the owning storage, renumbered.
    void AdoptControlPoints();
    void BuildMembers();
    void Create(Point* start, Point* end, Line* reference, bool selected, int kind,
                const CombinationGID& a, const CombinationGID& b, const CombinationGID& c);
    void Create(Point* start, Point* end, Line* reference, const std::vector<vec2>& controls,
                int kind, bool selected, const CombinationGID& a, const CombinationGID& b,
                const CombinationGID& c, const PerSizePositions& perSize);
    void CreateHead(Point* start, Point* end, bool selected, int kind, const CombinationGID& a,
                    const CombinationGID& b, const CombinationGID& c);
    // Point i of a line of the given total point count (start, control points, end).
    Point* GetPointOfTotal(unsigned long i, unsigned long total) const;
    // A copy of p for a linked line: deleted with p's instance, unselected.
    static Point* MakeLinkedCopy(Point* p);
    // Lines walked by the group operations, as the link group of the line.
    std::vector<Line*> GetLinkGroup(bool symmetric, bool instances, bool withMe);
    // Makes the kind the one the remaining control points support.
    void FitLineTypeToControlPoints();
    // The polyline of the line under m (draw points of a curve, else the chord) with the
    // alpha of each entry.
    bool HasDrawPolyline() const;
    void GetPolyline(const mat3& m, std::vector<vec2>& positions) const;
    float GetPolylineAlpha(unsigned i) const;
    void AppendCubicCurvePositions(std::vector<vec2>& out, bool perSize, unsigned size, bool fit);
    void UpdateQuadraticCurve();
    void UpdateSplineCurve();
    void UpdateBezierCurve();
    void UpdateArcCurve();
    template <typename V>
    V InterpolateMeshPosition(float alpha, const V* positions, int& i0, int& i1, float& subAlpha,
                              bool forMesh) const;

    Point* m_pStartPoint;
    Point* m_pEndPoint;
    PointList m_ControlPointList{false};
    PointList m_DrawCurvePointList{true};
    std::vector<float> m_DrawCurvePointAlphaList;
    bool m_bCut = false;
    PointList m_ControlPointStorage{true};
    float m_fStartLengthParam = 0.0f;
    float m_fEndLengthParam = 0.0f;
    CombinationGID m_LineGID;
    CombinationGID m_SecondGID;
    int m_LineType = 0;
    unsigned m_Index = 0;
    std::vector<unsigned> m_MeshPointIndexList;
    std::vector<bool> m_MeshEdgeFlagList;
    std::vector<unsigned> m_SpringIndexList;
    std::vector<float> m_MeshPointAlphaList;
    std::vector<float> m_MeshPointMeshAlphaList;
    std::vector<float> m_SewingEndAlphaList;
    std::vector<VirtualSeamPointPair*> m_VirtualSeamPointPairList;
    std::vector<Segment*> m_SegmentList;
    PointList m_TraceSplitPointList{false};
    std::vector<Notch*> m_NotchStorage;
    std::vector<Notch*> m_NotchList;
    Measure2D m_Measure;
    int m_AvatarTapeIndex = -1;
    unsigned m_AvatarTapeVertexCount = 0;
    std::vector<std::tuple<float, float, int>> m_OverlappedSeamRangeList;
    bool m_bRubberBand = false;
    float m_fRubberBandRatio = 0.8f;
    float m_fRubberBandK = 10000000.0f;
    float m_fStartLengthParamForMesh = 0.0f;
    float m_fEndLengthParamForMesh = 0.0f;
    bool m_bSeamTaping = false;
    std::shared_ptr<Fabric> m_SeamTapingFabric;
    bool m_bLineSideGeometry = true;
    bool m_bLeftLineShorterInAddRPMode = false;
    bool m_bRotateAxis = false;
    float m_fSeamTapingWidth = 10.0f;
    EdgeVoxel m_DrawCurveGrid;
    int m_SideRadiusPercent = 100;
    int m_DoubleSide = 0;
    bool m_bShowStyleLine = true;
};

} // namespace Tessaline

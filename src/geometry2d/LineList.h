#pragma once
// The ordered chain of lines that makes one outline of a 2D shape: line k ends where line
// k + 1 starts, and the chain is closed when the last line ends at the first line's start
// point. The list gives the outline one length parameter from 0 to 1 (arc length from the
// first line's start over the total length; UpdateLengthParam keeps it current), answers
// where things are along the outline, snaps a moving point to magnetic places, walks to
// neighbouring lines and answers the selection, lookup and mesh-walking queries of the
// editor, the sewing and the exporters.

#include "core/containers/SuperVector.h"
#include "geometry2d/Line.h"
#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <set>
#include <vector>

class QPointF;
class QXmlStreamWriter;
class TSVariantList;

namespace Tessaline {

class DisplayState2D;
class GradingRuleTable;
class LineElement;
class Shape2D;

class LineList : public SuperVector<Line*> {
  public:
    LineList();
    explicit LineList(PointList* points);
    LineList(const LineList& other) = default;
    LineList& operator=(const LineList& other) = default;
    ~LineList() override;

    // Not owning, no point list, both lengths 0.
    void Initialize();
    PointList* GetPointList() const { return m_pPointList; }
    void SetPointList(PointList* points) { m_pPointList = points; }

    // Every line draws itself in the display state, in list order. The grading table and
    // the non-sewn flag are handed on by the shapes; the lines draw their base positions.
    void Render(const DisplayState2D& state, const GradingRuleTable* grading, bool nonSewn);

    bool IsClosed() const;
    float GetEntireLength(const mat3& m) const;
    float GetEntireLength() const { return m_fEntireLength; }
    void UpdateLengthParam(const mat3& m);
    void SetLengthForMesh(float length) { m_fLengthForMesh = length; }
    float GetLengthForMesh() const { return m_fLengthForMesh; }

    float GetShortestDistanceInLengthParam(float p1, float p2) const;
    float GetShortestDistanceInLengthParam(Line* l1, float a1, Line* l2, float a2) const;
    float GetShortestDistance(float p1, float p2) const;
    float GetShortestDistance(Line* l1, float a1, Line* l2, float a2) const;
    float GetDistance(float a, float b, bool useMeshLength) const;
    float GetDistance(float a, float b, bool forward, bool useMeshLength) const;
    float GetMiddleLengthParam(float a, float b, bool forward) const;

    Line* GetLineAlpha(float param, float& alpha) const;
    vec2 GetPosition(float param) const;
    vec2 GetTangent(const float& param, const bool& forward) const;
    vec2 GetNormal(float param) const;
    void GetPositionAndTangent(const float& param, const bool& forward, vec2& position,
                               vec2& tangent) const;
    vec3 Get3DPositionAndIndex(float param, int& i0, int& i1, const vec3* meshPositions,
                               bool forMesh) const;

    Line* GetPrev(unsigned index) const;
    Line* GetNext(unsigned index) const;
    Line* GetPrev(const Line* line) const;
    Line* GetNext(const Line* line) const;
    Line* GetPrev(const Point* point) const;
    Line* GetNext(const Point* point) const;
    unsigned GetLineIndex(const Line* line) const;

    Line* GetClosestLine(const vec2& position, vec2& closest, float& alpha) const;
    Line* GetClosestLine(const vec2& position, vec2& closest, float& alpha, float& distance) const;
    bool GetClosestLengthParam(const vec2& position, float& param) const;
    float GetDistanceFromPoint(const vec2& position, const mat3& m) const;
    float GetDistanceFromPoint(const vec2& position, const mat3& m, vec2& closest) const;
    Line* GetClosestControlPoint(const vec2& position) const;
    void MakeMagnetic(const LineList& magnetLines, const std::vector<float>& magnetAlphas,
                      Line* line, float& alpha, float snapDistance,
                      bool snapToEndsAndNotches) const;

    void UpdateCurve();
    void UpdateIndex();
    void SetPatternGID(unsigned gid);
    void RePositionCurvePoint();
    void CreateFromSelected(const LineList& other);
    // Copies of every line of other, re-pointed to the points of the same index in points.
    void CloningFrom(const LineList& other, PointList* points);
    unsigned GetDrawPointCount() const;
    // The outline as a polyline; out holds GetDrawPointCount() entries.
    void GetDrawPointList(QPointF* out) const;

    // ---- selection and lookups ----
    bool IsSelected() const;
    bool IsAllSelected() const;
    bool IsAllSymmetricSelected() const;
    bool IsNoneSelected(bool alsoSymmetric) const;
    void GetSelectedList(std::vector<Line*>& out) const;
    void GetRelatedSelectedLineList(std::vector<Line*>& out) const;
    void SelectAll();
    void UnselectAll();
    void UnselectAllControlPoint();
    Line* GetControlPointSelected() const;
    unsigned GetSelectedCurvePointCount() const;
    void GetSelectedPointList(PointList& out, bool collect) const;
    unsigned GetIndexWithEndPoint(const Point* point) const;
    unsigned GetIndexWithStartPoint(const Point* point) const;
    bool DoesHave(const Point* a, const Point* b) const;
    Line* IsIncluded(const Point* point, bool asStart) const;
    void GetFixedPointList(std::set<Point*>& out);
    void GetAdjacentLines(const vec2& position, std::vector<Line*>& out) const;
    void GetLinesBetweentoTowPoints(std::vector<Line*>& out, const Point* from, const Point* to);
    // The points of the outline between the points nearest two places.
    PointList GetPointsBetweentoTowPositions(const vec2& p1, const vec2& p2);
    void GetPosAndTypeList(std::vector<vec2>& positions, std::vector<int>& types) const;
    void GetPosAndTypeList(std::vector<vec2>& positions, std::vector<int>& types,
                           std::vector<std::vector<vec2>>& grading) const;
    void GetPosAndTypeList(std::vector<vec2>& positions, std::vector<int>& types,
                           const unsigned& size) const;
    void GetNotchPositionList(std::vector<vec2>& out) const;
    void ClearDataForLineMeshing();
    bool HasVeryShortLine(size_t& index) const;
    void SetRestPositionPointList(const vec2* meshPositions, std::vector<vec2>& out) const;
    void GetLineIndexAndPointIndexForMeshPoint(int meshIndex, int& line, int& entry) const;
    void GetPreMeshPointIndex(int meshIndex, int& out) const;
    void GetNextMeshPointIndex(int meshIndex, int& out) const;
    bool IsDisconnectedPoint(unsigned line, unsigned entry) const;
    vec3 GetPointNormal(unsigned line, unsigned entry, const vec3*& meshPositions) const;

    // ---- persistence and reload ----
    // One map per line, in order (Line::SavePac); the flag is not used.
    void SavePac(TSVariantList& list, bool unused);
    // Replaces the lines by the stored ones; an entry that is not a map gives a default
    // line. False when a line record is corrupt (the lines read so far stay).
    bool LoadPac(const TSVariantList& list, unsigned version, const PointList& points,
                 const unsigned& patternId);
    // The legacy form: the line count (text "LineCount: %d" up to version 49, a raw 4-byte
    // integer after), then the line records. False for a missing count or a corrupt record.
    bool LoadPac(FILE* file, unsigned version, const PointList& points, const unsigned& patternId);
    void SavePacx(QXmlStreamWriter& writer, unsigned& counter);
    void SaveIndexPacx(QXmlStreamWriter& writer, const mat3& m, bool applyTransform);
    // Appends one line per element over consecutive ranges of points. False when an
    // element's range starts outside points.
    bool LoadPacx(Shape2D* shape, std::vector<LineElement*>& elements, PointList& points,
                  bool closed, CombinationGID& gid);
    // Rebuild the list from reloaded data, keeping the Line objects whose identity matches
    // (their references stay attached) and appending fresh points to the shape, whose
    // point list the caller has emptied. changed is raised when a line had no match.
    // Unmatched old lines are deleted by UpdateAmx and only dropped by UpdatePacx; the
    // PACX positions are those of size sizeIndex.
    void UpdateAmx(LineList& reloaded, Shape2D* shape, bool closed, bool& changed);
    void UpdatePacx(std::vector<LineElement*>& elements, Shape2D* shape, bool closed, bool& changed,
                    unsigned sizeIndex);

  private:
    struct ReloadedLine;
    void Reload(const std::vector<ReloadedLine>& lines, Shape2D* shape, bool closed, bool& changed,
                bool deleteUnmatched);
    enum class PosAndTypeForm { Base, Grading, Size };
    void AppendPosAndType(std::vector<vec2>& positions, std::vector<int>& types,
                          std::vector<std::vector<vec2>>* grading, PosAndTypeForm form,
                          unsigned size) const;

    PointList* m_pPointList = nullptr;
    float m_fEntireLength = 0.0f;
    float m_fLengthForMesh = 0.0f;
};

} // namespace Tessaline

#pragma once
// An ordered list of points: the outline of a shape, the control points of a line, or a
// temporary selection. A list built as a view does not own its points; the owned lists of
// shapes and lines delete them (SuperVector).

#include "core/containers/SuperVector.h"
#include "geometry2d/Point.h"
#include "mathsim/vec2.h"

#include <map>
#include <utility>
#include <vector>

class QXmlStreamWriter;
class TSVariantList;
struct mat3;

namespace Tessaline {

// The kind of a point move: 0 ordinary, 1 curvature edit, 2 curve-point move.
using TranslatePointLineMode = int;

class LineList;
class PointElement;
class Pattern;
class Transformer2D;

class PointList : public SuperVector<Point*> {
  public:
    explicit PointList(bool ownsElements = false) : SuperVector<Point*>(ownsElements) {}

    // Each point's index becomes its place in the list.
    void UpdateIndex();

    // The selected points of other, in its order.
    void CreateFromSelected(const PointList& other);
    // Empties the list (deleting nothing) and fills it with copies of other's points; a
    // chalk point's copy is a chalk point on pattern.
    void CloningFrom(const PointList& other, Pattern* pattern);
    // Appends the start and end points of the selected lines and the selected ends of the
    // others, each once, in address order.
    void CreateFromSelectedStartPointAndEndPointOfLines(const LineList& lines);
    // Appends the selected control points; those of a selected Bezier line once more.
    void CreateFromSelectedControlPoint(const LineList& lines);
    // Appends the control points that move with an edit of the mode (0 ordinary move,
    // 1 curvature edit, 2 curve-point move: only the first selected handle).
    void CreateFromMovingControlPoint(const LineList& lines, TranslatePointLineMode mode);
    // Moves the listed points and the ends of the lines once each (with links), and the
    // control points of spline lines; the index fields are used as marks.
    void Translate(const LineList& lines, const vec2& offset);
    float GetDistanceFromPoint(const Point* point, const vec2& position) const;
    PointList GetSelectedPointList() const;

    bool IsIncluded(const Point* point) const;
    // True when the list is not empty and every point is selected.
    bool IsAllSelected() const;
    bool HasSelectedPoint() const;
    void SelectAll();
    void UnselectAll();
    // The nearest point (the first on ties); null for an empty list.
    Point* GetClosestPoint(const vec2& position) const;
    // Cyclic neighbours (the first and last wrap); null when the point is not listed.
    Point* GetPrePoint(const Point* point) const;
    Point* GetNextPoint(const Point* point) const;
    // The nearest earlier point with grading info (no wrap), or null.
    Point* GetPreGradingPoint(Point* point);
    // The nearest later point with grading info; after the last point the first one when
    // it has grading info; else null.
    Point* GetNextGradingPoint(Point* point);

    // Appends a new point, the mirror image of p (its position and every grading position)
    // across the world-space line through origin along direction, brought back into the
    // shape's local frame; it takes the type, the selection and p's shared-handle flag.
    void PushBackSymmetryPoint(const Transformer2D* shape, const Point* p, const vec2& direction,
                               const vec2& origin, int type, bool selected);

    // ---- records ----
    // One map per point, in order.
    void Save(TSVariantList& list) const;
    // Deletes the current points, then one new point per element (a map element loads
    // into it; any other element leaves a default point).
    void Load(const TSVariantList& list, unsigned int version, Pattern* pattern);
    // Element i that is a map moves point i to its "v2Position"; extra elements are ignored.
    void ReplacePB(const TSVariantList& list);
    // A 32-bit count, then the points' legacy records. False when the stream took less.
    bool Save(FILE* file) const;
    // Deletes the current points, then reads the count (text "PointCount: %d" before
    // version 50) and the points. False, keeping the points read whole, when the count is
    // negative or the stream ends before the last point.
    bool Load(FILE* file, unsigned int version, Pattern* pattern);
    // The points' "Point" elements.
    void SavePacx(QXmlStreamWriter& writer, const mat3& m, bool transform) const;
    // Appends a new unselected point per element, at its position with its grading list.
    void LoadPacx(const std::vector<PointElement*>& elements);

    bool HasGradingInfo() const;
    bool IsChangedSizeOfPoint(unsigned size) const;
    void ChangedSize(unsigned size);
    void AddGradingSize();
    void InsertGradingSize(int index);
    void DeleteGradingSize(int index);
    void ResetGradingRule(unsigned count);
    // The delta forms of the points, on every point (the scaled form: point i with
    // scales[i]; both lists have one entry per point).
    void SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas, mat3& m,
                            bool relative);
    void SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas,
                            const std::vector<float>& scales, mat3& m, bool relative);
    // Per point, its entries of the listed sizes that it has.
    void GetGradingPosition(const std::vector<std::pair<unsigned, vec2>>& sizes,
                            std::vector<std::vector<vec2>>& out) const;
    // out[point] = the point's grading list, for every point.
    void GetAllGradingPositions(std::map<Point*, std::vector<vec2>>& out) const;
    // Appends (point, entry size) for every point that has that size.
    void GetGradingPositions(int size, std::vector<std::pair<Point*, vec2>>& out) const;
};

} // namespace Tessaline

#pragma once
// A vertex of a 2D outline: the end points of a shape's lines and the control points
// (handles) of its curved lines. Besides its current position a point keeps one position
// per grading size (the grading list), so that a graded pattern can be shown in any size.
// A point is linked to its mirrored twin (Symmetry) and to its copies in linked shapes
// (Instance); the operations without "ExceptInstance" in their name act on the linked
// points as well, the ExceptInstance forms on this point alone.
//
// Point types: 0 a point at the end of a line; otherwise the kind of the line whose control
// point it is (1 quadratic, 2 spline, 3 cubic Bezier handle, 4 arc).

#include "annotation/Measure2D.h"
#include "mathsim/mat3.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scene/Element.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"

#include <cstdio>
#include <utility>
#include <vector>

class QPainter;
class QXmlStreamWriter;
class TSVariantMap;
struct mat3;

namespace Tessaline {

class DisplayStatePointLine;
class Pattern;
class Shape2D;

class Point : public Symmetry, public Instance, public Element {
  public:
    Point();
    Point(const vec2& position, const bool& selected);
    Point(const vec2& position, const bool& selected, const int& type);
    Point(const vec2& position, const bool& selected, const int& type, bool handleShared);
    Point(const vec2& position, const bool& selected, const std::vector<vec2>& grading);
    Point(const vec2& position, const bool& selected, const int& type,
          const std::vector<vec2>& grading);
    Point(const vec2& position, const bool& selected, const int& type, bool handleShared,
          const std::vector<vec2>& grading);
    Point(const Point& other);
    Point(const Point& other, int type);
    // Copies the element part, type, position, grading list, index, spare value, connected
    // edges and both handle flags.
    Point& operator=(const Point& other);
    ~Point() override;

    // Unselected, type 0, empty grading list, no handle flags.
    void Initialize();

    // The chalk point of a pattern answers its pattern; a plain point has none.
    virtual Pattern* GetPattern();

    // ---- hooks of points anchored on a pattern's mesh (a plain point does nothing) ----
    virtual void UpdateBarycentricCoord(mat3& toMesh);
    virtual void UpdateLocalPosition(const mat3& toLocal);
    // A plain point is never drawn on the cloth.
    bool IsVisible() const override;
    virtual vec2 GetWorldPosition2D() const;
    virtual vec3 GetWorldPosition3D() const;
    virtual void Render2D() const {}
    virtual void Render3D() const {}
    void GetSelectedElementList(std::vector<SelectedElement>& out) override;

    const vec2& GetPosition() const { return m_Position; }
    // Moves the point and its instances (and its twin when withSymmetry); the grading
    // positions move along, so the size offsets stay.
    void SetPosition(const vec2& position, const bool& withSymmetry);
    // Takes the position and the whole grading list of source, on the linked points too.
    void SetPosition(const Point* source, const bool& withSymmetry);
    void Translate(const vec2& offset, bool withSymmetry);
    void SetPositionExceptInstance(const vec2& position, const bool& unused);
    void SetPositionExceptInstance(const Point* source, const bool& unused);
    void TranslateExceptInstance(const vec2& offset, bool unused);

    int GetPointType() const { return m_PointType; }
    void SetPointType(int type) { m_PointType = type; }
    int GetIndex() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }

    // Handle flags, set on the instances and the twin as well.
    void SetHandleConnection(bool shared);
    void SetHandleConnectionExceptInstane(bool shared) { m_bHandleShared = shared; }
    void setHandleBinded(bool bound);
    void setHandleBindedExceptInstance(bool bound) { m_bHandleBinded = bound; }
    bool IsHandleShared() const { return m_bHandleShared; }
    bool getHandleBinded() const { return m_bHandleBinded; }

    // Grading list: one position per grading size.
    const std::vector<vec2>& GetGradingPositionList() const { return m_GradingPositions; }
    // Two or more entries.
    bool HasGradingInfo() const { return m_GradingPositions.size() >= 2; }
    bool IsValidSize(unsigned size) const { return size < m_GradingPositions.size(); }
    // Makes a size current: its entry, the last entry when it has none; an empty list
    // leaves the position.
    void ChangedSize(unsigned size);
    // With grading info entry size (the last entry when out of range); else the position.
    vec2 GetSizeSpecificPosition(unsigned size) const;
    void AddGradingSize() { m_GradingPositions.push_back(m_Position); }
    // Inserts the position before entry index; appends when the list is empty or index is
    // beyond its end.
    void InsertGradingSize(int index);
    // Erases entry index when it exists.
    void DeleteGradingSize(int index);
    // Empties the list and appends count copies of the position.
    void ResetGradingRule(unsigned count);
    bool GetGradingPosition(int size, vec2& out) const;
    void SetGradingPosition(const std::vector<vec2>& grading) { m_GradingPositions = grading; }
    void SetGradingPositionExceptInstance(int size, const vec2& position);
    // Entry size = position, on the instances and the twin as well.
    void SetGradingPosition(int size, const vec2& position);
    // Entry index = entry from + offset, when both exist.
    void SetGradingPosition(int index, int from, const vec2& offset);
    // For each (j, d): d taken through m as a direction (times scale) sets entry j to
    // entry size plus it (relative) or adds it to entry j; pairs naming size or a missing
    // entry are skipped. The point and its linked points.
    void SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas, bool unused,
                            mat3& m, bool relative);
    void SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas, float scale,
                            bool unused, mat3& m, bool relative);
    void SetGradingPositionExceptInstance(int size, std::vector<std::pair<unsigned, vec2>>& deltas,
                                          mat3& m, bool relative);
    void SetGradingPositionExceptInstance(int size, std::vector<std::pair<unsigned, vec2>>& deltas,
                                          float scale, mat3& m, bool relative);
    // count entries of (0, 0), entry index = value when index < count.
    void ResizeGradingPosition(unsigned count, unsigned index, const vec2& value);
    // The mirror image of m * entry size about the ray through origin along direction;
    // (0, 0) without that entry.
    vec2 GetFlipGradingPosition(const vec2& origin, const vec2& direction, int size,
                                const mat3& m) const;
    // The position and every grading position through m.
    void MultMatrix(mat3& m);

    // ---- drawing (one OpenGL point at the position) ----
    void Render(const vec3& colour) const { Render(colour, 6.0f); }
    void Render(const vec3& colour, float size) const;
    // A ring: size + border in the outer colour, then size in the inner colour.
    static void Render(const vec2& position, const vec3& inner, const vec3& outer, float size,
                       float border);
    // Size and colour from the display state by the point's lock and selection state.
    void Render(const DisplayStatePointLine& state);
    // A free curve point: a ring of size 5 and border 1 in the theme's colours.
    void RenderFreeCurvePoint();
    // A round dot of width 6 (colour components 0 to 255), hollow unless selected.
    void RenderQT(QPainter* painter, const vec3& colour);

    // ---- 2D measure guides of the point, within shape ----
    Measure2D& GetMeasure2D() { return m_Measure; }
    void Update2DMeasure(Shape2D* shape);
    void Render2DMeasureGuide() const { m_Measure.Render(); }
    void GetMeasureTextAndLines(std::vector<std::pair<QString, vec2>>& texts,
                                std::vector<std::vector<vec2>>& lines) const;

    // ---- persistence ----
    // "v2Position", "arrSizeSpecificPosition", "measure2D", "bHandleShared". The point type, the
    // index and the bound flag are restored by the line records.
    void Save(TSVariantMap& map) override;
    // Missing keys leave the defaults; a grading list of one entry (or none) becomes the
    // position.
    virtual void Load(const TSVariantMap& map, unsigned int version, Pattern* pattern);
    // Takes "v2Position" when the map holds it; nothing else changes.
    void ReplacePB(const TSVariantMap& map);
    // The legacy record: the position, a 32-bit count and count grading positions, raw.
    // False when the stream took less than the whole record.
    virtual bool Save(FILE* file);
    // Reads the legacy record of the file version (the position as text before version 50,
    // the grading list from version 91). False, with the point left at its defaults plus
    // what was read whole, when the record is short or its count is negative.
    virtual bool Load(FILE* file, unsigned int version, Pattern* pattern);
    // The PACX "Point" element ("X", "Y") with one "GradingPoint" child per size
    // ("GradingSizeIndex", "X", "Y"); with applyTransform the positions are written under
    // transform.
    void SavePacx(QXmlStreamWriter& writer, const mat3& transform, bool applyTransform) const;

    // Gives c, a point added on the line from a to b, grading positions that keep its place
    // between a's and b's: in every size c moves by the offsets of a and b weighted by its
    // parameter on a-b. Nothing when a or b is missing, neither has grading info, or c
    // already has as many entries as a or as b.
    static void UpdateGradingPosition(const Point* a, const Point* b, Point* c);

  private:
    void InitializeWith(const vec2& position, const bool& selected);
    void FinishConstruction();

    vec2 m_Position;
    bool m_bHandleShared = false;
    bool m_bHandleBinded = false;
    std::vector<vec2> m_GradingPositions;
    int m_PointType = 0;
    int m_Index = 0;
    unsigned int m_Spare = 0;
    std::vector<unsigned int> m_ConnectedEdges;
    Measure2D m_Measure;
};

} // namespace Tessaline

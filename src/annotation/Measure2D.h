#pragma once
// The 2D measure guides of a thing on a pattern (a shape, a line, a point or a button
// sewing area): dotted lines from the thing straight up, left, down or right to the outline
// of the pattern that holds it, each labelled with its length. The centre measure starts
// at the thing's reference position, the out measure at a closed shape's own outline.
//
// Show flags 0 to 3 are the centre measures up, left, down, right, 4 to 7 the out
// measures. The lines are world positions in pairs (from, to), one pair per computed
// direction in direction order; they are recomputed by the updates and never stored.

#include "mathsim/vec2.h"

#include <QtCore/QString>

#include <utility>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class Line;
class Shape2D;

class Measure2D {
  public:
    Measure2D() { Initialize(); }
    Measure2D(const Measure2D& other) = default;
    Measure2D& operator=(const Measure2D& other) = default;
    virtual ~Measure2D() = default;

    void Initialize() { Clear(); }
    // Empties both line lists and turns every flag off.
    void Clear();

    // Flags 0 to 7; other indices read false and are ignored.
    bool GetShowMeasure(const int& index) const;
    void SetShowMeasure(const int& index, bool show);
    // Out flags 0 to 3 (flags 4 to 7).
    bool GetShowOutMeasure(const int& direction) const;
    void SetShowOutMeasure(const int& direction, bool show);

    // allDirections computes every direction whatever the flags say.
    void UpdateMeasureToShape(Shape2D* shape, bool allDirections);
    void ComputeMeasureToShape(Shape2D* shape, const vec2& origin, bool allDirections);
    void UpdateMeasureToLine(Shape2D* shape, Line* line, bool allDirections);
    void UpdateMeasureToPosition(Shape2D* shape, const vec2& position, bool allDirections);
    // The crossing of the ray from origin through through with the shape's outline (world);
    // on a curve its nearest crossing, over the lines the last line crossed. hit is left
    // as it is when nothing is crossed.
    bool ComputeInstersectionToMeasureLine(Shape2D* shape, const vec2& origin, const vec2& through,
                                           vec2& hit) const;

    // The length of direction k's line (its out line with out); 0 unless all four
    // directions were computed.
    float GetMeasureLenth(const int& direction, bool out) const;
    // The first point of centre pair k moved along direction k so that the line would be
    // length long.
    vec2 GetCenterPosToLength(float length, const int& direction, bool out) const;

    void Render() const;
    // Appends the labels (display unit, no unit name) with their positions.
    void GetMeasureTextStrAndPos(std::vector<std::pair<QString, vec2>>& out) const;
    // Appends the drawn lines as two-point polylines.
    void GetMeasureLineList(std::vector<std::vector<vec2>>& out) const;

    const std::vector<vec2>& GetCenterLines() const { return m_CenterLines; }
    const std::vector<vec2>& GetOutLines() const { return m_OutLines; }

    void Save(TSVariantMap& map) const;
    // A missing key leaves its flag.
    void Load(const TSVariantMap& map);

  private:
    static constexpr int kDirections = 4;
    bool ShowsCentre(int k, bool all) const { return all || m_Show[k]; }
    bool ShowsOut(int k, bool all) const { return all || m_Show[kDirections + k]; }
    // The ray from origin in direction k against the parent pattern's outline.
    bool CrossParent(Shape2D* shape, const vec2& origin, int k, vec2& hit) const;
    // The offered point of the shape's lines nearest to the parent's outline along k.
    void AppendNearestToParent(Shape2D* shape, const std::vector<vec2>& offered, const vec2& start,
                               int k);
    // The out pairs that Render draws: those of a direction whose out flag is set and
    // whose centre flag is off.
    std::vector<std::pair<vec2, vec2>> GetDrawnOutPairs() const;

    std::vector<vec2> m_CenterLines;
    std::vector<vec2> m_OutLines;
    bool m_Show[8];
};

} // namespace Tessaline

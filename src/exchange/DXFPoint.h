#pragma once
// One vertex of an imported DXF polyline: its position, its point type (0 a corner, 2 a
// point on a curve), whether it carries a notch or is a turn point, and its absolute
// position in each graded size.

#include "mathsim/vec2.h"

#include <vector>

namespace Tessaline {

class DXFPoint {
  public:
    DXFPoint() = default;
    DXFPoint(const vec2& position, int type, bool notch);
    DXFPoint(const vec2& position, int type, bool notch, const std::vector<vec2>& grading);
    DXFPoint(const DXFPoint& other) = default;
    DXFPoint& operator=(const DXFPoint& other) = default;
    virtual ~DXFPoint();

    const vec2& GetPosition() const { return m_position; }
    int GetPointType() const { return m_pointType; }
    void SetPointType(int type) { m_pointType = type; }
    bool IsNotchPoint() const { return m_bNotch; }
    bool IsTurnPoint() const { return m_bTurnPoint; }
    void SetTurnPoint(bool turn) { m_bTurnPoint = turn; }
    std::vector<vec2> GradingPositionList() const { return m_gradingPositions; }

    // Only a curve point without a notch and without graded positions may be dropped by
    // the clean-up of imported outlines.
    bool IsDeletable() const;

  private:
    vec2 m_position;
    bool m_bTurnPoint = false;
    bool m_bNotch = false;
    int m_pointType = 0;
    std::vector<vec2> m_gradingPositions;
};

} // namespace Tessaline

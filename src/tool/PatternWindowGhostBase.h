#pragma once
// The shape a pattern-window tool is drawing before it exists: the points placed so far
// (ghost points, world millimetres, in drawing order), the point kind of each (0 an
// ordinary point, 2 a spline point, 3 a curve handle), the pointer's current position
// and whether the numeric-entry dialog of the shape is open.

#include "mathsim/vec2.h"

#include <cstddef>
#include <vector>

namespace Tessaline {

class PatternWindowGhostBase {
  public:
    PatternWindowGhostBase() = default;
    virtual ~PatternWindowGhostBase();

    std::vector<vec2>& GetGhostPoints() { return m_GhostPoints; }
    const std::vector<vec2>& GetGhostPoints() const { return m_GhostPoints; }
    void SetGhostPoints(const std::vector<vec2>& points) { m_GhostPoints = points; }
    void AddGhostPoint(const vec2& point) { m_GhostPoints.push_back(point); }
    // Replaces one point; an index past the end is an internal error.
    void SetGhostPoint(std::size_t index, const vec2& point);

    std::vector<int>& GetGhostTypes() { return m_GhostTypes; }
    const std::vector<int>& GetGhostTypes() const { return m_GhostTypes; }
    void SetGhostTypes(const std::vector<int>& types) { m_GhostTypes = types; }
    void AddGhostTypes(int type) { m_GhostTypes.push_back(type); }
    // Replaces one kind; an index past the end is an internal error.
    void SetGhostTypes(std::size_t index, int type);

    // Empties both lists; the moving point and the dialog flag stay.
    void Reset();

    bool IsCreateDialogOpened() const { return m_bCreateDialogOpened; }
    void SetIsCreateDialogOpened(bool opened) { m_bCreateDialogOpened = opened; }

    // The pointer's position in pattern space, as last set by whoever handles it.
    void SetCurrentMovingPoint(const vec2& point) { m_CurrentMovingPoint = point; }
    vec2 GetCurrentMovingPoint() const { return m_CurrentMovingPoint; }

  private:
    std::vector<vec2> m_GhostPoints;
    std::vector<int> m_GhostTypes;
    bool m_bCreateDialogOpened = false;
    vec2 m_CurrentMovingPoint{0.0f, 0.0f};
};

} // namespace Tessaline

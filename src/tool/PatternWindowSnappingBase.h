#pragma once
// Moves a pattern-window pointer position onto the 2D grid. The grid's size and switches
// are class-wide: one grid size, one grid-snapping switch, one grid-display switch and one
// smart-guide switch for the whole program. The grid size is decided once, by the first
// snapping tool made: 25.4 mm when the display unit is the inch, else 10 mm.
//
// A tool chooses which snaps it applies with its snapping flags (bit 1 grid, bit 2 smart
// guide).

#include "mathsim/vec2.h"

namespace Tessaline {

class PatternWindowSnappingBase {
  public:
    static constexpr unsigned int kSnapToGrid = 1;
    static constexpr unsigned int kSnapToSmartGuide = 2;

    // No snapping flag set; decides the grid size at the first construction.
    PatternWindowSnappingBase();
    virtual ~PatternWindowSnappingBase();

    void EnableSnapping(unsigned int bits) { m_SnappingFlags |= bits; }
    void DisableSnapping(unsigned int bits) { m_SnappingFlags &= ~bits; }
    bool IsSnappingEnabled(unsigned int bits) const { return (m_SnappingFlags & bits) != 0; }

    // The position on the grid when grid snapping is on and this tool snaps to it; the
    // position itself otherwise.
    vec2 CalculateSnappingPoint(const vec2& position) const;
    // Each coordinate rounded to the nearest multiple of the grid size, halves away from
    // zero.
    vec2 ConvertToClosestGridPoint(const vec2& position) const;

    // Sets the grid size once, from the registry's display unit.
    static void InitializeGridSize();
    static bool IsGridActivated() { return m_IsGridActivated; }
    static void SetGridActivate(bool on) { m_IsGridActivated = on; }
    static bool IsShowGrid() { return m_IsShowGrid; }
    static void SetShowGrid(bool show) { m_IsShowGrid = show; }
    static float GetGridSize() { return m_GridSize; }
    static void SetGridSize(float size) { m_GridSize = size; }
    // The smart-guide switch as the user set it.
    static bool IsSmartGuideRealActivated() { return m_IsSmartGuideActivated; }
    static void SetSmartGuideActivate(bool on) { m_IsSmartGuideActivated = on; }
    // The effective switch: off while Shift or Control is held in the registry's key mask.
    static bool IsSmartGuideActivated();

  private:
    unsigned int m_SnappingFlags = 0;

    static float m_GridSize;
    static bool m_SetGridSizeFir;
    static bool m_IsGridActivated;
    static bool m_IsShowGrid;
    static bool m_IsSmartGuideActivated;
};

} // namespace Tessaline

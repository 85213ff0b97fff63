#pragma once
// The rulers of the pattern window along the top and left edges of the view, with their
// switches (rulers shown, guide lines shown, guide lines locked) and the pick state of a
// gesture on them (which ruler band, and whether a guide line, is picked).

namespace Tessaline {

class Ruler2D {
  public:
    // Rulers and guide lines hidden and unlocked; nothing picked.
    Ruler2D() = default;

    void SetShowRuler(bool show) { m_bShowRuler = show; }
    bool IsShowRuler() const { return m_bShowRuler; }
    void SetShowRulerLine(bool show) { m_bShowRulerLine = show; }
    bool IsShowRulerLine() const { return m_bShowRulerLine; }
    void SetLockRulerLine(bool locked) { m_bLockRulerLine = locked; }
    bool IsLockRulerLine() const { return m_bLockRulerLine; }

    bool IsPickedTopRulerGuide() const { return m_bPickedTop; }
    bool IsPickedLeftRulerGuide() const { return m_bPickedLeft; }
    bool IsPickedCornerRulerGuide() const { return m_bPickedCorner; }
    bool IsPickedRulerLine() const { return m_bPickedLine; }

    // Clears the pick state of a gesture on the rulers; the switches stay.
    void Clear();

  private:
    bool m_bShowRuler = false;
    bool m_bShowRulerLine = false;
    bool m_bLockRulerLine = false;
    bool m_bPickedTop = false;
    bool m_bPickedLeft = false;
    bool m_bPickedCorner = false;
    bool m_bPickedLine = false;
};

} // namespace Tessaline

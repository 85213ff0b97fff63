#pragma once
// A parametric line that carries a thick-line kind (hem, stitch, seam line, puckering,
// seam allowance, ...) and is linked to its copies in linked shapes (Instance).
//
// This holds what the sewing-line groups need of a thick line: its kind with the name and
// element type the kind gives, and its puckering style. Its regions, styles and records
// belong to the thick-line model and are not here yet.

#include "scene/Instance.h"
#include "sewingstyle/ParametricLine.h"

namespace Tessaline {

class PuckeringProperty;

class ThickParametricLine : public ParametricLine, public Instance {
  public:
    enum ThickLineType : int {
        THICK_LINE_NONE = 0,
        THICK_LINE_HEM = 1,
        THICK_LINE_STITCH = 3,
        THICK_LINE_SEAM_LINE = 4,
        THICK_LINE_SEAMLINE_STITCH = 5,
        THICK_LINE_STITCH_PREVIEW = 6,
        THICK_LINE_OUTERLINE_PUCKERING = 7,
        THICK_LINE_SEAMLINE_PUCKERING = 8,
        THICK_LINE_SEAMLINE_TOPSTITCH_PUCKERING = 9,
        THICK_LINE_PUCKERING_PREVIEW = 10,
        THICK_LINE_PICKED_STITCH_PREVIEW = 11,
        THICK_LINE_PICKED_PUCKERING_PREVIEW = 12,
        THICK_LINE_OUTER_SEAM_ALLOWANCE = 13,
        THICK_LINE_INSTRUCTION_LINE = 14,
        THICK_LINE_TEMP = 15,
    };

    // Kind 0, element type ElementType::StitchLine, no puckering style.
    ThickParametricLine();
    ~ThickParametricLine() override;

    using ParametricLine::Create;
    void Create(Shape2D* shape, Line* startLine, Line* endLine, float startRatio, float endRatio,
                bool direction) override;

    int GetThickLineType() const { return m_ThickLineType; }
    // Stores the kind, then names the line and sets its element type after it.
    void SetThickLineType(int type);
    void CreateName();
    void UpdateElementType();

    // The puckering style of the line (not owned), or null.
    PuckeringProperty* GetPuckeringProperty() const { return m_pPuckeringProperty; }
    void SetPuckeringProperty(PuckeringProperty* property) { m_pPuckeringProperty = property; }

    // ---- region flags (added by tregion) ----
    // Whether the regions are extended past the start / end to the outline.
    void SetExtendStart(bool extend) { m_bExtendStart = extend; }
    bool GetExtendStart() const { return m_bExtendStart; }
    void SetExtendEnd(bool extend) { m_bExtendEnd = extend; }
    bool GetExtendEnd() const { return m_bExtendEnd; }
    // Flips the side of the regions.
    void SetSign(bool flip) { m_bFlip = flip; }
    bool GetSign() const { return m_bFlip; }
    void SetCurved(bool curved) { m_bCurved = curved; }
    bool GetCurved() const { return m_bCurved; }
    void SetCurveRadius(float radius) { m_fCurveRadius = radius; }
    float GetCurveRadius() const { return m_fCurveRadius; }
    void SetRightAngled(bool rightAngled) { m_bRightAngled = rightAngled; }
    bool GetRightAngled() const { return m_bRightAngled; }
    // On an inner shape, regions on both sides of the line.
    void SetBothSideOnInnserShape(bool both) { m_bBothSideOnInnserShape = both; }
    bool GetBothSideOnInnserShape() const { return m_bBothSideOnInnserShape; }
    bool GetSewingDirection() const { return m_bSewingDirection; }
    void ReverseDirection() { m_bSewingDirection = !m_bSewingDirection; }
    // False without a shape or on a pattern; true on an inner shape that is not a hole.
    bool IsInnerShapeTLine() const;

  private:
    int m_ThickLineType = THICK_LINE_NONE;
    PuckeringProperty* m_pPuckeringProperty = nullptr;

    // ---- region flags (added by tregion) ----
    bool m_bExtendStart = true;
    bool m_bExtendEnd = true;
    bool m_bFlip = false;
    bool m_bBothSideOnInnserShape = false;
    bool m_bSewingDirection = false;
    bool m_bCurved = false;
    float m_fCurveRadius = 5.0f;
    bool m_bRightAngled = false;
};

} // namespace Tessaline

#pragma once
// A parametric line that carries a thick-line kind (hem, stitch, seam line, puckering,
// seam allowance, ...) and is linked to its copies in linked shapes (Instance).
//
// This holds what the sewing-line groups need of a thick line: its kind with the name and
// element type the kind gives, and its puckering style. Its regions, styles and records
// belong to the thick-line model and are not here yet.

#include "scene/Instance.h"
#include "sewingstyle/OuterSeamAllowanceType.h"
#include "sewingstyle/ParametricLine.h"

#include <vector>

class QPixmap;

namespace Tessaline {

class Line;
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

    // ---- outer seam allowance (added by tsa) ----
    // In ThickParametricLineOuterSeamAllowance.cpp. An allowance line lies on exactly one
    // outline line; the allowance lines of neighbouring outline lines are its previous and
    // next lines, and the two sides of a corner always hold the same kind.

    // The valid allowance line on the outline line before the start line (after the end
    // line), provided this line's own line carries a valid allowance; null without a shape.
    ThickParametricLine* GetPrevOuterSeamAllowanceLine();
    ThickParametricLine* GetNextOuterSeamAllowanceLine();
    virtual bool HasPrevOuterSeamAllowanceLine();
    virtual bool HasNextOuterSeamAllowanceLine();
    // The neighbour when the corner kind joins the strips (3 to 7), else null.
    ThickParametricLine* GetLinkPrevOuterSeamAllowanceLine();
    ThickParametricLine* GetLinkNextOuterSeamAllowanceLine();

    TS_OuterSeamAllowanceType GetRealStartOuterSeamAllowanceType() const
    {
        return m_RealStartOuterSeamAllowanceType;
    }
    TS_OuterSeamAllowanceType GetRealEndOuterSeamAllowanceType() const
    {
        return m_RealEndOuterSeamAllowanceType;
    }
    void SetRealStartOuterSeamAllowanceType(TS_OuterSeamAllowanceType kind)
    {
        m_RealStartOuterSeamAllowanceType = kind;
    }
    void SetRealEndOuterSeamAllowanceType(TS_OuterSeamAllowanceType kind)
    {
        m_RealEndOuterSeamAllowanceType = kind;
    }
    // The end kind of an unlinked end; 9 at a linked end.
    virtual int GetStartOuterSeamAllowanceType();
    virtual int GetEndOuterSeamAllowanceType();
    // Stores an end kind (0 to 2) at an unlinked end; anything else is ignored.
    virtual void SetStartOuterSeamAllowanceType(int kind);
    virtual void SetEndOuterSeamAllowanceType(int kind);
    // Writes corner index 0 to 5 on both sides of the selected linked corners: selection 1
    // the start, 2 the end, 3 both.
    virtual void SetOuterSeamAllowanceCornerType(int corner, const int& selection);
    // The corner index of the linked corner the line's selection points at, else 9.
    virtual int GetOuterSeamAllowanceCornerType();
    // Stores a kind that fits the end (end kind when unlinked, corner kind when linked) on
    // both sides; any other kind writes 9 on both. Returns the neighbour, or null.
    ThickParametricLine* SetStartOuterSeamAllowanceTypeToLinked(TS_OuterSeamAllowanceType kind);
    ThickParametricLine* SetEndOuterSeamAllowanceTypeeToLinked(TS_OuterSeamAllowanceType kind);
    // Both real kinds from source; 9 with a null source.
    void CopyRealOuterSeamAllowanceType(const ThickParametricLine* source);
    // The kinds of a new allowance line: flags off, end kind 0 at both ends.
    void SetRealOuterSeamAllowanceType();
    // Start and end line are the same outline line of the line's shape.
    bool IsValidOuterSeamAllowance() const;
    // The outline lines the line covers, in walking order, end line included; a looping
    // line covers the whole outline. Empty when an end line is not in the shape.
    void GetCoveredOutlineLines(std::vector<Line*>& out) const;
    // The end-kind and corner icons, 40 by 40; null for 9.
    QPixmap GetThumbnailStart();
    QPixmap GetThumbnailEnd();
    QPixmap GetCornerThumbnail();

    // The strip's end flags (the allowance line clears them).
    bool GetExtendStart() const { return m_bExtendStart; }
    bool GetExtendEnd() const { return m_bExtendEnd; }
    bool GetRightAngled() const { return m_bRightAngled; }
    virtual void SetExtendStart(bool extend) { m_bExtendStart = extend; }
    virtual void SetExtendEnd(bool extend) { m_bExtendEnd = extend; }
    virtual void SetRightAngled(bool rightAngled) { m_bRightAngled = rightAngled; }

  private:
    int m_ThickLineType = THICK_LINE_NONE;
    PuckeringProperty* m_pPuckeringProperty = nullptr;

    // ---- outer seam allowance (added by tsa) ----
    TS_OuterSeamAllowanceType m_RealStartOuterSeamAllowanceType = TS_OSA_NOT_APPLICABLE;
    TS_OuterSeamAllowanceType m_RealEndOuterSeamAllowanceType = TS_OSA_NOT_APPLICABLE;
    bool m_bExtendStart = false;
    bool m_bExtendEnd = false;
    bool m_bRightAngled = false;
};

} // namespace Tessaline

#pragma once
// A parametric line that carries a thick-line kind (hem, stitch, seam line, puckering,
// seam allowance, ...) and is linked to its copies in linked shapes (Instance).
//
// This holds what the sewing-line groups need of a thick line: its kind with the name and
// element type the kind gives, and its puckering style. Its regions, styles and records
// belong to the thick-line model and are not here yet.
//
// Sources: ThickParametricLine.cpp (kind and naming), ThickParametricLineRender.cpp
// (drawing in the 2D window).

#include "scene/Instance.h"
#include "sewingstyle/ParametricLine.h"
#include "sewingstyle/SelectedType.h"

namespace Tessaline {

class Camera;
class PuckeringProperty;
class TopStitchStyleProperty;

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

    // ---- drawing in the 2D window (added by tdraw) ----
    // The line's regions, then (with drawLine, while shown) its stretch and end points in
    // the theme's look for its kind and the selection; nothing for a line without a shape
    // or hidden from the list widget. The last two flags go to ParametricLine::Render.
    void RenderLine(bool drawRegions, bool drawLine, SelectedType selected, bool drawStart,
                    bool drawEnd);
    void RenderLine(bool drawRegions, bool drawLine, SelectedType selected);
    // With the line's own selection state.
    void RenderLine(bool drawRegions, bool drawLine);
    // The length in the display unit, black, beside the middle of the line.
    void RenderLineLength(Camera* camera);

    // The state the drawing reads.
    TopStitchStyleProperty* GetTopStitchStyleProperty() const { return m_pTopStitchStyleProperty; }
    void SetTopStitchStyleProperty(TopStitchStyleProperty* style)
    {
        m_pTopStitchStyleProperty = style;
    }
    void SetActivate(bool active) { m_bActivate = active; }
    bool IsActivate() const { return m_bActivate; }
    void Show() { m_bShow = true; }
    void Hide() { m_bShow = false; }
    bool IsShow() const { return m_bShow; }
    bool GetOverlapped() const { return m_bOverlapped; }
    void SetOverlapped() { m_bOverlapped = true; }
    void UnsetOverlapped() { m_bOverlapped = false; }
    void SetOverlappedStackNumber(int number) { m_OverlappedStackNumber = number; }

  private:
    int m_ThickLineType = THICK_LINE_NONE;
    PuckeringProperty* m_pPuckeringProperty = nullptr;

    // ---- drawing state (added by tdraw) ----
    TopStitchStyleProperty* m_pTopStitchStyleProperty = nullptr;
    bool m_bActivate = true;
    bool m_bShow = true;
    bool m_bOverlapped = false;
    int m_OverlappedStackNumber = 1;
};

} // namespace Tessaline

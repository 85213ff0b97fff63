#pragma once
// A notch: a small mark on a pattern line at a ratio (alpha) of its length, used to match
// seams. It follows its line's symmetry and instance links like the line's points.
//
// This holds what the lines read and write of a notch: its line, its alpha and its links.
// Its drawing, export record and seam-allowance placement belong to the annotation code.

#include "mathsim/vec2.h"
#include "scene/Element.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"

class QXmlStreamWriter;

namespace Tessaline {

class CombinationGID;
class Line;
class ThickParametricLine;

class Notch : public Symmetry, public Instance, public Element {
  public:
    Notch(Line* line, float alpha);
    // A notch loaded from its record ("qsName", "fAlpha").
    Notch(Line* line, const TSVariantMap& map);
    // A copy of source placed on line.
    Notch(Line* line, const Notch& source);
    ~Notch() override;

    void Save(TSVariantMap& map) override;
    // The PACX "Notch" element: "RefPatternGID" and "RefLineGID" of the line's identity,
    // "GID" (the notch's pattern GID), "X", "Y" (the given window position) and "Alpha".
    void SavePacx(QXmlStreamWriter& writer, const CombinationGID& lineGID,
                  const vec2& worldPosition) const;

    // 0 at the line's start, 1 at its end.
    float GetAlpha() const { return m_fAlpha; }
    // A NaN becomes 0.
    void SetAlpha(float alpha);
    Line* GetNotchLine() const { return m_pLine; }
    void SetNotchLine(Line* line) { m_pLine = line; }
    // The position on the line at the alpha; the zero vector without a line.
    vec2 GetPosition() const;

  private:
    Line* m_pLine;
    float m_fAlpha;

  public:
    // The notch's copy on the outer seam allowance (shape-local position), placed by the
    // allowance line that covers the notch's line.
    void UpdateOutterSeamAllowanceNotchPosition(ThickParametricLine* allowance);
    void ClearOutterSeamAllowanceNotchPosition();
    bool HasOutterSeamAllowanceNotch() const { return m_bHasOutterSeamAllowanceNotch; }
    const vec2& GetOutterSeamAllowanceNotchPosition() const
    {
        return m_OutterSeamAllowanceNotchPosition;
    }

  private:
    bool m_bHasOutterSeamAllowanceNotch = false;
    vec2 m_OutterSeamAllowanceNotchPosition;
};

} // namespace Tessaline

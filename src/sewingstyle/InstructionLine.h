#pragma once
// A pattern symbol: the instruction mark a pattern maker draws along a stretch of a
// shape's lines (place-on-fold brackets, direction and stretch arrows, shrink, gathering
// and cut-line marks). It is a thick line of kind 14 with a symbol kind and a size in
// percent; region 0 of the line is a plain strip along the stretch, region 1 the symbol.

#include "sewingstyle/ThickParametricLine.h"

#include <QtCore/QList>

class QIcon;
class QStringList;
class TSVariantMap;

namespace Tessaline {

class Shape2D;

enum InstructionLineType : int32_t {
    INSTRUCTION_LINE_PLACE_ON_FOLD_ONE = 0,
    INSTRUCTION_LINE_PLACE_ON_FOLD_TWO = 1,
    INSTRUCTION_LINE_DIRECTIONAL_START = 2,
    INSTRUCTION_LINE_DIRECTIONAL_END = 3,
    INSTRUCTION_LINE_STRETCH_OUT = 4,
    INSTRUCTION_LINE_SHRINK = 5,
    INSTRUCTION_LINE_GATHER = 6,
    INSTRUCTION_LINE_CUT_LINE = 7,
};

class InstructionLine : public ThickParametricLine {
  public:
    InstructionLine();
    // A copy of source on target, a shape with the same line numbering (the copy of a
    // pattern): the same line indices, ratios and direction, and the same kind. Left
    // unplaced when source lies on no shape or target lacks the lines.
    InstructionLine(InstructionLine* source, Shape2D* target);
    // A copy of source on its own shape (unplaced when source has none).
    explicit InstructionLine(InstructionLine* source);
    // A symbol of the default kind and size on the stretch of a loaded thick line.
    explicit InstructionLine(ThickParametricLine* source);
    ~InstructionLine() override;

    // Thick-line kind 14, element type 75, named after its identifier; kind 0, size 100.
    void Initialize();
    void Clear() {}
    // "PatternSymbol%1" with the element identifier.
    void CreateName();
    void UpdateElementType();

    InstructionLineType GetInstructionLineType() const { return m_InstructionLineType; }
    void SetInstructionLineType(InstructionLineType type) { m_InstructionLineType = type; }
    void SetInstructionLineType(int type) { m_InstructionLineType = InstructionLineType(type); }
    // Stores value as the kind when it is a known kind (0 to 7), else kind 0.
    void GetInstructionLineType(int value);
    float GetInstructionLineScale() const { return m_fInstructionLineScale; }
    void SetInstructionLineScale(float percent) { m_fInstructionLineScale = percent; }

    // Region 0 gets kind 3 (the plain strip, left empty for kinds 0, 6 and 7) and region
    // 1 kind 6 (the symbol); both are rebuilt. Nothing unless the line has two regions.
    void UpdateInstructionLineAndRegion();

    // ---- drawing in the 2D window ----
    using ThickParametricLine::RenderLine;
    // With the line's own selection state, not as a ghost.
    void RenderLine(bool drawLine);
    // The look of a symbol under the mouse.
    void RenderGhostLine();
    // The regions, then (with drawLine) the stretch, in the theme's symbol colour and
    // width: the ghost look, the selected look for a whole selected line, else the normal
    // look. flagA and flagB select the stretch's end points. Nothing without a shape.
    void RenderLine(SelectedType selection, bool flagA, bool flagB, bool ghost, bool drawLine);

    // ---- records ----
    using ThickParametricLine::Load;
    using ThickParametricLine::Save;
    // The thick line's record followed by the symbol's own keys.
    void Save(TSVariantMap& map, bool withParametricLine);
    bool Load(const TSVariantMap& map, unsigned version, Shape2D* shape, bool withParametricLine);
    // The symbol's own keys, written after the thick line's record.
    void SaveWithOutThickParametricLine(TSVariantMap& map) const;
    // A missing or wrongly typed key keeps the value held.
    void LoadWithOutThickParametricLine(const TSVariantMap& map);

    // One empty label per icon: the panel shows the icons alone.
    virtual QStringList GetInstructionLineStringList() const;
    // The icons of the eight kinds, in kind order.
    virtual QList<QIcon> GetInstructionLineIconList() const;

  private:
    // Puts the line on shape over the given lines with source's ratios and direction, and
    // renames it and gives it its two regions; nothing when a line is missing.
    void PlaceLike(const ParametricLine& source, Shape2D* shape, Line* startLine, Line* endLine);

    InstructionLineType m_InstructionLineType = INSTRUCTION_LINE_PLACE_ON_FOLD_ONE;
    float m_fInstructionLineScale = 100.0f;
};

} // namespace Tessaline

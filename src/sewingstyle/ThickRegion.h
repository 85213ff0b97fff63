#pragma once
// A strip that shows a thick line's style beside the line: a stitch, a puckering band, a
// normal map, a property band (outer seam allowance, guide) or a pattern symbol.
//
// This holds what the owner line sets and asks of its regions: the kind, the placement,
// the style it was made for, the stitch numbers, the seam-line ratio and the side. The
// strip geometry, the mesh and the drawing are not part of it yet: updating a region
// builds nothing.

#include "scene/Element.h"

namespace Tessaline {

class PuckeringProperty;
class SeamAllowanceProperty;
class SeamlineNormalMapProperty;
class StitchNormalMapProperty;
class StitchProperty;
class ThickParametricLine;

enum ThickRegionType : int {
    THICK_REGION_STITCH = 0,
    THICK_REGION_PUCKERING = 1,
    THICK_REGION_SEAMLINE_NORMAL_MAP = 2,
    THICK_REGION_PROPERTY = 3,
    THICK_REGION_STITCH_NORMAL_MAP = 4,
    THICK_REGION_INSTRUCTION_SYMBOL = 6,
    THICK_REGION_TEMP = 7,
};

enum ThickRegionPositionType : int {
    THICK_REGION_POSITION_CENTER = 0,
    THICK_REGION_POSITION_NORMAL_SIDE = 1,
    THICK_REGION_POSITION_OPPOSITE_SIDE = 2,
    THICK_REGION_POSITION_SEAM_LEFT = 3,
    THICK_REGION_POSITION_SEAM_RIGHT = 4,
    THICK_REGION_POSITION_OPPOSITE_SIDE_FLIPPED = 5,
};

// The width of a property region, in millimetres.
class ThickRegionProperty {
  public:
    explicit ThickRegionProperty(float height) : m_fHeight(height) {}
    float GetHeight() const { return m_fHeight; }
    void SetHeight(float height) { m_fHeight = height; }

  private:
    float m_fHeight;
};

class ThickRegion : public Element {
  public:
    ThickRegion();
    ThickRegion(ThickParametricLine* line, SeamAllowanceProperty* style, ThickRegionType type,
                ThickRegionPositionType position, bool update);
    ThickRegion(ThickParametricLine* line, PuckeringProperty* style,
                ThickRegionPositionType position, bool update);
    ThickRegion(ThickParametricLine* line, StitchProperty* style, bool asNormalMap,
                ThickRegionPositionType position, bool validateInShape, bool update);
    // Takes ownership of the property.
    ThickRegion(ThickParametricLine* line, ThickRegionProperty* property,
                const ThickRegionPositionType& position, float offset, bool update);
    ThickRegion(ThickParametricLine* line, StitchNormalMapProperty* style, bool update);
    ThickRegion(ThickParametricLine* line, SeamlineNormalMapProperty* style,
                const ThickRegionPositionType& position, bool update);
    ~ThickRegion() override;
    ThickRegion(const ThickRegion&) = delete;
    ThickRegion& operator=(const ThickRegion&) = delete;

    // Rebuilds the strip from the owner line. The argument is not used.
    void UpdateLineListAndRegion(bool unused);

    ThickRegionType GetThickRegionType() const { return m_ThickRegionType; }
    ThickRegionPositionType GetThickRegionPositionType() const { return m_ThickRegionPositionType; }
    ThickParametricLine* GetThickParametricLine() const { return m_pThickParametricLine; }
    ThickRegionProperty* GetThickRegionProperty() const { return m_pThickRegionProperty; }

    void SetStitchIndex(unsigned index) { m_StitchIndex = index; }
    unsigned GetStitchIndex() const { return m_StitchIndex; }
    void SetStitchTabIndex(unsigned index) { m_StitchTabIndex = index; }
    unsigned GetStitchTabIndex() const { return m_StitchTabIndex; }
    void SetSeamLineRatio(float ratio) { m_fSeamLineRatio = ratio; }
    float GetSeamLineRatio() const { return m_fSeamLineRatio; }
    void SetDebugMode(bool debug) { m_bDebugMode = debug; }
    bool GetDebugMode() const { return m_bDebugMode; }
    void SetSeamAllowanceRegionType(int type) { m_SeamAllowanceRegionType = type; }
    int GetSeamAllowanceRegionType() const { return m_SeamAllowanceRegionType; }
    void SetLeft(bool left) { m_bLeft = left; }
    bool IsLeft() const { return m_bLeft; }

    // A property region on an outer seam allowance line.
    bool IsOutterSeamAllowance() const;
    // The property height of an outer seam allowance region; 0 for any other region.
    float GetOuterSeamAllowanceThickLineOffset() const;

  private:
    void Initialize();

    ThickRegionType m_ThickRegionType = THICK_REGION_STITCH;
    ThickRegionPositionType m_ThickRegionPositionType = THICK_REGION_POSITION_CENTER;
    int m_SeamAllowanceRegionType = 2;
    ThickParametricLine* m_pThickParametricLine = nullptr;
    SeamAllowanceProperty* m_pSeamAllowanceProperty = nullptr;
    PuckeringProperty* m_pPuckeringProperty = nullptr;
    StitchProperty* m_pStitchProperty = nullptr;
    ThickRegionProperty* m_pThickRegionProperty = nullptr;
    StitchNormalMapProperty* m_pStitchNormalMapProperty = nullptr;
    SeamlineNormalMapProperty* m_pSeamlineNormalMapProperty = nullptr;
    unsigned m_StitchIndex = 0;
    bool m_bDebugMode = false;
    float m_fSeamLineRatio = 1.0f;
    bool m_bLeft = true;
    bool m_bValidateInShape = false;
    float m_fOffset = 0.0f;
    unsigned m_StitchTabIndex = 0;
};

} // namespace Tessaline

#pragma once
// A topstitch or a puckering band laid along a sewing: it spans the same fraction range on
// both sides of one sewing group, each side measured by its own length, and materialises as
// one SeamLineStitch on every outline stretch of each side that the range covers (the first
// clipped at the start, the last at the end). The pair keeps the range, the stitch settings
// and the type (5 topstitch, 8 puckering; 6, 10, 11 and 12 while a tool previews it); the
// stitch lines carry the style and build the strips that are drawn and simulated.

#include "sewingstyle/ThickParametricLine.h"

#include <cstdio>
#include <functional>

#include <vector>

class TSVariantMap;

namespace Tessaline {

class PuckeringProperty;
class SeamLinePair;
class SeamLinePairGroup;
class TopStitchStyleProperty;
class Transformer;

class SeamLineStitchPair : public ThickParametricLine {
  public:
    SeamLineStitchPair();
    // A copy of source's settings laid on group (topstitch and puckering sources only); the
    // strips are built when update.
    SeamLineStitchPair(SeamLinePairGroup* group, SeamLineStitchPair* source, bool update);
    ~SeamLineStitchPair() override;
    SeamLineStitchPair(const SeamLineStitchPair&) = delete;
    SeamLineStitchPair& operator=(const SeamLineStitchPair&) = delete;

    // No styles, type 55, no stitches, no group, the range [0, 1], both sides.
    void Initialize();
    // The range, settings and type of source, then the stitches laid anew; null cleans.
    void CopyValues(SeamLineStitchPair* source);
    void Copy(SeamLineStitchPair* source);
    void Clean();
    void CleanStitches();

    // ---- placement ----
    void Set(SeamLinePairGroup* group);
    // Lays the pair on group over [min(a, b), max(a, b)]; ghost keeps it a preview.
    void Set(SeamLinePairGroup* group, float a, float b, bool ghost);
    // Changes the range of the existing stitch lines and refreshes their styles.
    void UpdateRatio(SeamLinePairGroup* group, float a, float b);
    // One stitch line per covered stretch of each side of the group.
    void CreateStitches();
    // Gives the longer side the ratio of the longer to the shorter length.
    void UpdateStitchLineListAndRegion();
    void SwitchSeamLineStitch();
    SeamLinePairGroup* GetGroup() const { return m_pGroup; }
    void SetGroup(SeamLinePairGroup* group) { m_pGroup = group; }
    const std::vector<ThickParametricLine*>& GetStitches(unsigned side) const;

    // ---- styles ----
    void RefreshTopStitchStyleProperty(bool flag);
    void RefreshPuckeringProperty(bool flag);
    TopStitchStyleProperty* GetTopStitchStyleProperty() const;
    PuckeringProperty* GetPuckeringProperty() const;
    void TopStitchStyleValueChanged(TopStitchStyleProperty* style);
    void TopStitchStyleValueChanged(TopStitchStyleProperty* style, bool flag);
    void PuckeringPropertyValueChanged(PuckeringProperty* style);
    void PuckeringPropertyValueChanged(PuckeringProperty* style, bool flag);
    void SetTopStitchStyleDirection(int direction) override;
    void InitializeTopStitchStyleProperty() override;
    void InitializePuckeringProperty() override;
    void RemoveTopStitchStyleProperty() override;
    void RemovePuckeringProperty() override;
    void SetLeftRightForStitch();

    // ---- stitch settings, on every stitch line ----
    void SetExtendStart(bool extend) override;
    bool GetExtendStart() const override;
    void SetExtendEnd(bool extend) override;
    bool GetExtendEnd() const override;
    void SetSign(bool flip) override;
    bool GetSign() override;
    void SetCurved(bool curved) override;
    bool GetCurved() override;
    void SetSignSeam1(bool flip) override;
    void SetSignSeam2(bool flip) override;
    bool GetSignSeam1() override;
    bool GetSignSeam2() override;
    void SetThickLineType(ThickLineType type);
    void SetOverlapped();
    void UnsetOverlapped();
    void SetOverlappedStackNumber(int number);

    // ---- queries ----
    bool IsSeamLineStitchExist(unsigned side) const;
    bool IsGhostType() const;
    bool IsSelected() override;
    void Select() override;
    void Unselect() override;
    bool IsSeamLineStitchSelected() const;
    int GetSelectedType();
    // Any stitch line of either side with both ends in the box [a, b].
    bool IsIncluded(const vec2& a, const vec2& b) const;
    // Every stitch line of the side lies on an existing inner shape that is no hole; true
    // for an empty side.
    bool IsInnserShapeTLineOnSeam1() const;
    bool IsInnserShapeTLineOnSeam2() const;
    bool IsInnerShapeTLine() const;

    // ---- drawing ----
    void RenderLine(bool drawRegions, bool drawLine);

    // ---- records ----
    using ThickParametricLine::Save;
    void Save(TSVariantMap& map) override;
    using ThickParametricLine::Load;
    void Load(const TSVariantMap& map, unsigned version, SeamLinePairGroup* group,
              Transformer* parent, unsigned patternOffset, const QString& folder);
    // The old form stored with each seam line pair: always one stitch line per side; false
    // for a short record.
    bool Load(FILE* file, unsigned version, SeamLinePair* pair, SeamLinePairGroup* group,
              const QString& folder);
    // Maps the range an old file measured on its one seam line pair onto the whole sewing.
    void RecalculateAfterLoading();
    SeamLinePair* GetLegacyPair() const { return m_pLegacyPair; }
    void CreateName() override;
    void UpdateElementType() override;

  private:
    void ForEachStitch(const std::function<void(ThickParametricLine&)>& visit) const;
    // Whether every stitch line of both sides passes the test (true without any).
    bool AllStitches(const std::function<bool(ThickParametricLine&)>& test) const;
    // Without a style every stitch line drops its strips; otherwise each line gets the
    // style or loses it, by the side the direction chooses, and the sides are matched.
    void RefreshSideStyles(bool hasStyle,
                           const std::function<void(ThickParametricLine&, bool)>& giveOrClear);
    // Lays side k's stitch lines over the pair's range.
    void CreateStitchesOnSide(unsigned side);

    SeamLinePairGroup* m_pGroup = nullptr;
    std::vector<ThickParametricLine*> m_Stitches[2];
    SeamLinePair* m_pLegacyPair = nullptr;
};

} // namespace Tessaline

#pragma once
// The smallest unit of sewing: two seam lines, one stretch of outline on each side, sewn to
// each other point for point. A sewing group computes its pairs by its split rule, owns them
// and copies its shared settings (the SeamLinePairProperty base) into each.
//
// This holds what the sewing group needs of a pair: its two seam lines, its group, the
// invalid mark, the bending-wing run and the offset-seam question. The fold operations, the
// solver hand-off, the drawing and the records come with the seam line pair itself.

#include "sewing/SeamLine.h"
#include "sewing/SeamLinePairProperty.h"

#include <cstdint>

namespace Tessaline {

class ClothController;
class SeamLinePairGroup;

class SeamLinePair : public SeamLinePairProperty {
  public:
    SeamLinePair();
    // Seam line 0 becomes a copy of a and seam line 1 a copy of b; the flag has no effect.
    SeamLinePair(SeamLine* a, SeamLine* b, bool unused);
    ~SeamLinePair() override;
    SeamLinePair(const SeamLinePair&) = delete;
    SeamLinePair& operator=(const SeamLinePair&) = delete;

    // The default settings, no bending wings, no group, seam line 0 left and 1 right.
    void Initialize();
    // Seam line 0 (side 0) or seam line 1 (any other side).
    SeamLine& GetSeamLine(unsigned side) { return m_SeamLines[side == 0 ? 0 : 1]; }
    const SeamLine& GetSeamLine(unsigned side) const { return m_SeamLines[side == 0 ? 0 : 1]; }
    SeamLinePairGroup* GetGroup() const { return m_pGroup; }
    void SetGroup(SeamLinePairGroup* group) { m_pGroup = group; }

    // Both seam lines lie on boundary sides (a pattern or a hole).
    bool IsBoundaryToBoundary() const;
    // True unless boundary to boundary; then the offset-on-boundary setting.
    bool IsOffsetSeam() const;
    bool IsActivated() const { return m_bActive; }
    bool IsInvalid() const { return m_bInvalid; }
    void SetInvalid(bool invalid) { m_bInvalid = invalid; }
    void SetRestSineAngle(float sine) { m_fRestSineAngle = sine; }
    float GetRestSineAngle() const { return m_fRestSineAngle; }
    float GetBKScale() const { return m_fBKScale; }
    int GetBWStart() const { return m_BWStart; }
    void SetBWStart(int start) { m_BWStart = start; }
    uint32_t GetBWCount() const { return m_BWCount; }
    bool IsValidBW() const { return m_BWStart >= 0 && m_BWCount != 0; }

  private:
    SeamLine m_SeamLines[2];
    int m_BWStart = -1;
    uint32_t m_BWCount = 0;
    bool m_bInvalid = false;
    SeamLinePairGroup* m_pGroup = nullptr;
};

} // namespace Tessaline

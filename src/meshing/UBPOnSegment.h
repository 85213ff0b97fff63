#pragma once
// One entry of a segment's list of unified boundary points: the point placed there, its
// place in the list, its alpha and length parameter for mesh, and whether it was added
// after the outline was divided (by proximity or a crossing).

#include "core/containers/SuperVector.h"
#include "mathsim/vec2.h"

#include <cstdint>

namespace Tessaline {

class UBP;

class UBPOnSegment {
  public:
    // The point's own split flag takes newAdded.
    UBPOnSegment(UBP* ubp, bool newAdded);
    // The point, index and new-added flag of other.
    explicit UBPOnSegment(const UBPOnSegment* other);

    UBP* GetUBP() const { return m_pUBP; }
    void SetUBP(UBP* ubp) { m_pUBP = ubp; }
    UBP* GetRealUBP() const;
    uint32_t GetUBPIndex() const;
    const vec2& GetUBPPosition() const;
    unsigned GetIndex() const { return m_Index; }
    void SetIndex(unsigned index) { m_Index = index; }
    // The real point's split flag.
    bool IsSplited() const;
    void SetSplited(bool splited);
    bool IsNewAdded() const { return m_bNewAdded; }
    // Sets new-added; true also marks the real point split.
    void SetAddedByProximity(bool added);
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }
    float GetLengthParamForMesh() const { return m_fLengthParamForMesh; }
    void SetLengthParamForMesh(float param) { m_fLengthParamForMesh = param; }

  private:
    UBP* m_pUBP = nullptr;
    bool m_bNewAdded = false;
    unsigned m_Index = 0;
    float m_fAlpha = -1.0f;
    float m_fLengthParamForMesh = 0.0f;
};

// One segment's entries in outline order: a segment's own list owns them, a temporary
// search list does not.
class UBPOnSegmentList : public SuperVector<UBPOnSegment*> {
  public:
    UBPOnSegmentList() : SuperVector<UBPOnSegment*>(true) {}
    explicit UBPOnSegmentList(bool ownsEntries) : SuperVector<UBPOnSegment*>(ownsEntries) {}
    ~UBPOnSegmentList() override = default;
    UBPOnSegment* Add(UBP* ubp, bool newAdded);
    void UpdateIndex();
    // The first i in [first, last) whose straight span from entry i to entry i + 1 comes
    // nearest to ubp's real position; last itself when first >= last. last must be an index
    // of the list.
    size_t GetClosestUOSIndex(const UBP* ubp, size_t first, size_t last) const;
    // Inserts a new-added entry of ubp after the nearest span's first entry and returns its
    // position. The entries are not renumbered.
    size_t Insert(UBP* ubp, size_t first, size_t last);
    // index := the end i of the span (i - 1, i) nearest to position; true when the list has
    // at least two entries. The tolerance takes no part.
    bool IsDuplicated(const vec2& position, int& index, float tolerance) const;
};

} // namespace Tessaline

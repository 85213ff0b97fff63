#pragma once
// A unified boundary point: one vertex of the mesh boundary of a pattern, shared by every
// segment entry (UBPOnSegment) that lies at it. Points closer than the merge tolerance
// are merged into one group whose oldest point is the real one; reads of a merged point
// are answered by its real point.

#include "mathsim/vec2.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Tessaline {

class Segment;
class Shape2D;
class UBPOnSegment;

class UBP {
  public:
    UBP();
    UBP(const vec2& position, Shape2D* shape, Segment* segment);
    UBP(const UBP&) = delete;
    UBP& operator=(const UBP&) = delete;

    void Init();

    bool IsOutSide() const { return m_bOutSide; }
    void SetOutSide(bool outside) { m_bOutSide = outside; }
    bool IsOnLine() const { return m_bOnLine; }
    void SetOnLine(bool onLine) { m_bOnLine = onLine; }
    Shape2D* GetShape() const { return m_pShape; }
    void SetShape(Shape2D* shape) { m_pShape = shape; }
    bool IsSplited() const { return m_bSplited; }
    void SetSplited(bool splited) { m_bSplited = splited; }
    bool IsConnected() const { return m_bConnected; }
    void SetConnected(bool connected) { m_bConnected = connected; }
    void SetValid(bool valid) { m_bValid = valid; }
    // Normalised place along a proximity seam line; -1 until the sewing model sets it.
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }

    void SetIndex(uint32_t index) { m_Index = index; }
    // The real point's index.
    uint32_t GetIndex() const;
    const vec2& GetPosition() const { return m_Position; }
    const vec2& GetRealPosition() const;
    // Writes the real point's position.
    void SetPosition(const vec2& position);

    UBP* GetRealUBP();
    const UBP* GetRealUBP() const;
    bool IsReal() const { return m_pImmediateUBP == this; }
    void MakeRealUBP() { m_pImmediateUBP = this; }
    // False unless real; false for an outside point that is not on a line; else the valid
    // flag.
    bool IsValid() const;
    // The point's shape is a pattern outline or a hole.
    bool IsBoundary() const;

    // This point joins the group of other's real point; on-line spreads over the merge.
    void SetImmediateUBP(UBP* other);
    // Neighbours along some boundary chain, compared on real points.
    bool IsAdjacent(const UBP* other) const;
    // Merges the two (a boundary point stays real); false, merging nothing, for adjacent
    // points or two boundary points.
    bool ConnectUBP(UBP* other);
    // The neighbours of this point among the segment's entries (the nearest span); returns
    // the next one. The segment holds at least two entries.
    UBP* ComputePreNext(Segment* segment);
    void AddProximateUBPOnSegment(UBPOnSegment* entry);
    const std::vector<UBPOnSegment*>& GetProximateUBPOnSegmentList() const
    {
        return m_ProximateEntries;
    }

    UBP* GetPrevUBP() const { return m_pPrev; }
    UBP* GetNextUBP() const { return m_pNext; }
    void SetPrevUBP(UBP* prev) { m_pPrev = prev; }
    void SetNextUBP(UBP* next) { m_pNext = next; }
    const std::set<UBP*>& GetMergedUBPs() const { return m_MergedUBPs; }

    // ---- leaving out the points of deleted shapes ----
    // This point becomes the real point of its group in place of former, taking the
    // position, mesh index and flags the mesh was made from, and former's group.
    void TakeOverRealUBP(const UBP& former);
    // Points straight at real, the real point of this point's group.
    void SetRealUBPDirectly(UBP* real) { m_pImmediateUBP = real; }
    // Forgets the points in gone and the segment entries in goneEntries wherever it names
    // them.
    void ForgetRemoved(const std::set<const UBP*>& gone,
                       const std::set<const UBPOnSegment*>& goneEntries);

  private:
    bool m_bOutSide = false;
    bool m_bOnLine = false;
    uint32_t m_Index = 0;
    Shape2D* m_pShape = nullptr;
    vec2 m_Position;
    UBP* m_pImmediateUBP = nullptr;
    bool m_bSplited = false;
    bool m_bConnected = false;
    std::vector<UBPOnSegment*> m_ProximateEntries;
    float m_fAlpha = -1.0f;
    bool m_bValid = false;
    UBP* m_pPrev = nullptr;
    UBP* m_pNext = nullptr;
    std::set<UBP*> m_MergedUBPs;
};

} // namespace Tessaline

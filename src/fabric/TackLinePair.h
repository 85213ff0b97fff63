#pragma once
// A line tack: two lines of the garment held together. A tack line pair keeps its own
// count of holders; the garment container that lets go of the last one deletes it.

#include <vector>

class TSVariantMap;

namespace Tessaline {

class Basting;

class TackLinePair {
  public:
    TackLinePair() = default;
    virtual ~TackLinePair();

    unsigned int GetReferCount() const { return m_ReferCount; }
    void PlusRefer() { ++m_ReferCount; }
    // Gives back one holder; the count must be positive (internal error otherwise, and
    // the count stays at 0).
    void MinusRefer();

    // Deleting dangling items (PatternEditorDanglings.cpp reads it)
    // The tacks the line tack is made of (not owned).
    std::vector<Basting*>& GetTackList() { return m_TackList; }
    const std::vector<Basting*>& GetTackList() const { return m_TackList; }

    // Record
    // "listBasting": one map per tack of the tack list (Tack::SaveList). The flags and
    // the count of holders are not saved.
    void Save(TSVariantMap& map) const;

  private:
    TackLinePair(const TackLinePair&) = delete;
    TackLinePair& operator=(const TackLinePair&) = delete;

    unsigned int m_ReferCount = 0;
    std::vector<Basting*> m_TackList;
};

} // namespace Tessaline

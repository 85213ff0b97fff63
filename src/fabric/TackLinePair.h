#pragma once
// A line tack: two lines of the garment held together. A tack line pair keeps its own
// count of holders; the garment container that lets go of the last one deletes it.

namespace Tessaline {

class TackLinePair {
  public:
    TackLinePair() = default;
    virtual ~TackLinePair();

    unsigned int GetReferCount() const { return m_ReferCount; }
    void PlusRefer() { ++m_ReferCount; }
    // Gives back one holder; the count must be positive (internal error otherwise, and
    // the count stays at 0).
    void MinusRefer();

  private:
    TackLinePair(const TackLinePair&) = delete;
    TackLinePair& operator=(const TackLinePair&) = delete;

    unsigned int m_ReferCount = 0;
};

} // namespace Tessaline

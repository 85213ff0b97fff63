#pragma once
// A virtual seam point pair: a place on one pattern line tied to a place on another line
// that should be sewn together although no seam was drawn there. The lines keep the pairs
// that touch them; the sewing build turns runs of pairs into real seams and marks them used.

#include "geometry2d/VirtualSeamPoint.h"
#include "mathsim/vec2.h"

#include <utility>

namespace Tessaline {

class VirtualSeamPointPair {
  public:
    VirtualSeamPointPair() = default;
    VirtualSeamPointPair(const VirtualSeamPoint& first, const VirtualSeamPoint& second)
        : m_First(first), m_Second(second)
    {
    }
    virtual ~VirtualSeamPointPair();

    VirtualSeamPoint& GetFirst() { return m_First; }
    const VirtualSeamPoint& GetFirst() const { return m_First; }
    VirtualSeamPoint& GetSecond() { return m_Second; }
    const VirtualSeamPoint& GetSecond() const { return m_Second; }
    // Exchanges the two ends.
    void Swap() { std::swap(m_First, m_Second); }
    // Joins the two ends' unified boundary points into one; true when joined or when they
    // are neighbours already.
    bool ConnectUBP();
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }

  private:
    VirtualSeamPoint m_First;
    VirtualSeamPoint m_Second;
    bool m_bUsed = false;
};

// The sort order of pairs: by the first end's alpha.
bool comp(VirtualSeamPointPair* a, VirtualSeamPointPair* b);

// The line's position at the list parameter half-way between p1 and p2.
vec2 GetMiddlePosition(Line* line, float p1, float p2);

} // namespace Tessaline

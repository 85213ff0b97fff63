#pragma once
// A tack between points on the cloth (on one pattern or on two): an ordered list of point
// pairs, each with its thread length. The tools make one pair per tack.

#include "fabric/Basting.h"
#include "fabric/ParametricPointPair.h"

#include <vector>

namespace Tessaline {

class Tack : public Basting {
  public:
    // No pairs.
    Tack() = default;
    // One pair.
    Tack(const ParametricPoint& first, const ParametricPoint& second, float length);

    // Appends a pair.
    void Push(const ParametricPoint& first, const ParametricPoint& second, float length);
    const std::vector<ParametricPointPair>& GetParametricPointPairList() const { return m_Pairs; }

  private:
    std::vector<ParametricPointPair> m_Pairs;
};

} // namespace Tessaline

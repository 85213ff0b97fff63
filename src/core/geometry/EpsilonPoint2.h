#pragma once
// A 2D point that compares equal to the points near it, within the smaller of the two
// points' tolerances. The relation is not transitive: it serves to find a point again among
// points collected from one outline, all with the same tolerance.

#include "mathsim/vec2.h"

namespace Tessaline {

class EpsilonPoint2 : public vec2 {
  public:
    EpsilonPoint2() = default;
    EpsilonPoint2(const vec2& position, float tolerance);
    EpsilonPoint2(const EpsilonPoint2& other) = default;
    EpsilonPoint2& operator=(const EpsilonPoint2& other) = default;
    virtual ~EpsilonPoint2();

    void SetEpsilon(float value) { epsilon = value; }
    float GetEpsilon() const { return epsilon; }

    // True when the two positions lie at most the smaller epsilon apart.
    bool operator==(const EpsilonPoint2& other) const;
    // The negation of ==, so that != never falls back to the exact comparison of vec2.
    bool operator!=(const EpsilonPoint2& other) const { return !(*this == other); }

  private:
    float epsilon = 0.0f;
};

} // namespace Tessaline

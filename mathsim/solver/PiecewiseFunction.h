#pragma once

#include <vector>

// A stiffness-versus-stretch curve, linear between knots and constant beyond the ends.
// Callers read and write both lists directly: m_vKnot holds the stretch ratios (ascending,
// the first 1.0), m_vValue one stiffness per knot.
class PiecewiseFunction {
  public:
    static constexpr float kInitialValue = 10000.0f;
    static constexpr float kInitialKnotSpacing = 0.05f;

    PiecewiseFunction() = default;
    virtual ~PiecewiseFunction() = default;

    // n knots at 1.0, 1.05, 1.10, ... with the initial value everywhere.
    void InitializePWFunction(unsigned n);
    // Every value back to the initial value; the knots stay.
    void ResetOutputData();
    // Share of value i in the curve at stretch ratio r (the weights at r sum to 1).
    float GetWeight(unsigned i, float r) const;
    // The curve's stiffness at stretch ratio r; 0 for a curve without knots.
    float GetInterpolatedValue(float r) const;

    std::vector<float> m_vKnot;
    std::vector<float> m_vValue;
};

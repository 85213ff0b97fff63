#include "mathsim/solver/PiecewiseFunction.h"

#include <algorithm>

void PiecewiseFunction::InitializePWFunction(unsigned n)
{
    m_vKnot.resize(n);
    for (unsigned i = 0; i < n; ++i)
        m_vKnot[i] = 1.0f + kInitialKnotSpacing * float(i);
    m_vValue.assign(n, kInitialValue);
}

void PiecewiseFunction::ResetOutputData()
{
    std::fill(m_vValue.begin(), m_vValue.end(), kInitialValue);
}

float PiecewiseFunction::GetWeight(unsigned i, float r) const
{
    const std::size_t n = m_vKnot.size();
    if (i >= n)
        return 0.0f;
    if (r <= m_vKnot.front())
        return i == 0 ? 1.0f : 0.0f;
    if (r >= m_vKnot.back())
        return i == n - 1 ? 1.0f : 0.0f;
    // The segment [k, k + 1] holding r; only its two ends carry weight.
    const std::size_t k =
        std::size_t(std::upper_bound(m_vKnot.begin(), m_vKnot.end(), r) - m_vKnot.begin()) - 1;
    const float span = m_vKnot[k + 1] - m_vKnot[k];
    const float t = span > 0.0f ? (r - m_vKnot[k]) / span : 1.0f;
    if (i == k)
        return 1.0f - t;
    if (i == k + 1)
        return t;
    return 0.0f;
}

float PiecewiseFunction::GetInterpolatedValue(float r) const
{
    const std::size_t n = std::min(m_vKnot.size(), m_vValue.size());
    float value = 0.0f;
    for (std::size_t i = 0; i < n; ++i)
        value += GetWeight(unsigned(i), r) * m_vValue[i];
    return value;
}

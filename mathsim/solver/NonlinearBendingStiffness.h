#pragma once

#include <vector>

class TSVariantMap;

// One point of a bending curve: the bending value at a fold angle in degrees.
class NonlinearBendingStiffness {
  public:
    NonlinearBendingStiffness() = default;
    NonlinearBendingStiffness(float angle, float bending) : m_fAngle(angle), m_fBending(bending) {}
    NonlinearBendingStiffness(const NonlinearBendingStiffness&) = default;
    NonlinearBendingStiffness& operator=(const NonlinearBendingStiffness&) = default;
    virtual ~NonlinearBendingStiffness() = default;

    void Save(TSVariantMap& map) const;
    // Missing keys leave their value.
    void Load(const TSVariantMap& map);

    bool operator==(const NonlinearBendingStiffness& other) const
    {
        return m_fAngle == other.m_fAngle && m_fBending == other.m_fBending;
    }
    bool operator!=(const NonlinearBendingStiffness& other) const { return !(*this == other); }

    // Bending stiffness multiplier at a fold angle (degrees): the curve's value divided by the
    // value of the straight line through the origin and the curve's last point, so the linear
    // reset curve (0, 0), (90, 5000), (180, 10000) gives 1 everywhere. 1 for an empty or flat
    // curve; the multiplier is never negative.
    static float Evaluate(const std::vector<NonlinearBendingStiffness>& curve, float angle);

    float m_fAngle = 0.0f;
    float m_fBending = 0.0f;
};

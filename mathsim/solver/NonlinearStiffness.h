#pragma once

#include <vector>

class TSVariantMap;

// One point of a stretch or shear stiffness curve: at stretch ratio m_fStretchRatio (1 is
// the rest length) the stiffness is m_fStiffnessRatio times the linear stiffness.
class NonlinearStiffness {
  public:
    NonlinearStiffness() = default;
    NonlinearStiffness(float stretchRatio, float stiffnessRatio)
        : m_fStretchRatio(stretchRatio), m_fStiffnessRatio(stiffnessRatio)
    {
    }
    NonlinearStiffness(const NonlinearStiffness&) = default;
    NonlinearStiffness& operator=(const NonlinearStiffness&) = default;
    virtual ~NonlinearStiffness() = default;

    void Save(TSVariantMap& map) const;
    // Missing keys leave their value.
    void Load(const TSVariantMap& map);

    bool operator==(const NonlinearStiffness& other) const
    {
        return m_fStretchRatio == other.m_fStretchRatio &&
               m_fStiffnessRatio == other.m_fStiffnessRatio;
    }
    bool operator!=(const NonlinearStiffness& other) const { return !(*this == other); }

    // Stiffness multiplier of a curve at a stretch ratio: linear between points (sorted by
    // ratio), the end multipliers beyond them; 1 for an empty curve.
    static float Evaluate(const std::vector<NonlinearStiffness>& curve, float stretchRatio);

    float m_fStretchRatio = 1.0f;
    float m_fStiffnessRatio = 1.0f;
};

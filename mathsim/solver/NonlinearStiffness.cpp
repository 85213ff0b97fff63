#include "mathsim/solver/NonlinearStiffness.h"

#include "mathsim/TSVariantMap.h"

namespace {
constexpr const char* kKeyStretchRatio = "fStretchRatio";
constexpr const char* kKeyStiffnessRatio = "fStiffnessRatio";
} // namespace

void NonlinearStiffness::Save(TSVariantMap& map) const
{
    map.addKeyVal(kKeyStretchRatio, m_fStretchRatio);
    map.addKeyVal(kKeyStiffnessRatio, m_fStiffnessRatio);
}

void NonlinearStiffness::Load(const TSVariantMap& map)
{
    map.toFloat(kKeyStretchRatio, m_fStretchRatio);
    map.toFloat(kKeyStiffnessRatio, m_fStiffnessRatio);
}

float NonlinearStiffness::Evaluate(const std::vector<NonlinearStiffness>& curve, float stretchRatio)
{
    if (curve.empty())
        return 1.0f;
    if (stretchRatio <= curve.front().m_fStretchRatio)
        return curve.front().m_fStiffnessRatio;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const NonlinearStiffness& a = curve[i - 1];
        const NonlinearStiffness& b = curve[i];
        if (stretchRatio <= b.m_fStretchRatio) {
            const float span = b.m_fStretchRatio - a.m_fStretchRatio;
            if (span <= 0.0f)
                return b.m_fStiffnessRatio;
            const float t = (stretchRatio - a.m_fStretchRatio) / span;
            return a.m_fStiffnessRatio + (b.m_fStiffnessRatio - a.m_fStiffnessRatio) * t;
        }
    }
    return curve.back().m_fStiffnessRatio;
}

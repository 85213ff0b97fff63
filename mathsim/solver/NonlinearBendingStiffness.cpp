#include "mathsim/solver/NonlinearBendingStiffness.h"

#include "mathsim/TSVariantMap.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kKeyBendingPointAngle = "fAngle";
constexpr const char* kKeyBendingPointValue = "fBending";

float BendingValueAt(const std::vector<NonlinearBendingStiffness>& curve, float angle)
{
    if (angle <= curve.front().m_fAngle)
        return curve.front().m_fBending;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const NonlinearBendingStiffness& a = curve[i - 1];
        const NonlinearBendingStiffness& b = curve[i];
        if (angle <= b.m_fAngle) {
            const float span = b.m_fAngle - a.m_fAngle;
            const float t = span > 0.0f ? (angle - a.m_fAngle) / span : 1.0f;
            return a.m_fBending + (b.m_fBending - a.m_fBending) * t;
        }
    }
    return curve.back().m_fBending;
}
} // namespace

void NonlinearBendingStiffness::Save(TSVariantMap& map) const
{
    map.addKeyVal(kKeyBendingPointAngle, m_fAngle);
    map.addKeyVal(kKeyBendingPointValue, m_fBending);
}

void NonlinearBendingStiffness::Load(const TSVariantMap& map)
{
    map.toFloat(kKeyBendingPointAngle, m_fAngle);
    map.toFloat(kKeyBendingPointValue, m_fBending);
}

float NonlinearBendingStiffness::Evaluate(const std::vector<NonlinearBendingStiffness>& curve,
                                          float angle)
{
    if (curve.size() < 2)
        return 1.0f;
    const NonlinearBendingStiffness& last = curve.back();
    if (!(last.m_fAngle > 0.0f) || !(last.m_fBending > 0.0f))
        return 1.0f;
    // Near the flat state the ratio is taken a little way in, where it is well defined.
    const float a = std::max(std::fabs(angle), std::min(1.0f, last.m_fAngle));
    const float linear = last.m_fBending * a / last.m_fAngle;
    const float ratio = BendingValueAt(curve, a) / linear;
    return std::isfinite(ratio) ? std::max(ratio, 0.0f) : 1.0f;
}

#include "mathsim/solver/WindProperty.h"

#include <cmath>

WindProperty::WindProperty()
    : m_bActivate(false), m_bWindType(false), m_v3Position(0.0f, 1000.0f, 1500.0f),
      m_v3Direction(0.0f, 0.0f, -1.0f), m_fStrength(5.0f), m_fDecay(0.0f), m_fFrequency(0.0f),
      m_fTurbulence(0.0f), m_v3CurrentDirection(0.0f, 0.0f, -1.0f), m_fCurrentStrength(5.0f)
{
}

WindProperty::~WindProperty() = default;

vec3 WindProperty::GetWindVelocityAt(const vec3& position) const
{
    if (!m_bActivate)
        return vec3();
    vec3 direction = m_v3CurrentDirection;
    float distance = 0.0f;
    if (!m_bWindType) {
        direction = position - m_v3Position;
        distance = direction.norm();
        if (distance < 1e-3f)
            return vec3();
    } else {
        distance = std::fabs(dot(position - m_v3Position, direction));
    }
    direction.normalize();
    const float attenuation = std::exp(-std::fmax(m_fDecay, 0.0f) * distance * 0.001f);
    return direction * (m_fCurrentStrength * 1000.0f * attenuation);
}

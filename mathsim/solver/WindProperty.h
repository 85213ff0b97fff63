#pragma once

#include "mathsim/vec3.h"

// Wind settings handed to the cloth solver by copy once per sub-step. The wind controller
// derives from this record and fills the two "current" fields for the coming step; the
// solver reads only the record. The field order is fixed: callers copy it as a whole.
class WindProperty {
  public:
    WindProperty();
    WindProperty(const WindProperty&) = default;
    WindProperty& operator=(const WindProperty&) = default;
    virtual ~WindProperty();

    // Wind velocity (mm/s) that reaches a point: the current direction (planar wind) or the
    // direction away from the source (spherical wind), times the current strength (m/s),
    // attenuated by exp(-decay * distance from the source in metres).
    vec3 GetWindVelocityAt(const vec3& position) const;

    bool m_bActivate;
    bool m_bWindType; // false spherical, true planar
    vec3 m_v3Position;
    vec3 m_v3Direction;
    float m_fStrength;
    float m_fDecay;
    float m_fFrequency;
    float m_fTurbulence;
    vec3 m_v3CurrentDirection;
    float m_fCurrentStrength;
};

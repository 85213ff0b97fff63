#pragma once

#include "mathsim/vec2.h"

#include <vector>

class TSVariantMap;

// Laboratory measurements of a fabric, kept with its physical property so that the stiffness
// can be fitted again: tensile tests at grain 0, 90 and 45 degrees as (force, elongation mm)
// points, the cantilever tests as overhang and reach per direction, and the specimen.
class PhysicalProperty_RawData {
  public:
    PhysicalProperty_RawData() = default;
    PhysicalProperty_RawData(const PhysicalProperty_RawData&) = default;
    PhysicalProperty_RawData& operator=(const PhysicalProperty_RawData&) = default;
    virtual ~PhysicalProperty_RawData() = default;

    void Save(TSVariantMap& map) const;
    // Missing keys leave their value.
    void Load(const TSVariantMap& map);

    bool operator==(const PhysicalProperty_RawData& other) const;
    bool operator!=(const PhysicalProperty_RawData& other) const { return !(*this == other); }

    float m_fSpecimenLength = 0.0f;  // mm
    float m_fSpecimenWidth = 0.0f;   // mm
    float m_fWeight = 0.0f;          // g per square metre as measured
    std::vector<vec2> m_vStretch[3]; // grain 0, 90, 45: (force, elongation)
    float m_fBendingOverhang[2] = {0.0f, 0.0f};
    float m_fBendingReach[2] = {0.0f, 0.0f};
};

#pragma once
// The texture placement of a fabric shape in one colourway: the texture origin in the
// shape's local coordinates (millimetres) and the texture angle relative to the shape
// (degrees, stored as given).

#include "mathsim/vec2.h"

#include <cstdio>

class TSVariantMap;

namespace Tessaline {

class GrainLineInfo {
  public:
    GrainLineInfo() = default;
    GrainLineInfo(vec2 translation, float angle);
    GrainLineInfo(const GrainLineInfo&) = default;
    GrainLineInfo& operator=(const GrainLineInfo&) = default;
    virtual ~GrainLineInfo();

    vec2 GetTranslation() const { return m_Translation; }
    void SetTranslation(vec2 translation) { m_Translation = translation; }
    float GetTranslationX() const { return m_Translation.x; }
    void SetTranslationX(const float& x) { m_Translation.x = x; }
    float GetTranslationY() const { return m_Translation.y; }
    void SetTranslationY(const float& y) { m_Translation.y = y; }
    float GetAngle() const { return m_Angle; }
    void SetAngle(float angle) { m_Angle = angle; }

    void Copy(const GrainLineInfo& other) { *this = other; }
    // Exact comparison of both translation components and the angle.
    bool IsEqual(const GrainLineInfo& other) const;

    // "v2Translation" and "fAngle"; a missing key leaves its field.
    void Save(TSVariantMap& map) const;
    void Load(const TSVariantMap& map, unsigned int version);
    // Two floats of translation and one of angle; false on a short read or write (a short
    // read leaves the entry as it was).
    bool Save(FILE* file) const;
    bool Load(FILE* file, unsigned int version);

  private:
    vec2 m_Translation{0.0f, 0.0f};
    float m_Angle = 0.0f;
};

} // namespace Tessaline

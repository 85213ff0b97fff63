#pragma once
// A named colour: an RGBA value (no range enforced) with a free-text display name, copied
// by value and saved into variant maps ("qsName", "v4Color").

#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <QtCore/QString>

class TSVariantMap;

namespace Tessaline {

class TSColor {
  public:
    TSColor() { Initialize(); }
    explicit TSColor(const vec4& color);
    TSColor(const TSColor& other) = default;
    TSColor& operator=(const TSColor& other) = default;
    virtual ~TSColor() = default;

    // "(None)", opaque black.
    void Initialize();

    const QString& GetName() const { return m_qsName; }
    void SetName(QString name) { m_qsName = std::move(name); }
    const vec4& GetColor() const { return m_v4Color; }
    void SetColor(const vec4& color) { m_v4Color = color; }
    // Red, green and blue; alpha stays.
    void SetColor(const vec3& color);
    float GetR() const { return m_v4Color.x; }
    float GetG() const { return m_v4Color.y; }
    float GetB() const { return m_v4Color.z; }
    float GetA() const { return m_v4Color.w; }
    void SetR(float value) { m_v4Color.x = value; }
    void SetG(float value) { m_v4Color.y = value; }
    void SetB(float value) { m_v4Color.z = value; }
    void SetA(float value) { m_v4Color.w = value; }

    // Exact: the names and every component.
    bool operator==(const TSColor& other) const;
    bool operator!=(const TSColor& other) const { return !(*this == other); }

    void Save(TSVariantMap& map) const;
    // Missing keys leave their fields; the version is not used.
    void Load(const TSVariantMap& map, unsigned int version);

  private:
    QString m_qsName;
    vec4 m_v4Color;
};

} // namespace Tessaline

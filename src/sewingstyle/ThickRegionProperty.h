#pragma once
// The width (millimetres) of a property, symbol or temporary thick region. The region that
// is given one owns it.

namespace Tessaline {

class ThickRegionProperty {
  public:
    explicit ThickRegionProperty(float height) : m_fHeight(height) {}

    float GetHeight() const { return m_fHeight; }
    void SetHeight(float height) { m_fHeight = height; }

  private:
    float m_fHeight = 0.0f;
};

} // namespace Tessaline

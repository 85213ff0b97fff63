#pragma once
// The steam brush of the pattern window: the radius of a stroke (millimetres), the ratio
// of its soft rim, the radius of the remove brush and the shrink value it applies.

namespace Tessaline {

class SteamBrush {
  public:
    SteamBrush(float radius, float ratio, float removeRadius)
        : m_Radius(radius), m_Ratio(ratio), m_RemoveRadius(removeRadius)
    {
    }

    float GetRadius() const { return m_Radius; }
    float GetRatio() const { return m_Ratio; }
    float GetRemoveRadius() const { return m_RemoveRadius; }
    float GetValue() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }

  private:
    float m_Radius;
    float m_Ratio;
    float m_RemoveRadius;
    float m_Value = 0.0f;
};

} // namespace Tessaline

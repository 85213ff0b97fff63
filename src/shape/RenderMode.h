#pragma once
// The 2D render mode of a shape (0 to 27): which look a draw gives it (see Shape2D::Render).

namespace Tessaline {

class RenderMode {
  public:
    constexpr RenderMode() = default;
    constexpr explicit RenderMode(int mode) : m_Mode(mode) {}

    constexpr int GetMode() const { return m_Mode; }
    constexpr operator int() const { return m_Mode; }

  private:
    int m_Mode = 0;
};

} // namespace Tessaline

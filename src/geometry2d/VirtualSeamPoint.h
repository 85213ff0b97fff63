#pragma once
// One end of a virtual seam point pair: a place (alpha) on a line of a shape.

namespace Tessaline {

class Line;
class Shape2D;

class VirtualSeamPoint {
  public:
    VirtualSeamPoint() = default;
    VirtualSeamPoint(const VirtualSeamPoint& other) = default;
    VirtualSeamPoint& operator=(const VirtualSeamPoint& other) = default;
    virtual ~VirtualSeamPoint();

    void Create(Shape2D* shape, Line* line, float alpha);
    Shape2D* GetShape() const { return m_pShape; }
    float GetAlpha() const { return m_fAlpha; }
    Line* GetLine() const { return m_pLine; }

  private:
    Shape2D* m_pShape = nullptr;
    float m_fAlpha = 0.0f;
    Line* m_pLine = nullptr;
};

} // namespace Tessaline

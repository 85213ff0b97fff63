#pragma once
// One end of a virtual seam point pair: a place (alpha) on a line of a shape where another
// line of the same pattern ends or runs into it. The line gets a segment end there, whose
// unified boundary point the pair joins with the other end's.

namespace Tessaline {

class Line;
class Shape2D;
class UBP;

class VirtualSeamPoint {
  public:
    VirtualSeamPoint() = default;
    VirtualSeamPoint(Shape2D* shape, Line* line, float alpha) { Create(shape, line, alpha); }
    VirtualSeamPoint(const VirtualSeamPoint& other) = default;
    VirtualSeamPoint& operator=(const VirtualSeamPoint& other) = default;
    virtual ~VirtualSeamPoint() = default;

    void Create(Shape2D* shape, Line* line, float alpha);
    Shape2D* GetShape() const { return m_pShape; }
    void SetShape(Shape2D* shape) { m_pShape = shape; }
    Line* GetLine() const { return m_pLine; }
    void SetLine(Line* line) { m_pLine = line; }
    float GetAlpha() const { return m_fAlpha; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }
    // The UBP of the line's segment that starts or ends at the point (the entry's own UBP);
    // null, an internal error, when no segment end lies there.
    UBP* GetUBP() const;

  private:
    Shape2D* m_pShape = nullptr;
    float m_fAlpha = 0.0f;
    Line* m_pLine = nullptr;
};

} // namespace Tessaline

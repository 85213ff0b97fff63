#pragma once
// A place on a line of a pattern where another line of the same pattern ends or runs into
// it: both lines get a segment end there, and after the unified boundary points are made
// the pair joins its two points into one mesh vertex although no sewing joins them.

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

class VirtualSeamPointPair {
  public:
    VirtualSeamPointPair() = default;
    // points[0] and points[1].
    explicit VirtualSeamPointPair(const VirtualSeamPoint* points);
    virtual ~VirtualSeamPointPair() = default;

    // Joins the two points' UBPs; true when joined or already neighbours.
    bool ConnectUBP();
    const VirtualSeamPoint& GetFirst() const { return m_First; }
    const VirtualSeamPoint& GetSecond() const { return m_Second; }
    bool IsProcessed() const { return m_bProcessed; }
    void SetProcessed(bool processed) { m_bProcessed = processed; }

  private:
    VirtualSeamPoint m_First;
    VirtualSeamPoint m_Second;
    bool m_bProcessed = false;
};

} // namespace Tessaline

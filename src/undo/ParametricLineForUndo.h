#pragma once
// Where one parametric line lay: its line, start line, end line and two ratios. A command
// takes one before it moves the line's ends and puts the line back with Update.

namespace Tessaline {

class Line;
class ParametricLine;

class ParametricLineForUndo {
  public:
    ParametricLineForUndo() = default;
    // Records the line's placement now; a null line records nothing.
    explicit ParametricLineForUndo(ParametricLine* line);
    ParametricLineForUndo(const ParametricLineForUndo&) = default;
    ParametricLineForUndo& operator=(const ParametricLineForUndo&) = default;
    virtual ~ParametricLineForUndo();

    // Records the line's placement now; nothing for a null line.
    void Set(ParametricLine* line);
    // Puts the line back on the recorded lines and ratios, keeping its current direction;
    // its symmetric partner is not moved. Nothing without a line.
    void Update();

    ParametricLine* GetParametricLine() const { return m_pLine; }
    Line* GetStartLine() const { return m_pStartLine; }
    Line* GetEndLine() const { return m_pEndLine; }
    float GetStartRatio() const { return m_StartRatio; }
    float GetEndRatio() const { return m_EndRatio; }

  private:
    ParametricLine* m_pLine = nullptr;
    Line* m_pStartLine = nullptr;
    Line* m_pEndLine = nullptr;
    float m_StartRatio = 0.0f;
    float m_EndRatio = 0.0f;
};

} // namespace Tessaline

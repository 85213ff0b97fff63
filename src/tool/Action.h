#pragma once
// The root of the tools of both windows: a tool receives the window's input while it is
// the current one, may draw marks of its own, and answers Escape and whether it is in the
// middle of an operation. Every default does nothing.

namespace Tessaline {

class Action {
  public:
    Action() = default;
    virtual ~Action();

    // The accepted flag: set by a tool once it has taken the event.
    void Accept() { m_bAccepted = true; }
    bool IsAccepted() const { return m_bAccepted; }
    void ClearAccepted() { m_bAccepted = false; }

    // Draws the tool's own marks.
    virtual void Render() {}
    virtual void OnEscape() {}
    virtual void OnDelete() {}
    // Whether the tool is in the middle of an operation.
    virtual bool IsOnOperation() { return false; }

  private:
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    bool m_bAccepted = false;
};

} // namespace Tessaline

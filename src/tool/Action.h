#pragma once
// The root of the tools of both windows: a tool receives the window's input while it is
// the current one, may draw marks of its own, and answers delete, select all, Escape and
// whether it is in the middle of an operation. Every default does nothing.

namespace Tessaline {

class Action {
  public:
    Action() = default;
    virtual ~Action();

    // The accepted flag: raised by a tool to tell its driver that it took the operation.
    void Accept() { m_bAccepted = true; }
    void Release() { m_bAccepted = false; }
    bool IsAccepted() const { return m_bAccepted; }

    // Draws the tool's own marks.
    virtual void Render() {}
    // Whether the tool handled the delete command.
    virtual bool OnDelete() { return false; }
    virtual void OnSelectAll() {}
    virtual void OnEscape() {}
    // Whether the tool is in the middle of an operation.
    virtual bool IsOnOperation() { return false; }

  private:
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    bool m_bAccepted = false;
};

} // namespace Tessaline

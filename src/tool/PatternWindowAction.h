#pragma once
// A tool of the pattern window: it serves one pattern-edit mode (its main mode), keeps the
// screen position of the event under way and the cursor it last asked for, and receives
// the window's press, move and release. The defaults consume nothing.

#include "core/ui/ModeNames.h"
#include "mathsim/vec2.h"
#include "tool/Action.h"
#include "tool/CursorType2.h"

#include <cstdint>

namespace Tessaline {

class PatternWindowAction : public Action {
  public:
    explicit PatternWindowAction(PATTERN_EDIT_MODE mode = EDIT_MODE_UNKNOWN)
        : m_MainMode(static_cast<int16_t>(mode))
    {
    }
    ~PatternWindowAction() override;

    // The mode the tool serves.
    PATTERN_EDIT_MODE GetMainMode() const { return static_cast<PATTERN_EDIT_MODE>(m_MainMode); }
    void SetMainMode(PATTERN_EDIT_MODE mode) { m_MainMode = static_cast<int16_t>(mode); }

    // The screen position of the event, for tools that place menus or dialogs.
    void SetSCPosition(const vec2& position) { m_SCPosition = position; }
    const vec2& GetSCPosition() const { return m_SCPosition; }
    CursorType2 GetCursorType() const { return m_CursorType; }
    void SetCursorType(CursorType2 cursor) { m_CursorType = cursor; }

    // Pattern-space press, move and release as the pattern editor hands them on; the move
    // answers whether the tool consumed it.
    virtual void OnButtonDown(const vec2& position, bool lassoPress, unsigned int keyMask,
                              CursorType2& cursor);
    virtual bool OnMouseMove(const vec2& position, bool buttonHeld, unsigned int keyMask,
                             CursorType2& cursor, bool& firstDrag, bool& extra);
    virtual void OnButtonUp(const vec2& position, vec2& movingDelta);

  private:
    // Held in 16 bits, as every mode comparison is.
    int16_t m_MainMode;
    vec2 m_SCPosition{0.0f, 0.0f};
    CursorType2 m_CursorType = CURSOR_TYPE_DEFAULT;
};

} // namespace Tessaline

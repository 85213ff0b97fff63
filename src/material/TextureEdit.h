#pragma once
// The state of a texture gizmo of the pattern window: the handles drawn over a texture or a
// graphic that the user drags to move, turn and scale it. It keeps whether it is active
// (and drawn in its active colour), shown, which handle is held (the edit mode), where it
// sits (centre and angle in degrees) and the scale of the drag in progress (1 unchanged).

#include "mathsim/vec2.h"

namespace Tessaline {

class TextureEdit {
  public:
    // No handle held.
    static constexpr int kNoEditMode = -1;

    TextureEdit();

    bool IsActivate() const { return m_bActivate; }
    void SetActivate(bool activate) { m_bActivate = activate; }
    // Whether the handles wear the active colour.
    bool IsActiveColor() const { return m_bActiveColor; }
    void SetGizmoColor(bool active) { m_bActiveColor = active; }
    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    // Whether a handle is held.
    bool IsPickedUI() const { return m_bPickedUI; }
    void SetPickedUI(bool picked) { m_bPickedUI = picked; }
    int GetEditMode() const { return m_EditMode; }
    void SetEditMode(int mode) { m_EditMode = mode; }

    void SetTransformation(const vec2& centre, float angle);
    const vec2& GetCenter() const { return m_Center; }
    float GetAngle() const { return m_fAngle; }

    const vec2& GetCurrentScale() const { return m_CurrentScale; }
    void SetCurrentScale(const vec2& scale) { m_CurrentScale = scale; }

  private:
    bool m_bActivate = false;
    bool m_bActiveColor = false;
    bool m_bVisible = false;
    bool m_bPickedUI = false;
    int m_EditMode = kNoEditMode;
    vec2 m_Center;
    float m_fAngle = 0.0f;
    vec2 m_CurrentScale;
};

} // namespace Tessaline

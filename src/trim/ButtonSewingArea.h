#pragma once
// One layer of cloth a button is sewn through: the point on that layer's mesh, the side of
// the layer the button sits on and the measure guides shown around it in the pattern
// window. A button's first area lies on the topmost layer.

#include "annotation/Measure2D.h"
#include "fabric/ParametricPoint.h"

#include <cstdint>

namespace Tessaline {

// The side of a sewing layer a button sits on: 0 the side the layer triangle's normal
// points to, 1 the other.
enum BTN_FACE_TYPE : std::uint32_t {
    BTN_FACE_FRONT = 0,
    BTN_FACE_BACK = 1,
};

// 0 becomes 1, every other value 0.
inline BTN_FACE_TYPE FlipFaceType(BTN_FACE_TYPE face)
{
    return face == BTN_FACE_FRONT ? BTN_FACE_BACK : BTN_FACE_FRONT;
}

class ButtonSewingArea {
  public:
    ButtonSewingArea() = default;
    // Copies the centre, side, selection flag and measure.
    ButtonSewingArea(const ParametricPoint& center, const BTN_FACE_TYPE& side,
                     const Measure2D& measure, bool selected);

    ParametricPoint GetCenter() const { return m_Center; }
    // From p's pattern, triangle and weights; the local position is computed anew.
    void SetCenter(const ParametricPoint& p);
    // The centre moves to the local position on the pattern; its triangle is found again
    // later (-1 until then).
    void SetLocalPosAndPattern(Pattern* pattern, const vec2& local);
    BTN_FACE_TYPE GetAttachedSide() const { return m_AttachedSide; }
    void SetAttachedSide(BTN_FACE_TYPE side) { m_AttachedSide = side; }
    const Measure2D& GetMeasure() const { return m_Measure; }
    Measure2D& GetMeasure() { return m_Measure; }

    void Select() { m_bSelected = true; }
    void Unselect() { m_bSelected = false; }
    bool IsSelected() const { return m_bSelected; }

  private:
    Measure2D m_Measure;
    ParametricPoint m_Center;
    BTN_FACE_TYPE m_AttachedSide = BTN_FACE_FRONT;
    bool m_bSelected = false;
};

} // namespace Tessaline

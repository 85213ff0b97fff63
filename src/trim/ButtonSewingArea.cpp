#include "trim/ButtonSewingArea.h"

namespace Tessaline {

ButtonSewingArea::ButtonSewingArea(const ParametricPoint& center, const BTN_FACE_TYPE& side,
                                   const Measure2D& measure, bool selected)
    : m_Measure(measure), m_Center(center), m_AttachedSide(side), m_bSelected(selected)
{
}

void ButtonSewingArea::SetCenter(const ParametricPoint& p)
{
    m_Center.Set(p.GetPattern(), static_cast<unsigned int>(p.GetTriIndex()),
                 p.GetBarycentricCoord());
}

void ButtonSewingArea::SetLocalPosAndPattern(Pattern* pattern, const vec2& local)
{
    m_Center.SetPattern(pattern);
    m_Center.SetLocalPosition(local);
    m_Center.SetTriIndex(-1);
}

} // namespace Tessaline

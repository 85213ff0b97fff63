#include "tool/PatternWindowAction.h"

namespace Tessaline {

PatternWindowAction::~PatternWindowAction() = default;

bool PatternWindowAction::OnButtonDown(const vec2&, bool, unsigned int, CursorType2&)
{
    return false;
}

bool PatternWindowAction::OnMouseMove(const vec2&, bool, unsigned int, CursorType2&, bool&, bool&)
{
    return false;
}

bool PatternWindowAction::OnButtonUp(const vec2&, vec2&)
{
    return false;
}

} // namespace Tessaline

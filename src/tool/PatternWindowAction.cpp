#include "tool/PatternWindowAction.h"

namespace Tessaline {

PatternWindowAction::~PatternWindowAction() = default;

void PatternWindowAction::OnButtonDown(const vec2&, bool, unsigned int, CursorType2&) {}

bool PatternWindowAction::OnMouseMove(const vec2&, bool, unsigned int, CursorType2&, bool&, bool&)
{
    return false;
}

void PatternWindowAction::OnButtonUp(const vec2&, vec2&) {}

} // namespace Tessaline

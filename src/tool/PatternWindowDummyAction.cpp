#include "tool/PatternWindowDummyAction.h"

namespace Tessaline {

PatternWindowDummyAction::PatternWindowDummyAction(PATTERN_EDIT_MODE mode)
    : PatternWindowAction(mode)
{
}

PatternWindowDummyAction::~PatternWindowDummyAction() = default;

} // namespace Tessaline

#include "tool/Action.h"

namespace Tessaline {

Action::~Action() = default;

} // namespace Tessaline

#include "trim/ButtonHole.h"

namespace Tessaline {

ButtonHole::ButtonHole()
{
    // The buttonhole kind wears its style's fabric rather than a print fabric of its own.
    Create(true, false, false, true);
}

ButtonHole::~ButtonHole() = default;

} // namespace Tessaline

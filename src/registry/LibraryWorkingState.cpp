// Initial values of the registry's working state.

#include "registry/Library.h"

namespace Tessaline {

void Library::InitializeWorkingState()
{
    m_CurrentUnit = UNIT_MILLIMETER;
    m_bUseLigneSize = false;
}

} // namespace Tessaline

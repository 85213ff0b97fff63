#include "fabric/TackLinePair.h"

#include "core/system/Assertion.h"

namespace Tessaline {

TackLinePair::~TackLinePair() = default;

void TackLinePair::MinusRefer()
{
    tsAssert(m_ReferCount > 0, __FILE__, __LINE__);
    if (m_ReferCount > 0)
        --m_ReferCount;
}

} // namespace Tessaline

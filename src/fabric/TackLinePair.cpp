#include "fabric/TackLinePair.h"

#include "core/system/Assertion.h"
#include "fabric/Tack.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

TackLinePair::~TackLinePair() = default;

void TackLinePair::MinusRefer()
{
    tsAssert(m_ReferCount > 0, __FILE__, __LINE__);
    if (m_ReferCount > 0)
        --m_ReferCount;
}

void TackLinePair::Save(TSVariantMap& map) const
{
    map.addKeyVal("listBasting", TSVariant(Tack::SaveList(m_TackList)));
}

} // namespace Tessaline

#include "fabric/ParametricPointPair.h"

#include "mathsim/TSVariantMap.h"

namespace Tessaline {

void ParametricPointPair::Save(TSVariantMap& map) const
{
    TSVariantMap first;
    m_First.Save(first);
    map.addKeyVal("mapParamPoint0", TSVariant(std::move(first)));
    TSVariantMap second;
    m_Second.Save(second);
    map.addKeyVal("mapParamPoint1", TSVariant(std::move(second)));
    map.addKeyVal("fLength", m_Length);
}

} // namespace Tessaline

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

bool ParametricPointPair::Load(const TSVariantMap& map, const PatternList& patterns,
                               unsigned int offset)
{
    TSVariantMap first;
    TSVariantMap second;
    const bool firstRead =
        map.toMap("mapParamPoint0", first) && m_First.Load(first, patterns, offset);
    const bool secondRead =
        map.toMap("mapParamPoint1", second) && m_Second.Load(second, patterns, offset);
    map.toFloat("fLength", m_Length);
    return firstRead && secondRead;
}

} // namespace Tessaline

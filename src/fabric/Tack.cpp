#include "fabric/Tack.h"

#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

Tack::Tack(const ParametricPoint& first, const ParametricPoint& second, float length)
{
    Push(first, second, length);
}

void Tack::Push(const ParametricPoint& first, const ParametricPoint& second, float length)
{
    m_Pairs.emplace_back(first, second, length);
}

void Tack::Save(TSVariantMap& map)
{
    TSVariantList pairs;
    pairs.reserve(m_Pairs.size());
    for (const ParametricPointPair& pair : m_Pairs) {
        TSVariantMap record;
        pair.Save(record);
        pairs.appendVal(TSVariant(std::move(record)));
    }
    map.addKeyVal("listParametricPointPair", TSVariant(std::move(pairs)));
}

void Tack::UpdateBarycentricCoord()
{
    for (ParametricPointPair& pair : m_Pairs)
        pair.UpdateBarycentricCoord();
}

TSVariantList Tack::SaveList(const std::vector<Basting*>& tacks)
{
    TSVariantList list;
    list.reserve(tacks.size());
    for (Basting* tack : tacks) {
        TSVariantMap record;
        record.addKeyVal("uiType", uint32_t(dynamic_cast<Tack*>(tack) ? 0 : 1));
        tack->Save(record);
        list.appendVal(TSVariant(std::move(record)));
    }
    return list;
}

} // namespace Tessaline

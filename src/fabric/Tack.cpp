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

Tack::Tack(const TSVariantMap& map, unsigned int version, const PatternList& patterns,
           unsigned int patternCountBefore)
{
    Load(map, version, patterns, patternCountBefore);
}

bool Tack::Load(const TSVariantMap& map, unsigned int, const PatternList& patterns,
                unsigned int patternCountBefore)
{
    m_Pairs.clear();
    TSVariantList pairs;
    if (!map.toList("listParametricPointPair", pairs))
        return false;
    bool whole = true;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        TSVariantMap record;
        ParametricPointPair pair;
        if (!pairs[i].toMap(record) || !pair.Load(record, patterns, patternCountBefore)) {
            whole = false;
            continue;
        }
        m_Pairs.push_back(pair);
    }
    return whole;
}

} // namespace Tessaline

#pragma once
// The garment's record as a test compares it before and after an edit: the patterns'
// records (PatternList::SavePac), without the entries that differ from one save to the
// next. A line without a taping fabric writes a fresh default fabric, whose name differs
// each time, so "mapSeamTapingFabric" entries are left out.

#include "editor/PatternEditor.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

namespace EditorTestFixtures {

inline TSVariant WithoutTapingFabrics(const TSVariant& value);

inline TSVariantMap WithoutTapingFabrics(const TSVariantMap& map)
{
    TSVariantMap out;
    for (const TSVariantMap::Entry& entry : map)
        if (entry.key != "mapSeamTapingFabric")
            out.addKeyVal(entry.key, WithoutTapingFabrics(entry.value));
    return out;
}

inline TSVariant WithoutTapingFabrics(const TSVariant& value)
{
    TSVariantMap map;
    if (value.toMap(map))
        return TSVariant(WithoutTapingFabrics(map));
    TSVariantList list;
    if (value.toList(list)) {
        TSVariantList out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.appendVal(WithoutTapingFabrics(list[i]));
        return TSVariant(std::move(out));
    }
    return value;
}

inline TSVariantMap GarmentRecord(Tessaline::PatternEditor& editor)
{
    TSVariantMap record;
    editor.patternList.SavePac(record, false);
    return WithoutTapingFabrics(record);
}

} // namespace EditorTestFixtures

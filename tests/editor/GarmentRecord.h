#pragma once
// The garment's pattern record as saved (PatternList::SavePac), for tests that compare the
// garment before and after a change. A line without a taping fabric writes a fresh default
// fabric, whose name differs from one save to the next; the records leave those entries
// out.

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

// The same with the garment's sewings beside the patterns.
inline TSVariantMap GarmentRecordWithSewings(Tessaline::PatternEditor& editor)
{
    TSVariantMap sewings;
    editor.seamLinePairGroupList.SavePac(sewings);
    TSVariantMap record;
    record.addKeyVal("patterns", TSVariant(GarmentRecord(editor)));
    record.addKeyVal("sewings", TSVariant(WithoutTapingFabrics(sewings)));
    return record;
}

} // namespace EditorTestFixtures

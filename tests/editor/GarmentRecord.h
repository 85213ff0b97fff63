#pragma once
// The garment's pattern record as saved (PatternList::SavePac), for tests that compare the
// garment before and after a change. A line without a taping fabric writes a fresh default
// fabric, whose name differs from one save to the next; the records leave those entries
// out. They also leave out the meshes and the mesh indices of lines and seam lines: the 3D
// synchronisation derives them, and a rebuild of a few patterns numbers them otherwise
// than a rebuild of the whole garment that an undo or redo may run.

#include "editor/PatternEditor.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace EditorTestFixtures {

// The keys of what the records leave out.
constexpr std::string_view kDerivedRecordKeys[] = {"mapSeamTapingFabric",
                                                   "listMeshPoint",
                                                   "arrMeshPointIndex",
                                                   "bMeshEdgeList",
                                                   "baPos3D",
                                                   "baPosition3D",
                                                   "baQuad",
                                                   "baRest",
                                                   "baTex",
                                                   "baTri",
                                                   "baTriIndex3D",
                                                   "uiQuadCount",
                                                   "uiTriangleCount",
                                                   "uiTriangleCount3D",
                                                   "uiVertexCount2D",
                                                   "uiVertexCount3D"};

inline bool IsDerivedRecordKey(std::string_view key)
{
    return std::find(std::begin(kDerivedRecordKeys), std::end(kDerivedRecordKeys), key) !=
           std::end(kDerivedRecordKeys);
}

inline TSVariant WithoutDerivedEntries(const TSVariant& value);

inline TSVariantMap WithoutDerivedEntries(const TSVariantMap& map)
{
    TSVariantMap out;
    for (const TSVariantMap::Entry& entry : map)
        if (!IsDerivedRecordKey(entry.key))
            out.addKeyVal(entry.key, WithoutDerivedEntries(entry.value));
    return out;
}

inline TSVariant WithoutDerivedEntries(const TSVariant& value)
{
    TSVariantMap map;
    if (value.toMap(map))
        return TSVariant(WithoutDerivedEntries(map));
    TSVariantList list;
    if (value.toList(list)) {
        TSVariantList out;
        for (std::size_t i = 0; i < list.size(); ++i)
            out.appendVal(WithoutDerivedEntries(list[i]));
        return TSVariant(std::move(out));
    }
    return value;
}

inline TSVariantMap GarmentRecord(Tessaline::PatternEditor& editor)
{
    TSVariantMap record;
    editor.patternList.SavePac(record, false);
    return WithoutDerivedEntries(record);
}

// The same with the garment's sewings beside the patterns.
inline TSVariantMap GarmentRecordWithSewings(Tessaline::PatternEditor& editor)
{
    TSVariantMap sewings;
    editor.seamLinePairGroupList.SavePac(sewings);
    TSVariantMap record;
    record.addKeyVal("patterns", TSVariant(GarmentRecord(editor)));
    record.addKeyVal("sewings", TSVariant(WithoutDerivedEntries(sewings)));
    return record;
}

} // namespace EditorTestFixtures

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "geometry2d/Segment.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairWalk.h"

namespace Tessaline {

namespace {

constexpr const char* kSegmentSetsFile = "editor/PatternEditorSegmentSets.cpp";

// Both sides of a valid pair rebuild their segment lists, which must then run segment for
// segment through the same sets; an invalid pair's sides get empty lists.
void MakeSeamLineSegmentLists(const SeamLinePairGroupList& sewings)
{
    ForEachSeamLinePair(sewings, [](SeamLinePair& pair) {
        SeamLine& first = pair.GetSeamLine(0);
        SeamLine& second = pair.GetSeamLine(1);
        if (!pair.IsValid(false, true)) {
            first.ClearSegmentList();
            second.ClearSegmentList();
            return;
        }
        first.MakeSegmentList(false);
        second.MakeSegmentList(false);
        const std::vector<Segment*>& a = first.GetSegmentList();
        const std::vector<Segment*>& b = second.GetSegmentList();
        tsAssert(a.size() == b.size(), kSegmentSetsFile, __LINE__);
        for (size_t k = 0; k < a.size() && k < b.size(); ++k)
            tsAssert(a[k]->GetSegmentSet() == b[k]->GetSegmentSet(), kSegmentSetsFile, __LINE__);
    });
}

} // namespace

bool PatternEditor::MakeSegmentSetList(bool wholeGarment, const PatternList& patterns,
                                       const SeamLinePairGroupList& inputSewings,
                                       SeamLinePairGroupList& virtualSewings,
                                       SeamLinePairGroupList& meshingSewings)
{
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->UpdateLengthParam(true);
    ComputeLineSegmentationForMeshing(patterns, inputSewings);
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->InsertPointToSegmentList();

    // Every pattern gets its segments before any virtual sewing is made of its points.
    m_SegmentSetList.DeleteAll(false);
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->MakeSegmentList(&m_SegmentSetList);
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->MakeVirtualSeamLinePairGroupListFromVirtualSeamPoint(virtualSewings);
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->ClearDataForLineMeshing();

    if (wholeGarment)
        for (SeamLinePairGroup* group : inputSewings)
            meshingSewings.push_back(group);
    for (SeamLinePairGroup* group : virtualSewings)
        meshingSewings.push_back(group);

    // Without the whole garment the input sewings take no part in the first pass.
    const SeamLinePairGroupList noSewings(false);
    if (!SyncSeamLinePairGroup(patterns, meshingSewings, wholeGarment ? inputSewings : noSewings,
                               virtualSewings, false, true, false))
        return false;
    MakeSeamLineSegmentLists(meshingSewings);
    return true;
}

} // namespace Tessaline

#include "sewing/SeamLinePairGroupList.h"

#include "editor/ParamDataForShapeModif.h"
#include "sewing/SeamLineStitchPair.h"
#include "sewing/SeamLineStitchPairList.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"

namespace Tessaline {

namespace {

// The records of the stitch lines on both sides of every pair of the list.
void AppendStitchPairEnds(std::vector<ParamDataForShapeModif>& records, int32_t kind,
                          SeamLinePairGroup* sewing, const SeamLineStitchPairList& pairs,
                          const std::vector<Line*>& lines)
{
    for (SeamLineStitchPair* pair : pairs) {
        if (!pair)
            continue;
        for (unsigned side = 0; side < 2; ++side)
            for (ThickParametricLine* stitch : pair->GetStitches(side))
                ParamDataForShapeModif::AppendEnds(records, kind, stitch, sewing, lines);
    }
}

} // namespace

void SeamLinePairGroupList::BackupParametricLinesFromLines(
    std::vector<ParamDataForShapeModif>& records, std::vector<Line*> lines,
    std::set<SeamLinePairGroup*>& recorded)
{
    for (SeamLinePairGroup* sewing : *this) {
        if (!sewing)
            continue;
        for (unsigned side = 0; side < 2; ++side) {
            ParametricLineGroup& group = (*sewing)[side];
            for (unsigned i = 0; i < group.Size(); ++i)
                if (ParamDataForShapeModif::AppendEnds(records, ParamDataForShapeModif::kSewingSide,
                                                       group[i], sewing, lines))
                    recorded.insert(sewing);
        }
        AppendStitchPairEnds(records, ParamDataForShapeModif::kSeamLineStitch, sewing,
                             sewing->GetStitchPairList(), lines);
        AppendStitchPairEnds(records, ParamDataForShapeModif::kSeamLinePuckering, sewing,
                             sewing->GetPuckeringPairList(), lines);
    }
}

} // namespace Tessaline

#include "editor/PatternEditor.h"

#include "geometry2d/Line.h"
#include "meshing/PatternLineSegmentation.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"

namespace Tessaline {

namespace {

// Every sewing end becomes a split parameter of its line (repeats are allowed).
void AddSewingEnds(const SeamLinePairGroupList& groups)
{
    for (SeamLinePairGroup* group : groups) {
        if (!group)
            continue;
        for (SeamLinePair* pair : group->GetSeamLinePairList()) {
            if (!pair)
                continue;
            for (unsigned side = 0; side < 2; ++side) {
                SeamLine& seam = pair->GetSeamLine(side);
                if (Line* start = seam.GetStartLine())
                    start->GetSewingEndAlphaList().push_back(seam.GetStartRatio());
                if (Line* end = seam.GetEndLine())
                    end->GetSewingEndAlphaList().push_back(seam.GetEndRatio());
            }
        }
    }
}

} // namespace

void PatternEditor::ComputeLineSegmentationForMeshing(const PatternList& patterns,
                                                      const SeamLinePairGroupList& groups)
{
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        pattern->ClearDataForLineMeshing();
        pattern->DeleteVirtualSeamPointPairList();
    }
    AddSewingEnds(groups);
    for (Pattern* pattern : patterns)
        if (pattern)
            PatternLineSegmentation(*pattern).Compute();
}

} // namespace Tessaline

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"

namespace Tessaline {

namespace {

// Whether a seam line of the side lies on the shape; every seam line of the side must exist.
bool SideLiesOnShape(ParametricLineGroup& side, const Shape2D* shape)
{
    bool found = false;
    for (unsigned i = 0; i < side.Size(); ++i) {
        ThickParametricLine* line = side[i];
        tsAssert(line != nullptr, __FILE__, __LINE__);
        found = found || (line && line->GetShape2D() == shape);
    }
    return found;
}

} // namespace

void PatternEditor::GetRelatedSeamLinePairGroupListWithPatternList(PatternList& patterns,
                                                                   SeamLinePairGroupList& out,
                                                                   bool mtoNOnly)
{
    for (SeamLinePairGroup* sewing : seamLinePairGroupList)
        if (sewing && (!mtoNOnly || sewing->IsMtoN()) && sewing->IsRelatedWithPatternList(patterns))
            out.push_back(sewing);
}

void PatternEditor::GetRelatedSeamLinePairGroupListWithShape2D(Shape2D* shape,
                                                               SeamLinePairGroupList& out,
                                                               bool mtoNOnly)
{
    for (SeamLinePairGroup* sewing : seamLinePairGroupList) {
        if (!sewing || (mtoNOnly && !sewing->IsMtoN()))
            continue;
        if (SideLiesOnShape((*sewing)[0], shape) || SideLiesOnShape((*sewing)[1], shape))
            out.push_back(sewing);
    }
}

} // namespace Tessaline

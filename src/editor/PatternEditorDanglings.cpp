// PatternEditor: moving the items that hang on vanished patterns, shapes and lines out of
// the garment's lists.

#include "editor/PatternEditor.h"

#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ParametricLine.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

namespace {

// Walks list from the front; each item for which isDangling answers true gets onRemove,
// then is erased in place. The items kept stay in their order.
template <typename List, typename IsDangling, typename OnRemove>
void MoveDanglingItems(List& list, IsDangling isDangling, OnRemove onRemove)
{
    for (auto item = list.begin(); item != list.end();) {
        if (isDangling(*item)) {
            onRemove(*item);
            item = list.erase(item);
        } else {
            ++item;
        }
    }
}

} // namespace

bool PatternEditor::DoesExist(Pattern* pattern)
{
    if (!pattern)
        return false;
    return std::find(patternList.begin(), patternList.end(), pattern) != patternList.end();
}

bool PatternEditor::DoesExist(ParametricLine* line)
{
    if (!line)
        return false;
    Shape2D* shape = line->GetShape2D();
    if (!shape || !Transformer::DoesExist(shape))
        return false;
    const LineList& lines = shape->GetLineList();
    if (lines.empty())
        return false;
    const auto holds = [&lines](const Line* wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    };
    return holds(line->GetStartLine()) && holds(line->GetEndLine());
}

void PatternEditor::DeleteDanglings(ClothItems& removed)
{
    DeleteDanglingSeamLinePairGroup(removed.seamLinePairGroupList);
    // The removals above may have cut loose sewings that held a trim's own pattern.
    DeleteDanglingSeamLinePairGroup(removed.seamLinePairGroupList);
    DeleteDanglingSubLayer(removed.subLayerList);
}

void PatternEditor::DeleteDanglingSeamLinePairGroup(SeamLinePairGroupList& removed)
{
    const auto isDangling = [this](SeamLinePairGroup* sewing) {
        if (!sewing)
            return false;
        for (unsigned side = 0; side < 2; ++side) {
            ParametricLineGroup& lines = (*sewing)[side];
            for (unsigned i = 0; i < lines.Size(); ++i) {
                if (!DoesExist(static_cast<ParametricLine*>(lines[i])))
                    return true;
            }
        }
        return false;
    };
    // A trim's own sewing goes with its trim, which keeps it for undo.
    MoveDanglingItems(seamLinePairGroupList, isDangling, [&removed](SeamLinePairGroup* sewing) {
        if (sewing->IsEditable())
            removed.push_back(sewing);
    });
}

void PatternEditor::DeleteDanglingSubLayer(std::vector<SubLayer>& removed)
{
    MoveDanglingItems(
        subLayerList,
        [this](const SubLayer& relation) {
            return !DoesExist(relation.GetMainPattern()) || !DoesExist(relation.GetSubPattern());
        },
        [&removed](const SubLayer& relation) { removed.push_back(relation); });
}

} // namespace Tessaline

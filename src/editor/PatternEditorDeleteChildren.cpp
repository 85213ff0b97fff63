// PatternEditor: the removal step of deleting the selection: whole patterns, the
// selected children of the patterns that stay, then what was left dangling.

#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "pattern/UndoPatternAndShape.h"

#include <algorithm>

namespace Tessaline {

void PatternEditor::DeleteAllSelectedPattern()
{
    patternList.DeleteAllSelected();
}

void PatternEditor::DeleteSelectedObject(std::vector<UndoPatternAndShape*>& patternEntries,
                                         std::vector<UndoShapePointLine*>& pointLineEntries,
                                         ClothItems& removed,
                                         std::map<Pattern*, Pattern*>& /*symmetryMap*/)
{
    for (Pattern* pattern : patternList) {
        if (pattern && pattern->IsToBeDeleted())
            removed.patternList.push_back(pattern);
    }
    DeleteAllSelectedPattern();
    // A pattern whose points and lines are all locked stays in the garment; the bundle
    // holds only what really left it.
    auto& bundled = removed.patternList;
    bundled.erase(std::remove_if(bundled.begin(), bundled.end(),
                                 [this](Pattern* pattern) { return DoesExist(pattern); }),
                  bundled.end());
    for (Pattern* pattern : patternList) {
        if (pattern)
            pattern->MakeDeletedChildrenList(patternEntries, pointLineEntries);
    }
    for (UndoPatternAndShape* entry : patternEntries) {
        Pattern* pattern = entry ? entry->GetPattern() : nullptr;
        if (!pattern)
            continue;
        pattern->DeleteAllSelectedShape2D();
        pattern->DeleteAllRelatedSelectedShape2D(true, true);
        pattern->DeleteAllSelectedPrintTexture();
        pattern->DeleteSelectedAnnotation();
    }
    DeleteDanglings(removed);
}

} // namespace Tessaline

#include "editor/PatternEditor.h"

#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/Shape2DList.h"

#include <vector>

namespace Tessaline {

namespace {

// Every shape whose thick lines a deletion looks at: each pattern's outline, then its inner
// shapes, patterns in list order.
std::vector<Shape2D*> ThickLineShapes(const PatternList& patterns)
{
    std::vector<Shape2D*> shapes;
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        shapes.push_back(pattern);
        for (Shape2D* inner : pattern->GetInnerShapes()) {
            if (inner)
                shapes.push_back(inner);
        }
    }
    return shapes;
}

bool HasSelectedThickLine(const PatternList& patterns, int kind)
{
    for (Shape2D* shape : ThickLineShapes(patterns)) {
        ThickParametricLineList lines;
        shape->GetThickParametricLineList(lines, kind);
        if (lines.IsSelected())
            return true;
    }
    return false;
}

// Takes the selected lines of the kind off every shape (they stay in the shape's owner
// list) and unselects them; appends each changed shape with its list before.
void TakeSelectedThickLines(const PatternList& patterns, int kind, Shape2DList& shapes,
                            std::vector<ThickParametricLineList>& listsBefore)
{
    for (Shape2D* shape : ThickLineShapes(patterns)) {
        ThickParametricLineList before;
        shape->GetThickParametricLineList(before, kind);
        if (!before.IsSelected())
            continue;
        ThickParametricLineList kept;
        for (ThickParametricLine* line : before) {
            if (line && line->IsSelected())
                line->Unselect();
            else
                kept.push_back(line);
        }
        shape->SetThickParametricLineList(kept, kind);
        shapes.push_back(shape);
        listsBefore.push_back(before);
    }
}

} // namespace

bool PatternEditor::IsDecorStitchSelected()
{
    return HasSelectedThickLine(patternList, ThickParametricLine::THICK_LINE_STITCH);
}

bool PatternEditor::IsOuterlinePuckeringSelected()
{
    return HasSelectedThickLine(patternList, ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
}

bool PatternEditor::IsInstructionLineSelected()
{
    return HasSelectedThickLine(patternList, ThickParametricLine::THICK_LINE_INSTRUCTION_LINE);
}

void PatternEditor::DeleteSelectedDecorStitches(Shape2DList& shapes,
                                                std::vector<ThickParametricLineList>& listsBefore,
                                                bool)
{
    TakeSelectedThickLines(patternList, ThickParametricLine::THICK_LINE_STITCH, shapes,
                           listsBefore);
}

void PatternEditor::DeleteSelectedOuterlinePuckerings(
    Shape2DList& shapes, std::vector<ThickParametricLineList>& listsBefore, bool)
{
    TakeSelectedThickLines(patternList, ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING, shapes,
                           listsBefore);
}

void PatternEditor::DeleteSelectedInstructionLines(
    Shape2DList& shapes, std::vector<ThickParametricLineList>& listsBefore, bool)
{
    TakeSelectedThickLines(patternList, ThickParametricLine::THICK_LINE_INSTRUCTION_LINE, shapes,
                           listsBefore);
}

} // namespace Tessaline

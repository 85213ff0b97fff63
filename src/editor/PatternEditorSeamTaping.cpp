#include "editor/PatternEditor.h"

#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "undo/UnReSeamTaping.h"

#include <vector>

namespace Tessaline {

bool PatternEditor::Set2DLineToSeamTaping(bool add)
{
    std::vector<Line*> changed;
    std::vector<UnReSeamTaping::Taping> before;
    const auto visit = [&](Shape2D* shape) {
        if (!shape)
            return;
        for (Line* line : shape->GetLineList()) {
            if (!line || !line->IsSelected() || line->IsSeamTaping() == add)
                continue;
            before.push_back(UnReSeamTaping::Taping::Of(*line));
            line->SetLineToSeamTaping(add);
            changed.push_back(line);
        }
    };
    for (Pattern* pattern : patternList) {
        visit(pattern);
        if (pattern) {
            for (Shape2D* inner : pattern->GetInnerShapes())
                visit(inner);
        }
    }
    if (changed.empty())
        return false;
    PushBackUnReStack(new UnReSeamTaping(this, changed, before));
    return true;
}

bool PatternEditor::DeleteSelectedSeamTaping()
{
    return Set2DLineToSeamTaping(false);
}

} // namespace Tessaline

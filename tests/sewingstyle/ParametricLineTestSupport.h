#pragma once
// Outlines for the parametric line tests: patterns whose outline lines have known lengths,
// an inner shape on a pattern, and a pattern editor holding patterns as the garment does.

#include "editor/PatternEditor.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ParametricLine.h"

#include <memory>
#include <vector>

namespace ParametricLineTestSupport {

using namespace Tessaline;

// A 100 x 100 square (four straight lines of 100 mm), closed or open (three lines).
inline std::vector<vec2> SquareCorners()
{
    return {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
}

// A pattern over positions; closed gives one line per corner, open one fewer.
inline std::unique_ptr<Pattern> MakePattern(const std::vector<vec2>& corners, bool closed,
                                            const std::vector<int>& kinds = {})
{
    auto pattern = std::make_unique<Pattern>();
    if (kinds.empty())
        pattern->Shape2D::Create(corners, nullptr, closed, false, false);
    else
        pattern->Shape2D::Create(corners, kinds, nullptr, closed, false, false);
    pattern->UpdateLengthParam(false);
    pattern->UpdateIndex();
    return pattern;
}

inline Line* LineAt(Shape2D& shape, unsigned index)
{
    return shape.GetLineList()[index];
}

// A pattern editor whose garment lists the given patterns in order (also as its children, so
// that renumbering the editor numbers the patterns); the links are undone at the end.
class EditorWithPatterns {
  public:
    explicit EditorWithPatterns(std::vector<Pattern*> patterns)
    {
        for (Pattern* pattern : patterns) {
            editor.AddChild(pattern);
            editor.patternList.push_back(pattern);
        }
        editor.UpdateIndex();
    }
    ~EditorWithPatterns()
    {
        editor.patternList.clear();
        editor.DetachAllChildren();
    }

    PatternEditor editor;
};

} // namespace ParametricLineTestSupport

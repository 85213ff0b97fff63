#pragma once
// The undo record of per-size positions of points edited (the grading of selected points
// set or mirrored). It keeps the pairs (size index, position) that were applied and, for
// every point of the patterns concerned (linked points change with their partners), the
// per-size positions before and after. Undo and Redo put one side back and let the
// patterns and their inner shapes rebuild. The record owns none of the shapes.
//
// Level: 6 (the garment's shapes are rebuilt).

#include "geometry2d/PointList.h"
#include "mathsim/vec2.h"
#include "scene/UnReFunction.h"

#include <map>
#include <utility>
#include <vector>

namespace Tessaline {

class Pattern;
class Point;
class Shape2D;

class UnReEditGradingPosition : public UnReFunction {
  public:
    using GradingPositions = std::map<Point*, std::vector<vec2>>;

    // before: the per-size positions of the patterns' points before the edit; the state
    // after is read from the patterns now.
    UnReEditGradingPosition(Editor2D* editor, const std::vector<Pattern*>& patterns,
                            const std::vector<Shape2D*>& shapes,
                            const std::vector<PointList>& pointLists,
                            const std::vector<std::pair<unsigned, vec2>>& pairs,
                            const GradingPositions& before);
    ~UnReEditGradingPosition() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;

    const std::vector<std::pair<unsigned, vec2>>& GetPairs() const { return m_Pairs; }

    // The per-size positions of every point of the patterns, inner shapes included.
    static void ReadGradingPositions(const std::vector<Pattern*>& patterns, GradingPositions& out);

  private:
    void Restore(const GradingPositions& positions);

    std::vector<Pattern*> m_Patterns;
    std::vector<Shape2D*> m_Shapes;
    std::vector<PointList> m_PointLists;
    std::vector<std::pair<unsigned, vec2>> m_Pairs;
    GradingPositions m_Before;
    GradingPositions m_After;
};

} // namespace Tessaline

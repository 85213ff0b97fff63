#pragma once
// The undo record of a grading size added to or deleted from a grading rule table, with
// the matching size of every pattern the table grades. It keeps the size's name and
// index and, per pattern, the per-size positions of all points while the size exists;
// the side without the size drops that entry again. The record owns neither the table nor
// the patterns.
//
// Level: 0.

#include "mathsim/vec2.h"
#include "scene/UnReFunction.h"

#include <map>
#include <vector>

namespace Tessaline {

class GradingRuleTable;
class Pattern;
class Point;

class UnReChangeHierachyOfGradingSize : public UnReFunction {
  public:
    using GradingPositions = std::map<Point*, std::vector<vec2>>;

    // positions: per pattern (in step with patterns), the positions with the size in.
    UnReChangeHierachyOfGradingSize(Editor2D* editor, const QString& name,
                                    const std::vector<Pattern*>& patterns, GradingRuleTable* table,
                                    const QString& sizeName, int index, bool added,
                                    const std::vector<GradingPositions>& positions);
    ~UnReChangeHierachyOfGradingSize() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    void PutSize();
    void TakeSize();

    std::vector<Pattern*> m_Patterns;
    GradingRuleTable* m_pTable;
    QString m_SizeName;
    int m_Index;
    bool m_bAdded;
    std::vector<GradingPositions> m_Positions;
};

} // namespace Tessaline

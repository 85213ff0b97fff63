#pragma once
// The undo record of patterns given another grading rule table (or none): per pattern its
// table name and the per-size positions of all its points, before and after the change.
// Undo and Redo put the names and the positions back; the shown positions of the points
// do not change. The record owns none of the patterns.
//
// Level: 0.

#include "mathsim/vec2.h"
#include "scene/UnReFunction.h"

#include <QtCore/QStringList>

#include <map>
#include <vector>

namespace Tessaline {

class Pattern;
class Point;

class UnReAssignGradingRule : public UnReFunction {
  public:
    using GradingPositions = std::map<Point*, std::vector<vec2>>;

    // The state after the change is read from the patterns now; the three lists run in
    // step (internal check).
    UnReAssignGradingRule(Editor2D* editor, const QString& name,
                          const std::vector<Pattern*>& patterns, const QStringList& formerNames,
                          const std::vector<GradingPositions>& formerPositions);
    ~UnReAssignGradingRule() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    const std::vector<Pattern*>& GetPatternList() const { return m_Patterns; }

  private:
    void Restore(const QStringList& names, const std::vector<GradingPositions>& positions);

    std::vector<Pattern*> m_Patterns;
    QStringList m_BeforeNames;
    QStringList m_AfterNames;
    std::vector<GradingPositions> m_BeforePositions;
    std::vector<GradingPositions> m_AfterPositions;
};

} // namespace Tessaline

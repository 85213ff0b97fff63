#pragma once
// The undo record of a change to the pattern editor's list of grading rule tables (a table
// added or deleted). It keeps the list before the change and the list after it; a table
// that is out of the editor's list in the present state is owned by the record, so a
// deleted table stays alive for its undo and an added one for its redo.
//
// Level: 0 (the patterns' shapes do not change).

#include "scene/UnReFunction.h"

#include <memory>
#include <vector>

namespace Tessaline {

class GradingRuleTable;
class PatternEditor;

class UnReChangeGradingRule : public UnReFunction {
  public:
    // before: the editor's tables before the change; the list after is the editor's now.
    UnReChangeGradingRule(PatternEditor* editor, const QString& name,
                          const std::vector<GradingRuleTable*>& before);
    ~UnReChangeGradingRule() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

    // Takes over tables the change took out of the editor's list.
    void KeepTables(std::vector<std::unique_ptr<GradingRuleTable>>& tables);

    const std::vector<GradingRuleTable*>& GetBeforeList() const { return m_Before; }
    const std::vector<GradingRuleTable*>& GetAfterList() const { return m_After; }

  private:
    void Restore(Editor2D* editor, const std::vector<GradingRuleTable*>& tables);

    std::vector<GradingRuleTable*> m_Before;
    std::vector<GradingRuleTable*> m_After;
    // The tables of either list that the editor does not hold at present.
    std::vector<std::unique_ptr<GradingRuleTable>> m_Parked;
};

} // namespace Tessaline

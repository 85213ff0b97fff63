#include "undo/UnReChangeGradingRule.h"

#include "editor/PatternEditor.h"
#include "exchange/GradingRuleTable.h"

namespace Tessaline {

UnReChangeGradingRule::UnReChangeGradingRule(PatternEditor* editor, const QString& name,
                                             const std::vector<GradingRuleTable*>& before)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, name), m_Before(before)
{
    if (editor)
        m_After = editor->GetGradingRuleTablePointerList();
}

UnReChangeGradingRule::~UnReChangeGradingRule() = default;

void UnReChangeGradingRule::KeepTables(std::vector<std::unique_ptr<GradingRuleTable>>& tables)
{
    for (auto& table : tables)
        m_Parked.push_back(std::move(table));
    tables.clear();
}

void UnReChangeGradingRule::Undo(Editor2D* editor)
{
    Restore(editor, m_Before);
}

void UnReChangeGradingRule::Redo(Editor2D* editor)
{
    Restore(editor, m_After);
}

void UnReChangeGradingRule::Restore(Editor2D* editor, const std::vector<GradingRuleTable*>& tables)
{
    if (auto* patternEditor = dynamic_cast<PatternEditor*>(editor))
        patternEditor->ReplaceGradingRuleTableList(tables, m_Parked);
}

} // namespace Tessaline

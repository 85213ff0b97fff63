// PatternEditor: the garment's grading rule tables.

#include "editor/PatternEditor.h"

#include "exchange/GradingRuleTable.h"

namespace Tessaline {

void PatternEditor::AddGradingRuleTable(std::unique_ptr<GradingRuleTable> table)
{
    if (table)
        m_GradingRuleTableList.push_back(std::move(table));
}

GradingRuleTable* PatternEditor::GetGradingRuleTable(const QString& name) const
{
    for (const auto& table : m_GradingRuleTableList) {
        if (table->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return table.get();
    }
    return nullptr;
}

} // namespace Tessaline

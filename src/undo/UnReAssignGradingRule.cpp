#include "undo/UnReAssignGradingRule.h"

#include "geometry2d/Point.h"
#include "core/system/Assertion.h"
#include "pattern/Pattern.h"

namespace Tessaline {

UnReAssignGradingRule::UnReAssignGradingRule(Editor2D* editor, const QString& name,
                                             const std::vector<Pattern*>& patterns,
                                             const QStringList& formerNames,
                                             const std::vector<GradingPositions>& formerPositions)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, name), m_Patterns(patterns), m_BeforeNames(formerNames),
      m_BeforePositions(formerPositions)
{
    tsAssert(size_t(formerNames.size()) == patterns.size() &&
                 formerPositions.size() == patterns.size(),
             __FILE__, __LINE__);
    for (Pattern* pattern : m_Patterns) {
        m_AfterNames.push_back(pattern->GetGradeRuleName());
        m_AfterPositions.emplace_back();
        pattern->GetAllGradingPositions(m_AfterPositions.back());
    }
}

UnReAssignGradingRule::~UnReAssignGradingRule() = default;

void UnReAssignGradingRule::Undo(Editor2D*)
{
    Restore(m_BeforeNames, m_BeforePositions);
}

void UnReAssignGradingRule::Redo(Editor2D*)
{
    Restore(m_AfterNames, m_AfterPositions);
}

void UnReAssignGradingRule::Restore(const QStringList& names,
                                    const std::vector<GradingPositions>& positions)
{
    for (size_t i = 0; i < m_Patterns.size() && i < positions.size(); ++i) {
        if (int(i) < names.size())
            m_Patterns[i]->SetGradeRuleName(names[int(i)]);
        for (const auto& entry : positions[i])
            entry.first->SetGradingPosition(entry.second);
    }
}

} // namespace Tessaline

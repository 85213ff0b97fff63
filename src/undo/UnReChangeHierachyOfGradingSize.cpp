#include "undo/UnReChangeHierachyOfGradingSize.h"

#include "core/system/Assertion.h"
#include "exchange/GradingRuleTable.h"
#include "geometry2d/Point.h"
#include "pattern/Pattern.h"

namespace Tessaline {

UnReChangeHierachyOfGradingSize::UnReChangeHierachyOfGradingSize(
    Editor2D* editor, const QString& name, const std::vector<Pattern*>& patterns,
    GradingRuleTable* table, const QString& sizeName, int index, bool added,
    const std::vector<GradingPositions>& positions)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, name), m_Patterns(patterns), m_pTable(table),
      m_SizeName(sizeName), m_Index(index), m_bAdded(added), m_Positions(positions)
{
    tsAssert(positions.size() == patterns.size(), __FILE__, __LINE__);
}

UnReChangeHierachyOfGradingSize::~UnReChangeHierachyOfGradingSize() = default;

void UnReChangeHierachyOfGradingSize::Undo(Editor2D*)
{
    if (m_bAdded)
        TakeSize();
    else
        PutSize();
}

void UnReChangeHierachyOfGradingSize::Redo(Editor2D*)
{
    if (m_bAdded)
        PutSize();
    else
        TakeSize();
}

void UnReChangeHierachyOfGradingSize::PutSize()
{
    if (m_pTable)
        m_pTable->InsertGradingSize(m_Index, m_SizeName);
    for (const GradingPositions& positions : m_Positions)
        for (const auto& entry : positions)
            entry.first->SetGradingPosition(entry.second);
}

void UnReChangeHierachyOfGradingSize::TakeSize()
{
    if (m_pTable)
        m_pTable->DeleteGradingSize(m_Index);
    for (Pattern* pattern : m_Patterns)
        pattern->DeleteGradingSize(m_Index);
}

} // namespace Tessaline

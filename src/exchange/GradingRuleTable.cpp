#include "exchange/GradingRuleTable.h"

namespace Tessaline {

GradingRuleTable::GradingRuleTable(const QString& name, const QStringList& sizes,
                                   unsigned defaultSize)
    : m_Name(name), m_SizeNames(sizes), m_DefaultSize(defaultSize)
{
}

} // namespace Tessaline

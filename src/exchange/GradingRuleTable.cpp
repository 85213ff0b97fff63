#include "exchange/GradingRuleTable.h"

#include "core/text/StringIO.h"
#include "editor/PatternEditor.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

namespace Tessaline {

GradingRuleTable::GradingRuleTable(const QString& name, const QStringList& sizes,
                                   unsigned defaultSize)
    : m_SizeNames(sizes)
{
    SetName(name);
    SetDefaultSize(defaultSize);
}

void GradingRuleTable::SetNameByProperty(QString name)
{
    Library* const library = Library::GetInstance();
    if (PatternEditor* editor = library ? library->GetPatternEditor() : nullptr)
        editor->ChangedGradingRuleName(GetName(), name);
    SetName(name);
}

unsigned GradingRuleTable::GetDefaultSizeIndex() const
{
    for (int i = 0; i < m_SizeNames.size(); ++i) {
        if (m_SizeNames[i].compare(m_DefaultSizeName, Qt::CaseInsensitive) == 0)
            return unsigned(i);
    }
    return 0;
}

void GradingRuleTable::SetDefaultSize(unsigned index)
{
    if (index < unsigned(m_SizeNames.size()))
        m_DefaultSizeName = m_SizeNames[int(index)];
}

void GradingRuleTable::AddGradingSize(const QString& name)
{
    m_SizeNames.push_back(name);
}

void GradingRuleTable::InsertGradingSize(int index, const QString& name)
{
    m_SizeNames.insert(qBound(0, index, int(m_SizeNames.size())), name);
}

QString GradingRuleTable::DeleteGradingSize(int index)
{
    if (index < 0 || index >= m_SizeNames.size())
        return QString();
    return m_SizeNames.takeAt(index);
}

void GradingRuleTable::Save(TSVariantMap& map)
{
    WriteString(map, "qsTSGradingItem_GradeRuleName", GetName());
    WriteString(map, "qsTSGradingItem_DefaultSize", m_DefaultSizeName);
    TSVariantList sizes;
    sizes.reserve(std::size_t(m_SizeNames.size()));
    for (const QString& name : m_SizeNames) {
        TSVariantMap size;
        WriteString(size, "qsTSGradingRuleData_Size", name);
        sizes.appendVal(TSVariant(std::move(size)));
    }
    map.addKeyVal("listGradingNode", TSVariant(std::move(sizes)));
}

void GradingRuleTable::Load(const TSVariantMap& map)
{
    QString name = GetName();
    ReadString(map, "qsTSGradingItem_GradeRuleName", name);
    SetName(name);
    ReadString(map, "qsTSGradingItem_DefaultSize", m_DefaultSizeName);
    TSVariantList sizes;
    if (!map.toList("listGradingNode", sizes))
        return;
    m_SizeNames.clear();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        TSVariantMap size;
        QString sizeName;
        if (sizes[i].toMap(size))
            ReadString(size, "qsTSGradingRuleData_Size", sizeName);
        if (!sizeName.isEmpty())
            m_SizeNames.push_back(sizeName);
    }
}

} // namespace Tessaline

#pragma once
// A grading rule table: the named list of a garment's grading sizes and the default size.
// The pattern editor keeps the tables; a pattern names the table that grades it.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessaline {

class GradingRuleTable {
  public:
    // No name, no sizes, default size 0.
    GradingRuleTable() = default;
    GradingRuleTable(const QString& name, const QStringList& sizes, unsigned defaultSize);

    const QString& GetName() const { return m_Name; }
    void SetName(const QString& name) { m_Name = name; }
    const QStringList& GetSizeNameList() const { return m_SizeNames; }
    unsigned GetDefaultSize() const { return m_DefaultSize; }
    // The number of grading sizes.
    int GetGradingSize() const { return int(m_SizeNames.size()); }

  private:
    QString m_Name;
    QStringList m_SizeNames;
    unsigned m_DefaultSize = 0;
};

} // namespace Tessaline

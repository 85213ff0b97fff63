#pragma once
// A grading rule table: the named list of a garment's grading sizes and the default size,
// an element of the document named by the table's name (so that it can be selected).
// The pattern editor keeps the tables; a pattern names the table that grades it. The
// default size is the size shown for the patterns of the table; it is kept by name, so
// that it follows its size when sizes are added or removed before it.

#include "scene/Element.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tessaline {

class GradingRuleTable : public Element {
  public:
    // No name, no sizes, default size 0.
    GradingRuleTable() = default;
    // The default size is the size at defaultSize; none when it is outside the list.
    GradingRuleTable(const QString& name, const QStringList& sizes, unsigned defaultSize);

    // The patterns graded by the old name are renamed with the table (through the
    // registry's pattern editor), then the table takes the name.
    void SetNameByProperty(QString name) override;

    // The size names, in order.
    const QStringList& GetSizeList() const { return m_SizeNames; }
    const QStringList& GetSizeNameList() const { return m_SizeNames; }
    // The number of grading sizes.
    int GetGradingSize() const { return int(m_SizeNames.size()); }

    // The index of the first size whose name equals the default size's name ignoring
    // case; 0 when none does.
    unsigned GetDefaultSizeIndex() const;
    // Makes the size at index the default; an index outside the list is ignored.
    void SetDefaultSize(unsigned index);

    // Appends a size of that name.
    void AddGradingSize(const QString& name);
    // Puts a size of that name at index (clamped to the end of the list).
    void InsertGradingSize(int index, const QString& name);
    // Removes the size at index and returns its name; an empty name, changing nothing,
    // for an index outside the list.
    QString DeleteGradingSize(int index);

    // Record
    // "qsTSGradingItem_GradeRuleName" (the name), then the size data: the default size's
    // name under "qsTSGradingItem_DefaultSize" and "listGradingNode", one map per size in
    // order holding its name under "qsTSGradingRuleData_Size".
    void Save(TSVariantMap& map) override;
    using Element::Save;

  private:
    QStringList m_SizeNames;
    QString m_DefaultSizeName;

    // Reading the record (GradingRuleTable.cpp)
  public:
    // Reads the keys of Save: the table takes the name read, the default size and the
    // size names, in order (entries without a name are skipped). Absent keys keep what
    // the table holds.
    void Load(const TSVariantMap& map);
    using Element::Load;
};

} // namespace Tessaline

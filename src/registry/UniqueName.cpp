#include "registry/UniqueName.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace Tessaline {

namespace {

const QString& Space()
{
    static const QString kSpace = QStringLiteral(" ");
    return kSpace;
}

bool IsDecimal(const QString& text)
{
    bool ok = false;
    text.toInt(&ok, 10);
    return ok;
}

} // namespace

QString UniqueName::ComputeBaseName(const QString& name)
{
    const QString kCopySuffix = QStringLiteral(" Copy");
    const QStringList pieces = name.split(Space(), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return name;
    const int count = pieces.size();
    if (count == 1 || !IsDecimal(pieces.last()))
        return name + kCopySuffix;
    if (pieces[count - 2].compare(QLatin1String("Copy"), Qt::CaseInsensitive) == 0)
        return name.section(Space(), 0, count - 2);
    return name + kCopySuffix;
}

int UniqueName::NumberAfterFirstWord(const QString& text)
{
    bool ok = false;
    const int number = text.section(Space(), 1, 1).toInt(&ok, 10);
    return ok ? number : 0;
}

QString UniqueName::MakeCopyName(const QString& base, const std::vector<Entry>& entries)
{
    int highest = 0;
    for (const Entry& entry : entries) {
        if (!entry.present)
            continue;
        const QString rest = entry.name.section(base, 1, 1);
        if (!rest.isEmpty())
            highest = std::max(highest, NumberAfterFirstWord(rest));
    }
    return base + Space() + QString::number(highest + 1);
}

QString UniqueName::MakeDefaultName(const QString& prefix, const QString& emptyName,
                                    const std::vector<Entry>& entries)
{
    if (entries.empty() && !emptyName.isNull())
        return emptyName;
    int highest = 0;
    for (const Entry& entry : entries) {
        if (entry.present && entry.name.section(Space(), 0, 0) == prefix)
            highest = std::max(highest, NumberAfterFirstWord(entry.name));
    }
    return prefix + Space() + QString::number(highest + 1);
}

} // namespace Tessaline

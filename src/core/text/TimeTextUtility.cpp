#include "core/text/TimeTextUtility.h"

#include "macos/MacFileSystem.h"

namespace {

struct TimeParts {
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    QString decimals;
};

// Formats with two decimals first, so that 59.999 becomes 60.00 and counts as a minute.
TimeParts SplitSeconds(float seconds)
{
    const QStringList parts = QString::number(double(seconds), 'f', 2).split(QLatin1Char('.'));
    // A text that is not a number ("nan", "inf") or whose integer part does not fit reads
    // as 0 whole seconds.
    const qint64 whole = parts.value(0).toLongLong();
    TimeParts result;
    result.hours = whole / 3600;
    result.minutes = (whole % 3600) / 60;
    result.seconds = whole % 60;
    result.decimals = parts.value(1);
    return result;
}

} // namespace

namespace Tessaline {

QString GetDisplayTimeString(float seconds)
{
    const TimeParts parts = SplitSeconds(seconds);
    return QString::number(parts.hours) + QStringLiteral(" : ") + QString::number(parts.minutes) +
           QStringLiteral(" : ") + QString::number(parts.seconds) + QLatin1Char('.') +
           parts.decimals;
}

QStringList GetDisplayTimeStringList(float seconds)
{
    const TimeParts parts = SplitSeconds(seconds);
    return QStringList{QString::number(parts.hours), QString::number(parts.minutes),
                       QString::number(parts.seconds)};
}

QString GetStringUnitSpace()
{
    return GetStringUnitSpace(getStorageFreeSpace());
}

QString GetStringUnitSpace(qint64 freeBytes)
{
    if (freeBytes > 1000000000)
        return QStringLiteral("%1 GB").arg(freeBytes / 1000000000);
    if (freeBytes > 1000000)
        return QStringLiteral("%1 MB").arg(freeBytes / 1000000);
    if (freeBytes <= 1000)
        return QStringLiteral("%1 byte").arg(freeBytes);
    return QStringLiteral("%1 KB").arg(freeBytes / 1000);
}

} // namespace Tessaline

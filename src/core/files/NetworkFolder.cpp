#include "core/files/NetworkFolder.h"

#include "core/files/PathText.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

#include <algorithm>
#include <climits>

namespace Tessaline {

namespace {

// The whole run may take one wait and a second of sending per answer, plus start-up.
int PingTimeLimitMilliseconds(int count, int wait)
{
    const qint64 seconds = qint64(std::max(count, 1)) * (qint64(std::max(wait, 0)) + 1) + 2;
    return int(std::min<qint64>(seconds * 1000, INT_MAX));
}

bool IsAcceptableHost(const QString& host)
{
    return !host.isEmpty() && !host.startsWith(QLatin1Char('-'));
}

} // namespace

bool IsAccesibleNetworkFolder(const QString& path, const int& count, const int& wait)
{
    const QString host = GetHostNameFromQString(path);
    if (!IsAcceptableHost(host))
        return false;

    const QStringList arguments = {QStringLiteral("-c"), QString::number(count),
                                   QStringLiteral("-W"), QString::number(wait),
                                   QStringLiteral("--"), host};
    const int limit = PingTimeLimitMilliseconds(count, wait);
    QElapsedTimer clock;
    clock.start();
    QProcess ping;
    ping.start(QStringLiteral("ping"), arguments, QIODevice::ReadOnly);
    if (!ping.waitForStarted(limit))
        return false;
    const int remaining = int(std::max<qint64>(limit - clock.elapsed(), 1));
    if (!ping.waitForFinished(remaining)) {
        ping.kill();
        ping.waitForFinished(1000);
    }
    const QByteArray output = ping.readAllStandardOutput();
    if (output.isEmpty())
        return false;
    return QString::fromLocal8Bit(output).contains(QLatin1String("ttl"), Qt::CaseInsensitive);
}

bool DoesFileExist_N(const QString& path)
{
    QSettings settings(ProductInfo::GetInstance()->getName(),
                       QStringLiteral("NetworkFolderAccess"));
    settings.beginGroup(QStringLiteral("Ping"));
    const bool recorded = settings.contains(QStringLiteral("NetworkCheckEnabled"));
    if (!recorded)
        settings.setValue(QStringLiteral("NetworkCheckEnabled"), false);
    settings.endGroup();
    // The switch's default is only a record for the user to change; a store that cannot
    // take it leaves the answer, which never depends on it, as it is.
    if (!recorded)
        SyncSettings(settings);
    return QFileInfo::exists(path);
}

} // namespace Tessaline

#include "macos/MacUserFolders.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTextStream>

namespace {

constexpr char kPublicShareKey[] = "XDG_PUBLICSHARE_DIR";
constexpr char kDefaultPublicShareFolder[] = "Public";
constexpr char kHomePrefix[] = "$HOME";

QString ConfigurationFolder()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

// A value of user-dirs.dirs: a double-quoted text, "$HOME" or "$HOME/..." or an absolute
// path, with backslash escapes. Anything else gives a null string.
QString ExpandUserDirValue(QString value, const QString& home)
{
    value = value.trimmed();
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return QString();
    value = value.mid(1, value.size() - 2);
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size())
            ++i;
        unescaped += value[i];
    }
    if (unescaped == QLatin1String(kHomePrefix))
        return home;
    if (unescaped.startsWith(QLatin1String(kHomePrefix) + '/'))
        return home + unescaped.mid(int(sizeof(kHomePrefix) - 1));
    return QDir::isAbsolutePath(unescaped) ? unescaped : QString();
}

QString ReadUserDir(const QString& fileName, const QString& key, const QString& home)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString prefix = key + '=';
    QString found;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (!line.startsWith(prefix))
            continue;
        // Like the shell that reads the file, a later line wins.
        const QString value = ExpandUserDirValue(line.mid(prefix.size()), home);
        if (!value.isEmpty())
            found = value;
    }
    return found;
}

} // namespace

QString getPublicShareFolderPath()
{
    const QString home = QDir::homePath();
    const QString configured =
        ReadUserDir(ConfigurationFolder() + QStringLiteral("/user-dirs.dirs"),
                    QLatin1String(kPublicShareKey), home);
    const QString folder =
        configured.isEmpty() ? home + '/' + QLatin1String(kDefaultPublicShareFolder) : configured;
    return QDir::cleanPath(folder);
}

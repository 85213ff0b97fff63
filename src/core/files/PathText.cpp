#include "core/files/PathText.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace Tessaline {

QString GetOnlyFileName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetOnlyPath(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString GetCompleteBaseName(const QString& path)
{
    const QString name = GetOnlyFileName(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString GetFileExtension(const QString& path)
{
    const QString name = GetOnlyFileName(path);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString GetFileExtensionWithoutFileName(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString ChangeFileExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty())
        return QString();
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return extension;
    return path.left(dot + 1) + extension;
}

QString GetFilePathWithOutFileExtension(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

QString GetParentFolderPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QString folder = path;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return folder;
    return folder.left(slash);
}

QString GetParentFolderPath(const QString& path, int count)
{
    QString folder = path;
    for (int i = 0; i < count; ++i)
        folder = GetParentFolderPath(folder);
    return folder;
}

QString GetSlashAddedFolderPath(const QString& path)
{
    if (path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString GetFolderDelimeterRemovedFromString(const QString& text)
{
    QString result = text;
    result.remove(QLatin1Char('/'));
    result.remove(QLatin1Char('\\'));
    return result;
}

QString GetPathWithoutQuotation(const QString& path)
{
    const int first = path.indexOf(QLatin1Char('"'));
    if (first < 0)
        return path;
    const int last = path.lastIndexOf(QLatin1Char('"'));
    if (last == first)
        return path.mid(first + 1);
    return path.mid(first + 1, last - first - 1);
}

QString ConvertWindowsPathCharacterToLinux(const QString& path)
{
    return path;
}

QString GetFirstFilter(const QString& filter)
{
    if (filter.isEmpty())
        return QString();
    return filter.section(QLatin1Char('\n'), 0, 0);
}

QString GetFileNameWithPostfix(const QString& path, const QString& postfix)
{
    const QFileInfo info(path);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + postfix +
           QLatin1Char('.') + info.suffix();
}

void ExtractFileName(const QString& path, QString& out)
{
    out = QFileInfo(path).fileName();
}

void ExtractFolderPath(const QString& path, QString& out)
{
    out = QFileInfo(path).dir().path() + QLatin1Char('/');
}

QString GetHostNameFromQString(const QString& path)
{
    const int slash = path.indexOf(QLatin1Char('/'), 2);
    if (slash <= 3)
        return QStringLiteral("LocalHost");
    return path.mid(2, slash - 2);
}

bool IsLikelyNetworkFile(const QString& path)
{
    return path.startsWith(QLatin1String("//"));
}

} // namespace Tessaline

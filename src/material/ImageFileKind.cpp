#include "material/ImageFileKind.h"

#include <FreeImage.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace Tessaline {

bool ImageFileKind::IsImageFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QByteArray file = QFile::encodeName(path);
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(file.constData());
    return format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format);
}

bool ImageFileKind::IsArtworkFile(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QLatin1String("ai") || extension == QLatin1String("pdf");
}

QString ImageFileKind::ResolveDocumentFilePath(const QString& stored, const QString& documentFolder)
{
    if (stored.isEmpty() || documentFolder.isEmpty())
        return stored;
    const QString folder = QDir::cleanPath(QDir(documentFolder).absolutePath());
    // Documents written on Windows separate folders with backslashes.
    QString unixStored = QDir::fromNativeSeparators(stored);
    unixStored.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString byName = folder + QLatin1Char('/') + QFileInfo(unixStored).fileName();
    if (QDir::isRelativePath(unixStored) && !unixStored.startsWith(QLatin1Char('/'))) {
        const QString inside = QDir::cleanPath(folder + QLatin1Char('/') + unixStored);
        return inside.startsWith(folder + QLatin1Char('/')) ? inside : byName;
    }
    const QString absolute = QDir::cleanPath(unixStored);
    if (absolute.startsWith(folder + QLatin1Char('/')))
        return absolute;
    return IsImageFile(absolute) ? absolute : byName;
}

} // namespace Tessaline

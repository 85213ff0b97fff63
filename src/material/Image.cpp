#include "material/Image.h"

#include <FreeImage.h>

#include <QtCore/QFile>

namespace Tessaline {

namespace {

// The text after the last "." of path; empty without one.
QString ExtensionOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

} // namespace

Image::Image()
{
    SetName(QStringLiteral("Image"));
}

Image::~Image() = default;

bool Image::IsAIFile() const
{
    if (m_AIFilePath.isEmpty())
        return false;
    const QString extension = ExtensionOf(m_AIFilePath).toLower();
    return extension == QLatin1String("ai") || extension == QLatin1String("pdf");
}

QString Image::GetSaveFilePath() const
{
    const QString path = IsAIFile() ? m_AIFilePath : m_BitmapFilePath;
    if (!m_bDuplicatedFileName)
        return path;
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString base = fileName.left(fileName.indexOf(QLatin1Char('.')));
    return base + QLatin1Char('_') + QString::number(m_ID) + QLatin1Char('.') + ExtensionOf(path);
}

bool Image::ReadSize()
{
    m_Width = 0;
    m_Height = 0;
    const QByteArray file = QFile::encodeName(m_BitmapFilePath);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.constData(), 0);
    if (format == FIF_UNKNOWN)
        return false;
    const int flags = FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS : 0;
    FIBITMAP* bitmap = FreeImage_Load(format, file.constData(), flags);
    if (!bitmap)
        return false;
    m_Width = static_cast<int>(FreeImage_GetWidth(bitmap));
    m_Height = static_cast<int>(FreeImage_GetHeight(bitmap));
    FreeImage_Unload(bitmap);
    return true;
}

} // namespace Tessaline

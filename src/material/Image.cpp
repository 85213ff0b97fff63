#include "material/Image.h"

namespace Tessaline {

namespace ImageLocal {

// The text after the last "." of path; empty without one.
QString ExtensionOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

} // namespace ImageLocal

Image::Image()
{
    SetName(QStringLiteral("Image"));
}

Image::~Image() = default;

bool Image::IsAIFile() const
{
    if (m_AIFilePath.isEmpty())
        return false;
    const QString extension = ImageLocal::ExtensionOf(m_AIFilePath).toLower();
    return extension == QLatin1String("ai") || extension == QLatin1String("pdf");
}

QString Image::GetSaveFilePath() const
{
    const QString path = IsAIFile() ? m_AIFilePath : m_BitmapFilePath;
    if (!m_bDuplicatedFileName)
        return path;
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString base = fileName.left(fileName.indexOf(QLatin1Char('.')));
    return base + QLatin1Char('_') + QString::number(m_ID) + QLatin1Char('.') +
           ImageLocal::ExtensionOf(path);
}

} // namespace Tessaline

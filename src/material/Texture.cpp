#include "material/Texture.h"

#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "registry/Library.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cmath>

namespace Tessaline {

Texture::Texture()
{
    SetElementType(ElementType::PrintTexture);
}

Texture::Texture(const QString& path, int page)
{
    SetElementType(ElementType::PrintTexture);
    SetName(QFileInfo(path).fileName());
    SetImage(Library::GetInstance()->GetImageLibrary().GetArtworkImage(path, page));
}

Texture::Texture(const QString& path, const QString& folder)
{
    SetElementType(ElementType::PrintTexture);
    SetName(QFileInfo(path).fileName());
    QString file = path;
    if (!QFileInfo(file).isFile() && !folder.isEmpty())
        file = QDir(folder).filePath(QFileInfo(path).fileName());
    SetImage(Library::GetInstance()->GetImageLibrary().GetImage(file));
}

Texture::~Texture()
{
    if (!m_pImage)
        return;
    m_pImage->MinusRefer();
    // A blank image belongs to its one texture.
    if (m_pImage->IsBlank())
        delete m_pImage;
}

void Texture::SetImage(Image* image)
{
    m_pImage = image;
    if (!m_pImage)
        return;
    m_pImage->PlusRefer();
    m_SignedSize = GetRealSize();
}

QString Texture::GetRealImageFilePath() const
{
    if (!m_pImage)
        return QString();
    return m_pImage->IsAIFile() ? m_pImage->GetAIFilePath() : m_pImage->GetBitmapFilePath();
}

vec2 Texture::GetRealSize() const
{
    if (!m_pImage)
        return vec2(0.0f, 0.0f);
    return vec2(static_cast<float>(m_pImage->GetWidth()),
                static_cast<float>(m_pImage->GetHeight()));
}

void Texture::SetSignedAngle(const float& angle)
{
    float normalised = std::fmod(angle, 360.0f);
    if (normalised < 0.0f)
        normalised += 360.0f;
    // -0 and values that round up to 360 are kept as 0.
    m_SignedAngle = normalised >= 360.0f ? 0.0f : normalised + 0.0f;
}

void ConvertValidTexture(Texture*& texture)
{
    if (!texture)
        return;
    const Image* image = texture->GetImage();
    const QString file = image ? image->GetBitmapFilePath() : QString();
    if (image && !file.isEmpty() && QFileInfo(file).isFile())
        return;
    // A blank image comes from no file.
    if (image && image->IsBlank())
        return;
    delete texture;
    texture = nullptr;
}

} // namespace Tessaline

#include "material/Texture.h"

#include "core/files/FileSearch.h"
#include "core/geometry/Geometry2DUtility.h"
#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "registry/Library.h"

#include <GL/glew.h>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <vector>

namespace Tessaline {

namespace {

// Dots per millimetre of a picture without resolution information (72 dots per inch).
constexpr float kDefaultDotsPerMillimetre = 2.834449f;
constexpr float kPi = 3.1415927f;

ImageLibrary* SharedImageLibrary()
{
    Library* library = Library::GetInstance();
    return library ? &library->GetImageLibrary() : nullptr;
}

Image* LibraryImageAt(ImageLibrary& images, int index)
{
    return index < 0 ? nullptr : images.at(static_cast<size_t>(index));
}

} // namespace

bool Texture::IsArtworkPath(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == QLatin1String("ai") || extension == QLatin1String("pdf");
}

Texture::Texture()
{
    Initialize();
}

Texture::Texture(const QString& path, const QString& folder)
{
    Initialize();
    SetName(QFileInfo(path).fileName());
    Create(path, folder, QString());
}

Texture::Texture(const QString& path, const QString& folder, TextureType type,
                 const QString& texCoordName)
{
    Initialize();
    SetName(QFileInfo(path).fileName());
    Create(path, folder, QString());
    m_TextureType = type;
    m_TexCoordName = texCoordName;
}

Texture::Texture(const QString& path, int page)
{
    Initialize();
    SetName(QFileInfo(path).fileName());
    if (!IsArtworkPath(path))
        return;
    if (ImageLibrary* images = SharedImageLibrary())
        SetImage(images->GetArtworkImage(path, page));
}

Texture::Texture(const Texture* other)
{
    Initialize();
    Copy(other, false);
}

Texture::~Texture()
{
    if (!m_pImage)
        return;
    if (m_pImage->GetReferCount() > 0)
        m_pImage->MinusRefer();
    // A blank image is held by its texture alone; library pictures stay until the library
    // cleans up.
    else if (m_pImage->IsBlank())
        delete m_pImage;
}

void Texture::Initialize()
{
    SetElementType(ElementType::PrintTexture);
    m_SignedSize = vec2(1.0f, 1.0f);
    m_Translation = vec2(0.0f, 0.0f);
    m_TextureScale = mat4();
    m_TextureRotataion = mat4();
    m_TextureTarget = TEXTURE_TARGET_2D;
    m_bColorInverted = true;
    m_Intensity = 1.0f;
    m_WrapModeS = GL_REPEAT;
    m_WrapModeT = GL_REPEAT;
    m_TextureType = TEXTURE_GLOBAL;
    m_MinFilter = GL_LINEAR_MIPMAP_LINEAR;
    m_MagFilter = GL_LINEAR;
    m_BorderColor = vec4(0.0f, 0.0f, 0.0f, 0.0f);
    m_SignedAngle = 0.0f;
}

bool Texture::Create(const QString& path, const QString& folder, const QString& uniqueName)
{
    const QString resolved = GetAvailableFilePath(path, folder, uniqueName);
    ImageLibrary* images = SharedImageLibrary();
    if (resolved.isNull() || !images)
        return false;
    Image* image = LibraryImageAt(*images, images->Add(resolved));
    if (!image)
        return false;
    SetImage(image);
    return true;
}

bool Texture::Create(const QString& path, int page, const QString& folder,
                     const QString& uniqueName)
{
    const QString resolved = GetAvailableFilePath(path, folder, uniqueName);
    ImageLibrary* images = SharedImageLibrary();
    if (resolved.isNull() || !images)
        return false;
    Image* image = images->GetArtworkImage(resolved, page);
    if (!image)
        return false;
    SetImage(image);
    return true;
}

QString Texture::GetAvailableFilePath(const QString& path, const QString& folder,
                                      const QString& uniqueName)
{
    if (path.isEmpty())
        return QString();
    if (QFileInfo::exists(path))
        return path;
    std::vector<QString> candidates;
    if (!uniqueName.isEmpty())
        candidates.push_back(folder + uniqueName);
    candidates.push_back(folder);
    QString located = path;
    GetAvailableFileName(located, candidates);
    return located;
}

void Texture::SetImage(Image* image)
{
    if (image == m_pImage)
        return;
    if (m_pImage && m_pImage->GetReferCount() > 0)
        m_pImage->MinusRefer();
    m_pImage = image;
    if (m_pImage)
        m_pImage->PlusRefer();
}

void Texture::UnlinkImage()
{
    if (m_pImage && m_pImage->GetReferCount() > 0)
        m_pImage->MinusRefer();
}

void Texture::Copy(const Texture* other, bool newImage)
{
    if (!other)
        return;
    Image* image = other->GetImage();
    if (newImage) {
        ImageLibrary* images = SharedImageLibrary();
        image = images ? LibraryImageAt(*images, images->AddNew(other->GetRealImageFilePath()))
                       : nullptr;
    }
    SetImage(image);
    CopyExceptImage(other);
}

void Texture::CopyExceptImage(const Texture* other)
{
    if (!other)
        return;
    m_TextureType = other->m_TextureType;
    m_WrapModeS = other->m_WrapModeS;
    m_WrapModeT = other->m_WrapModeT;
    m_MinFilter = other->m_MinFilter;
    m_MagFilter = other->m_MagFilter;
    m_BorderColor = other->m_BorderColor;
    m_Translation = other->m_Translation;
    SetSignedSize(other->m_SignedSize);
    SetSignedAngle(other->m_SignedAngle);
    m_TextureTarget = other->m_TextureTarget;
    m_bColorInverted = other->m_bColorInverted;
    m_Intensity = other->m_Intensity;
}

QString Texture::GetBitmapImageFilePath() const
{
    return m_pImage ? m_pImage->GetBitmapFilePath() : QString();
}

QString Texture::GetRealImageFilePath() const
{
    if (!m_pImage)
        return QString();
    // An artwork picture is named by its artwork file.
    return m_pImage->IsAIFile() ? m_pImage->GetAIFilePath() : m_pImage->GetRealFilePath();
}

QString Texture::GetSaveImageFilePath() const
{
    return m_pImage ? m_pImage->GetSaveFilePath() : QString();
}

int Texture::GetWidth() const
{
    return m_pImage ? m_pImage->GetWidth() : 0;
}

int Texture::GetHeight() const
{
    return m_pImage ? m_pImage->GetHeight() : 0;
}

QPixmap* Texture::GetThumbnail() const
{
    return m_pImage ? m_pImage->GetThumbnail() : nullptr;
}

void Texture::SetThumbnail(QPixmap* pixmap)
{
    if (m_pImage)
        m_pImage->SetThumbnail(pixmap);
}

int Texture::GetDpiX() const
{
    return m_pImage ? static_cast<int>(m_pImage->GetDotsPerMeterX() * m_pImage->GetScale()) : 0;
}

int Texture::GetDpiY() const
{
    return m_pImage ? static_cast<int>(m_pImage->GetDotsPerMeterY() * m_pImage->GetScale()) : 0;
}

vec2 Texture::GetRealSize() const
{
    const int dpiX = GetDpiX();
    const int dpiY = GetDpiY();
    const float perMillimetreX = dpiX != 0 ? dpiX / 1000.0f : kDefaultDotsPerMillimetre;
    const float perMillimetreY = dpiY != 0 ? dpiY / 1000.0f : kDefaultDotsPerMillimetre;
    return vec2(GetWidth() / perMillimetreX, GetHeight() / perMillimetreY);
}

bool Texture::IsTransparent() const
{
    switch (m_TextureType) {
    case TEXTURE_NORMAL:
    case TEXTURE_DIFFUSE_OVERLAY:
    case TEXTURE_SPECULAR_OVERLAY:
    case TEXTURE_GLOSSINESS:
    case TEXTURE_METALNESS:
        return false;
    default:
        break;
    }
    if (m_pImage && m_pImage->GetBPP() == 32)
        return true;
    return m_TextureType == TEXTURE_TRANSPARENT;
}

void Texture::SetSignedSize(const vec2& size)
{
    SetSignedSizeX(size.x);
    SetSignedSizeY(size.y);
}

void Texture::SetSignedSizeX(float x)
{
    m_SignedSize.x = x;
    m_TextureScale(0, 0) = 1.0f / x;
}

void Texture::SetSignedSizeY(float y)
{
    m_SignedSize.y = y;
    m_TextureScale(1, 1) = 1.0f / y;
}

void Texture::SetSignedAngle(const float& angle)
{
    m_SignedAngle = GetNormalizeAngle(angle);
    m_TextureRotataion.set_rot(-m_SignedAngle * kPi / 180.0f, vec3(0.0f, 0.0f, 1.0f));
}

void Texture::SetTransformation(const vec2& translation, float angle, const vec2& size)
{
    SetTranslation(translation);
    SetSignedSize(size);
    SetSignedAngle(angle);
}

void Texture::CopyTransformationFrom(const Texture* other)
{
    if (!other)
        return;
    SetTranslation(other->GetTranslation());
    SetSignedSize(other->GetSignedSize());
    SetSignedAngle(other->GetSignedAngle());
}

mat4 Texture::GetTextureTransform() const
{
    mat4 translation;
    translation.set_translation(vec3(-m_Translation.x, -m_Translation.y, 0.0f));
    return m_TextureScale * m_TextureRotataion * translation;
}

void Texture::SetSignedSizeXWithRealWidth(float width, bool keepRatio)
{
    const float old = m_SignedSize.x;
    const float now = Library::GetInstance()->ToSystemUnit(width) / GetRealSize().x;
    SetSignedSizeX(now);
    if (keepRatio)
        SetSignedSizeY(m_SignedSize.y * now / old);
}

void Texture::SetSignedSizeYWithRealHeight(float height, bool keepRatio)
{
    const float old = m_SignedSize.y;
    const float now = Library::GetInstance()->ToSystemUnit(height) / GetRealSize().y;
    SetSignedSizeY(now);
    if (keepRatio)
        SetSignedSizeX(m_SignedSize.x * now / old);
}

float Texture::GetSizeXForButton() const
{
    return Library::GetInstance()->ToDisplayUnit(m_SignedSize.x * GetRealSize().x);
}

float Texture::GetSizeYForButton() const
{
    return Library::GetInstance()->ToDisplayUnit(m_SignedSize.y * GetRealSize().y);
}

void ConvertValidTexture(Texture*& texture)
{
    if (!texture)
        return;
    const Image* image = texture->GetImage();
    if (image && image->GetImageType() != IMAGE_TYPE_FROM_FILE)
        return;
    if (image && QFileInfo(texture->GetRealImageFilePath()).isFile())
        return;
    delete texture;
    texture = nullptr;
}

} // namespace Tessaline

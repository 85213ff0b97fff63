// Texture: the recoloured and generated-normal versions of its picture, further pictures of
// the image library made from the same file, which the texture shows in place of the plain one.
#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "material/Texture.h"
#include "registry/Library.h"

#include "core/system/Assertion.h"

#include <cstdio>

namespace Tessaline {

namespace {

constexpr int kNormalIntensityLimit = 200;
constexpr int kRecolourLimit = 50;
constexpr int kChannelLimit = 255;

// The picture of the library found for the file and kind, else a new one made for it; null
// when it cannot be made.
Image* FindOrMakeVariant(const QString& path, int kind, const int* params)
{
    ImageLibrary& images = Library::GetInstance()->GetImageLibrary();
    int index = images.Find(path, kind, params);
    if (index < 0)
        index = images.AddForImageProcessing(path, static_cast<TS_ImageType>(kind), params);
    return index < 0 ? nullptr : images[static_cast<std::size_t>(index)];
}

void ReportVariantFailure(const QString& what, const QString& path)
{
    tsError(what + QStringLiteral(" - %1, log=%2").arg(path, QString()), QStringLiteral("E10000"),
            __FILE__, __LINE__);
}

} // namespace

Texture::Texture(const Texture* other, int kind, const int* params)
{
    SetElementType(ElementType::PrintTexture);
    if (!other)
        return;
    CopyExceptImage(*other);
    const Image* source = other->GetImage();
    if (kind != IMAGE_TYPE_GENERATED_NORMAL) {
        SetImage(other->GetImage());
        m_SignedSize = other->m_SignedSize;
        return;
    }
    if (!source)
        return;
    if (Image* variant = FindOrMakeVariant(source->GetBitmapFilePath(), kind, params)) {
        m_pImage = variant;
        variant->PlusRefer();
        if (source->IsAIFile()) {
            variant->SetAIFilePath(source->GetAIFilePath());
            variant->SetAIFilePageNumber(source->GetAIPageNumber());
        }
    }
    m_TextureType = TEXTURE_TYPE_NORMAL_MAP;
}

void Texture::CopyExceptImage(const Texture& other)
{
    SetName(other.GetName());
    m_TextureType = other.m_TextureType;
    m_SignedSize = other.m_SignedSize;
    m_SignedAngle = other.m_SignedAngle;
    m_Intensity = other.m_Intensity;
    m_bColorInverted = other.m_bColorInverted;
}

void Texture::SwapToVariant(Image* variant)
{
    if (variant == m_pImage)
        return;
    if (m_pImage && m_pImage->IsAIFile() && variant != nullptr) {
        variant->SetAIFilePath(m_pImage->GetAIFilePath());
        variant->SetAIFilePageNumber(m_pImage->GetAIPageNumber());
    }
    if (m_pImage)
        m_pImage->MinusRefer();
    m_pImage = variant;
    if (m_pImage)
        m_pImage->PlusRefer();
}

bool Texture::SetNormalMap(int intensity)
{
    if (intensity < -kNormalIntensityLimit || intensity > kNormalIntensityLimit) {
        std::fprintf(stderr, "Error. SetNormalMap in Texture. intensity out of [-200, 200]\n");
        return false;
    }
    if (!m_pImage)
        return false;
    const QString path = m_pImage->GetBitmapFilePath();
    const int params[] = {intensity};
    Image* variant = FindOrMakeVariant(path, IMAGE_TYPE_GENERATED_NORMAL, params);
    if (!variant) {
        ReportVariantFailure(QStringLiteral("Failed to load image for Texture::SetNormalMap."),
                             path);
        return false;
    }
    SwapToVariant(variant);
    m_TextureType = TEXTURE_TYPE_NORMAL_MAP;
    return true;
}

void Texture::SetTextureColor(int red, int green, int blue, int intensity, int grey, int)
{
    const auto outside = [](int v, int low, int high) { return v < low || v > high; };
    if (outside(red, 0, kChannelLimit) || outside(green, 0, kChannelLimit) ||
        outside(blue, 0, kChannelLimit)) {
        std::fprintf(stderr,
                     "Error. SetTextureColor in Texture. out of bouds of 'RGB': [0, 255]\n");
        return;
    }
    if (outside(intensity, -kRecolourLimit, kRecolourLimit) ||
        outside(grey, -kRecolourLimit, kRecolourLimit)) {
        std::fprintf(stderr, "Error. SetTextureColor in Texture. intensity and grey out of "
                             "[-50, 50]\n");
        return;
    }
    if (!m_pImage)
        return;
    const QString path = m_pImage->GetBitmapFilePath();
    const int params[] = {intensity, grey};
    Library* library = Library::GetInstance();
    library->SetWarningMessageForTIFFOnMac(false);
    Image* variant = FindOrMakeVariant(path, IMAGE_TYPE_DESATURATED, params);
    library->SetWarningMessageForTIFFOnMac(true);
    if (!variant) {
        ReportVariantFailure(QStringLiteral("Failed to load image for Texture::SetTextureColor. "
                                            "Image Color will not be changed."),
                             path);
        return;
    }
    SwapToVariant(variant);
}

void Texture::SetTextureDefault()
{
    if (!m_pImage)
        return;
    const QString path = GetRealImageFilePath();
    ImageLibrary& images = Library::GetInstance()->GetImageLibrary();
    int index = images.Find(path, IMAGE_TYPE_BASIC, nullptr);
    if (index < 0)
        index = images.Add(path);
    if (index < 0) {
        ReportVariantFailure(
            QStringLiteral("Failed to load image for Texture::SetTextureDefault. FilePath: %1")
                .arg(path),
            path);
        return;
    }
    SwapToVariant(images[static_cast<std::size_t>(index)]);
}

bool Texture::IsTransparent() const
{
    switch (m_TextureType) {
    case TEXTURE_TYPE_NORMAL_MAP:
    case TEXTURE_TYPE_DIFFUSE_OVERLAY:
    case TEXTURE_TYPE_SPECULAR_OVERLAY:
    case TEXTURE_TYPE_GLOSSINESS:
    case TEXTURE_TYPE_METALNESS:
        return false;
    default:
        break;
    }
    if (m_pImage && m_pImage->GetBPP() == 32)
        return true;
    return m_TextureType == TEXTURE_TYPE_TRANSPARENCY;
}

} // namespace Tessaline

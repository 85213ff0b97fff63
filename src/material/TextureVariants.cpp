// Texture: the recoloured and normal-map variants of the picture. A variant is a further
// image of the library made from the texture's picture file; the texture swaps its image for
// it, and an artwork page hands its artwork path and page on so that the variant still saves
// and reloads as that artwork.
#include "core/system/Assertion.h"
#include "material/Image.h"
#include "material/ImageLibrary.h"
#include "material/Texture.h"
#include "registry/Library.h"

#include <cstdio>

namespace Tessaline {

namespace {

constexpr int kNormalIntensityLimit = 200;
constexpr int kShadowLimit = 50;
constexpr int kChannelLimit = 255;
constexpr char kVariantErrorCode[] = "E10000";

Image* LibraryVariantAt(ImageLibrary& images, int index)
{
    return index < 0 ? nullptr : images.at(static_cast<size_t>(index));
}

void ReportVariantFailure(const QString& message, const QString& path, const char* file, int line)
{
    tsError(message + QStringLiteral(" - %1, log=%2").arg(path, QString()),
            QString::fromLatin1(kVariantErrorCode), file, line);
}

bool InRange(int value, int limit)
{
    return value >= -limit && value <= limit;
}

void HandOverArtwork(const Image* from, Image* to)
{
    if (!from || !to || !from->IsAIFile())
        return;
    to->SetAIFilePath(from->GetAIFilePath());
    to->SetAIFilePageNumber(from->GetAIPageNumber());
}

} // namespace

void Texture::AttachVariant(Image* variant, bool handOverArtwork)
{
    if (handOverArtwork)
        HandOverArtwork(m_pImage, variant);
    SetImage(variant);
}

bool Texture::SetNormalMap(int intensity)
{
    if (!InRange(intensity, kNormalIntensityLimit)) {
        std::fprintf(stderr, "Error. SetNormalMap in Texture. out of bounds of 'intensity': "
                             "[-200, 200]\n");
        return false;
    }
    ImageLibrary& images = Library::GetInstance()->GetImageLibrary();
    const QString path = GetBitmapImageFilePath();
    const int params[1] = {intensity};
    if (Image* found =
            LibraryVariantAt(images, images.Find(path, IMAGE_TYPE_GENERATED_NORMAL, params))) {
        SetImage(found);
        m_TextureType = TEXTURE_NORMAL;
        return true;
    }
    Image* made = LibraryVariantAt(
        images, images.AddForImageProcessing(path, IMAGE_TYPE_GENERATED_NORMAL, params));
    if (!made) {
        ReportVariantFailure(QStringLiteral("Failed to load image for Texture::SetNormalMap."),
                             path, __FILE__, __LINE__);
        return false;
    }
    AttachVariant(made, true);
    m_TextureType = TEXTURE_NORMAL;
    return true;
}

void Texture::SetTextureColor(int red, int green, int blue, int intensity, int grayCoeff, int)
{
    if (red < 0 || red > kChannelLimit || green < 0 || green > kChannelLimit || blue < 0 ||
        blue > kChannelLimit) {
        std::fputs("Error. SetTextureColor in Texture. out of bouds of 'RGB': [0, 255]\n", stderr);
        return;
    }
    if (!InRange(intensity, kShadowLimit)) {
        std::fputs("Error. SetTextureColor in Texture. out of bounds of 'intensity': [-50, 50]\n",
                   stderr);
        return;
    }
    if (!InRange(grayCoeff, kShadowLimit)) {
        std::fputs("Error. SetTextureColor in Texture. out of bounds of 'grayCoeff': [-50, 50]\n",
                   stderr);
        return;
    }
    Library* library = Library::GetInstance();
    ImageLibrary& images = library->GetImageLibrary();
    const QString path = GetBitmapImageFilePath();
    const int params[2] = {intensity, grayCoeff};
    if (Image* found =
            LibraryVariantAt(images, images.Find(path, IMAGE_TYPE_DESATURATED, params))) {
        SetImage(found);
        return;
    }
    library->SetWarningMessageForTIFFOnMac(false);
    Image* made = LibraryVariantAt(
        images, images.AddForImageProcessing(path, IMAGE_TYPE_DESATURATED, params));
    library->SetWarningMessageForTIFFOnMac(true);
    if (!made) {
        ReportVariantFailure(QStringLiteral("Failed to load image for Texture::SetTextureColor. "
                                            "Image Color will not be changed."),
                             path, __FILE__, __LINE__);
        return;
    }
    AttachVariant(made, true);
}

void Texture::SetTextureDefault()
{
    ImageLibrary& images = Library::GetInstance()->GetImageLibrary();
    const QString path = GetRealImageFilePath();
    Image* plain = LibraryVariantAt(images, images.Find(path, IMAGE_TYPE_BASIC, nullptr));
    if (!plain)
        plain = LibraryVariantAt(images, images.Add(path));
    if (!plain) {
        ReportVariantFailure(
            QStringLiteral("Failed to load image for Texture::SetTextureDefault. FilePath: %1")
                .arg(path),
            path, __FILE__, __LINE__);
        return;
    }
    AttachVariant(plain, true);
}

Texture::Texture(const Texture* other, TS_ImageType kind, const int* params)
{
    Initialize();
    if (kind != IMAGE_TYPE_GENERATED_NORMAL || !other) {
        Copy(other, false);
        return;
    }
    CopyExceptImage(other);
    ImageLibrary& images = Library::GetInstance()->GetImageLibrary();
    const QString path = other->GetBitmapImageFilePath();
    Image* image = LibraryVariantAt(images, images.Find(path, kind, params));
    if (!image)
        image = LibraryVariantAt(images, images.AddForImageProcessing(path, kind, params));
    if (!image)
        return;
    HandOverArtwork(other->GetImage(), image);
    SetImage(image);
    m_TextureType = TEXTURE_NORMAL;
}

bool Texture::IsUsingDesaturatedImage() const
{
    return m_pImage && m_pImage->IsDesaturated();
}

bool Texture::SaveNormalMapImage(const QString& path, int intensity)
{
    if (!m_pImage || m_TextureType != TEXTURE_NORMAL)
        return false;
    if (m_pImage->IsGeneratedNormal())
        return m_pImage->SaveGeneratedNormalMap(path, intensity);
    return m_pImage->SaveNormalMapFromFile(path, intensity);
}

void Texture::SaveDesaturatedImage(const QString& path)
{
    if (m_pImage && m_pImage->IsDesaturated())
        m_pImage->SaveDesaturationImage(path);
}

} // namespace Tessaline

#include "material/ImageLibrary.h"

#include "core/system/Logger.h"
#include "material/Image.h"
#include "registry/Library.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <cstdio>

namespace Tessaline {

namespace {

constexpr unsigned long kArtworkRefreshDelayMs = 500;

bool SamePath(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool IsPlain(const Image& image)
{
    return !image.IsDesaturated() && !image.IsGeneratedNormal();
}

bool IsCurrent(const Image& image, const QFileInfo& file)
{
    return image.GetLastModifiedTime() == file.lastModified();
}

bool MatchesKind(const Image& image, int kind, const int* params)
{
    switch (kind) {
    case IMAGE_TYPE_GENERATED_NORMAL:
        return image.IsGeneratedNormal() && params &&
               (params[0] != 0) == (image.GetNormalIntensityInPercentage() != 0);
    case IMAGE_TYPE_DESATURATED:
        return image.IsDesaturated() && params && image.GetShadowIntensity() == params[0] &&
               image.GetShadowGray() == params[1];
    case IMAGE_TYPE_BASIC:
        return IsPlain(image);
    default:
        return false;
    }
}

} // namespace

ImageLibrary::ImageLibrary(bool ownsImages) : QObject(nullptr), ElementVector<Image*>(ownsImages) {}

ImageLibrary::~ImageLibrary()
{
    DeleteAll(false);
}

int ImageLibrary::Add(const QString& path, bool forceNew)
{
    if (path.isEmpty()) {
        std::fputs("Image Load:: error. fileName is NULL-string", stderr);
        return -1;
    }
    const QFileInfo file(path);
    if (!file.exists())
        return -1;
    const QString absolute = file.absoluteFilePath();
    if (!forceNew) {
        for (size_t i = 0; i < size(); ++i) {
            const Image* image = at(i);
            if (image && SamePath(image->GetBitmapFilePath(), absolute) &&
                IsCurrent(*image, file) && IsPlain(*image))
                return static_cast<int>(i);
        }
    }
    auto* image = new Image(path);
    if (!image->IsValid()) {
        delete image;
        return -1;
    }
    push_back(image);
    return static_cast<int>(size()) - 1;
}

int ImageLibrary::AddForImageProcessing(const QString& path, TS_ImageType kind, const int* params)
{
    auto* image = new Image(path, kind, params);
    if (!image->IsValid()) {
        delete image;
        return -1;
    }
    push_back(image);
    return static_cast<int>(size()) - 1;
}

int ImageLibrary::Find(const QString& path, int kind, const int* params) const
{
    if (path.isEmpty()) {
        std::fputs("ImageLibrary::Find:: error. fileName is NULL-string", stderr);
        return -1;
    }
    const QFileInfo file(path);
    if (!file.exists()) {
        TS_Logger.Write("Invalid Image File Path");
        return -1;
    }
    const QString absolute = file.absoluteFilePath();
    for (size_t i = 0; i < size(); ++i) {
        const Image* image = at(i);
        if (!image || !SamePath(image->GetBitmapFilePath(), absolute) || !IsCurrent(*image, file))
            continue;
        if (MatchesKind(*image, kind, params))
            return static_cast<int>(i);
    }
    return -1;
}

bool ImageLibrary::IsDuplicatedFileName(const QString& path) const
{
    const QString name = QFileInfo(path).fileName();
    for (const Image* image : *this) {
        if (!image)
            continue;
        const QString own = image->IsAIFile() ? image->GetAIFilePath() : image->GetBitmapFilePath();
        if (SamePath(QFileInfo(own).fileName(), name))
            return true;
    }
    return false;
}

void ImageLibrary::Clean()
{
    ClearDangling();
    for (const Image* image : *this)
        if (image)
            image->CreateGLTextureIfNotCreated();
}

void ImageLibrary::Refresh()
{
    for (Image* image : *this)
        if (image)
            image->Refresh();
}

void ImageLibrary::Refresh(std::vector<Image*>& refreshed)
{
    for (Image* image : *this)
        if (image)
            image->Refresh(refreshed);
}

void ImageLibrary::RefreshForced()
{
    for (Image* image : *this)
        if (image)
            image->RefreshForced();
}

void ImageLibrary::Refresh(QString fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("ai") || extension == QLatin1String("pdf"))
        QThread::msleep(kArtworkRefreshDelayMs);
    const QFileInfo file(fileName);
    const QString absolute = file.absoluteFilePath();
    for (Image* image : *this) {
        if (!file.exists())
            return;
        if (!image)
            continue;
        const QString key = image->IsAIFile() ? image->GetAIFilePath() : image->GetBitmapFilePath();
        if (!SamePath(key, absolute))
            continue;
        image->Refresh();
        std::vector<Image*> shown{image};
        if (Library* library = Library::GetInstance())
            library->RefreshTextures(shown);
        return;
    }
}

Image* ImageLibrary::GetImage(const QString& bitmapPath)
{
    const int index = Add(bitmapPath);
    return index < 0 ? nullptr : at(size_t(index));
}

Image* ImageLibrary::GetArtworkImage(const QString& artworkPath, int page)
{
    for (Image* image : *this) {
        if (image && image->IsAIFile() && image->GetAIFilePath() == artworkPath &&
            image->GetAIPageNumber() == page)
            return image;
    }
    if (!QFileInfo(artworkPath).isFile())
        return nullptr;
    auto* image = new Image();
    image->SetAIFilePath(artworkPath);
    image->SetAIPageNumber(page);
    push_back(image);
    return image;
}

} // namespace Tessaline

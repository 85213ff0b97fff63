#include "material/ImageLibrary.h"

#include "material/Image.h"

#include <QtCore/QFileInfo>

namespace Tessaline {

ImageLibrary::ImageLibrary() : ElementVector<Image*>(true) {}

ImageLibrary::~ImageLibrary()
{
    DeleteAll(false);
}

Image* ImageLibrary::GetImage(const QString& bitmapPath)
{
    // Read pictures keep their absolute path.
    const QString absolute = QFileInfo(bitmapPath).absoluteFilePath();
    for (Image* image : *this) {
        if (image && !image->IsAIFile() &&
            (image->GetBitmapFilePath() == bitmapPath || image->GetBitmapFilePath() == absolute))
            return image;
    }
    if (!QFileInfo(bitmapPath).isFile())
        return nullptr;
    auto* image = new Image(bitmapPath);
    push_back(image);
    return image;
}

bool ImageLibrary::IsDuplicatedFileName(const QString& path) const
{
    const QString name = QFileInfo(path).fileName();
    for (const Image* image : *this) {
        if (image &&
            QFileInfo(image->GetBitmapFilePath()).fileName().compare(name, Qt::CaseInsensitive) ==
                0)
            return true;
    }
    return false;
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

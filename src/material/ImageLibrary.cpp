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
    for (Image* image : *this) {
        if (image && !image->IsAIFile() && image->GetBitmapFilePath() == bitmapPath)
            return image;
    }
    if (!QFileInfo(bitmapPath).isFile())
        return nullptr;
    auto* image = new Image();
    image->SetBitmapFilePath(bitmapPath);
    image->ReadSize();
    push_back(image);
    return image;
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

#pragma once
// The registry's pictures: one Image per file (per page of an artwork file), shared by
// every texture made from it. The library owns its images; a texture holds one reference
// to its image, and ClearDangling deletes the images nothing refers to any more.

#include "scene/ElementVector.h"

#include <QtCore/QString>

namespace Tessaline {

class Image;

class ImageLibrary : public ElementVector<Image*> {
  public:
    ImageLibrary();
    ~ImageLibrary() override;

    // The picture of the bitmap file, made (and read) when the file is not listed yet;
    // null when no file is there.
    Image* GetImage(const QString& bitmapPath);
    // Whether an image of the library has the file name of path (its last component),
    // compared without regard to case.
    bool IsDuplicatedFileName(const QString& path) const;
    // The picture of a page of an artwork (.ai, .pdf) file; its bitmap is the page's
    // rasterised file, empty while nothing rasterised it.
    Image* GetArtworkImage(const QString& artworkPath, int page);
};

} // namespace Tessaline

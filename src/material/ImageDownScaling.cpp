// Image::DownScalingFreeImage on its own: it needs nothing of the element model, so the
// image loaders can be built with it alone (the fuzz targets do).

#include "material/Image.h"

#include <FreeImage.h>

#include <algorithm>

namespace Tessaline {

FIBITMAP* Image::DownScalingFreeImage(FIBITMAP* bitmap, float* scale, int filter)
{
    return DownScalingFreeImageWithSize(bitmap, kMaxLoadedSide, scale, filter);
}

FIBITMAP* Image::DownScalingFreeImageWithSize(FIBITMAP* bitmap, int limit, float* scale, int filter)
{
    if (scale)
        *scale = 1.f;
    if (!bitmap)
        return nullptr;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    if (width <= limit && height <= limit)
        return bitmap;
    const float ratio = float(height) / float(width);
    int newWidth = limit;
    int newHeight = limit;
    float factor = 1.f;
    if (width < height) {
        newWidth = int(float(limit) / ratio);
        factor = float(limit) / float(height);
    } else {
        newHeight = int(ratio * float(limit));
        factor = float(limit) / float(width);
    }
    // The shorter side keeps at least one pixel, however thin the picture.
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);
    FIBITMAP* rescaled =
        FreeImage_Rescale(bitmap, newWidth, newHeight, static_cast<FREE_IMAGE_FILTER>(filter));
    if (rescaled) {
        FreeImage_SetDotsPerMeterX(rescaled, FreeImage_GetDotsPerMeterX(bitmap));
        FreeImage_SetDotsPerMeterY(rescaled, FreeImage_GetDotsPerMeterY(bitmap));
        if (scale)
            *scale = factor;
    }
    FreeImage_Unload(bitmap);
    return rescaled;
}

} // namespace Tessaline

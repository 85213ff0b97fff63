// Image::DownScalingFreeImage on its own: it needs nothing of the element model, so the
// image loaders can be built with it alone (the fuzz targets do).

#include "material/Image.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>

namespace Tessaline {

FIBITMAP* Image::DownScalingFreeImage(FIBITMAP* bitmap, float* scale, int filter)
{
    if (scale)
        *scale = 1.f;
    if (!bitmap)
        return nullptr;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    const int longer = std::max(width, height);
    if (longer <= kMaxLoadedSide)
        return bitmap;
    const float factor = float(kMaxLoadedSide) / float(longer);
    // The shorter side keeps at least one pixel, however thin the picture.
    const auto scaled = [factor](int side) {
        return std::max(1, int(std::lround(double(side) * double(factor))));
    };
    const int newWidth = width == longer ? kMaxLoadedSide : scaled(width);
    const int newHeight = height == longer ? kMaxLoadedSide : scaled(height);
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

#include "registry/ThumbnailDesaturation.h"

namespace Tessaline {

QImage DesaturatedCopy(const QImage& image)
{
    QImage grey = image.copy();
    for (int y = 0; y < grey.height(); ++y) {
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            uchar* pixel = line + 4 * x;
            const int luma = (pixel[2] * 299 + pixel[1] * 587 + pixel[0] * 114) / 1000;
            pixel[0] = pixel[1] = pixel[2] = static_cast<uchar>(luma);
        }
    }
    return grey;
}

} // namespace Tessaline

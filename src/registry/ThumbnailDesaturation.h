#pragma once
// The grey copy that the fabric and stitch thumbnails tint when their material shows the
// texture desaturated.

#include <QtGui/QImage>

namespace Tessaline {

// A grey copy of 32-bit pixels (blue, green, red, alpha in memory), the layout and the
// alpha kept.
QImage DesaturatedCopy(const QImage& image);

} // namespace Tessaline

#pragma once
// The record that the thumbnail-data functions of core/image/ImageRecord.h take. It holds
// nothing yet: those functions leave it as it is.

namespace Tessaline {

struct ThumbnailData {};

} // namespace Tessaline

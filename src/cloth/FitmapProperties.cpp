#include "cloth/FitmapProperties.h"

namespace Tessaline {

bool FitmapProperties::bStrainBasedFitmap = true;

FitmapProperties::~FitmapProperties() = default;

} // namespace Tessaline

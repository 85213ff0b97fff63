#include "geometry2d/DisplayState2D.h"

namespace Tessaline {

DisplayState2D::~DisplayState2D() = default;

} // namespace Tessaline

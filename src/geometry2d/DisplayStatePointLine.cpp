#include "geometry2d/DisplayStatePointLine.h"

namespace Tessaline {

DisplayStatePointLine::~DisplayStatePointLine() = default;

void DisplayStatePointLine::SetAll(const vec3& c, float s)
{
    for (int i = 0; i < 4; ++i) {
        colour[i] = c;
        size[i] = s;
    }
}

} // namespace Tessaline

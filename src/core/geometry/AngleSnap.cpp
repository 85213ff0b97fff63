#include "core/geometry/AngleSnap.h"

#include <cmath>

namespace Tessaline {

float ComputeAngleForSnap(float angle, float tolerance)
{
    // Truncation in floating point rather than through an int, so that a huge angle
    // cannot overflow the conversion.
    const float steps = angle / 45.0f;
    const float nearest = std::trunc(angle >= 0.0f ? steps + 0.5f : steps - 0.5f) * 45.0f;
    if (std::fabs(angle - nearest) < tolerance)
        return nearest;
    return angle;
}

} // namespace Tessaline

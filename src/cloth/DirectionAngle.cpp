#include "cloth/DirectionAngle.h"

#include <cmath>

float GetAngle(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.0f;
    // atan2 in double keeps full accuracy near the axes, where acos of a normalised
    // component would lose it; it is 0 for the zero vector.
    constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
    double degrees = std::atan2(double(y), double(x)) * kDegreesPerRadian;
    if (degrees < 0.0)
        degrees += 360.0;
    const float angle = float(degrees);
    // Just below 360 can round up to 360 in single precision: that direction is 0.
    return angle >= 360.0f ? 0.0f : angle + 0.0f;
}

float GetAngle(vec2 a, vec2 b)
{
    a.normalize();
    b.normalize();
    float turn = GetAngle(b.x, b.y) - GetAngle(a.x, a.y);
    if (turn < 0.0f)
        turn += 360.0f;
    // A tiny negative difference plus 360 rounds to 360 in single precision: no turn.
    return turn >= 360.0f ? 0.0f : turn;
}

#include "core/geometry/EpsilonPoint2.h"

#include <algorithm>

namespace Tessaline {

EpsilonPoint2::EpsilonPoint2(const vec2& position, float tolerance)
    : vec2(position), epsilon(tolerance)
{
}

EpsilonPoint2::~EpsilonPoint2() = default;

bool EpsilonPoint2::operator==(const EpsilonPoint2& other) const
{
    const vec2& here = *this;
    const vec2& there = other;
    return (here - there).getDistance() <= std::min(epsilon, other.epsilon);
}

} // namespace Tessaline

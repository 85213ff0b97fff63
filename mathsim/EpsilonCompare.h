#pragma once

#include "mathsim/vec2.h"

#include <cmath>
// Comparisons of reals (and 2D points, per coordinate) with a tolerance. The tolerance
// is used as given: a negative one narrows what counts as equal, which some callers
// use on purpose (e.g. IsEpsilonLess(a, b, -eps) is a < b + eps).

// |a - b| <= eps: the boundary counts as equal.
inline bool IsEpsilonEqual(float a, float b, float eps)
{
    return std::fabs(a - b) <= eps;
}
// Both coordinates within eps.
inline bool IsEpsilonEqual(const vec2& a, const vec2& b, float eps)
{
    return IsEpsilonEqual(a.x, b.x, eps) && IsEpsilonEqual(a.y, b.y, eps);
}

// a >= b - eps: a is above b or equal within eps.
inline bool IsEpsilonEqualMore(float a, float b, float eps)
{
    return a >= b - eps;
}
inline bool IsEpsilonEqualMore(const vec2& a, const vec2& b, float eps)
{
    return IsEpsilonEqualMore(a.x, b.x, eps) && IsEpsilonEqualMore(a.y, b.y, eps);
}

// a <= b + eps: a is below b or equal within eps.
inline bool IsEpsilonEqualLess(float a, float b, float eps)
{
    return a <= b + eps;
}
inline bool IsEpsilonEqualLess(const vec2& a, const vec2& b, float eps)
{
    return IsEpsilonEqualLess(a.x, b.x, eps) && IsEpsilonEqualLess(a.y, b.y, eps);
}

// a < b - eps: a lies below b by more than eps.
inline bool IsEpsilonLess(float a, float b, float eps)
{
    return a < b - eps;
}
// a > b + eps: a lies above b by more than eps.
inline bool IsEpsilonMore(float a, float b, float eps)
{
    return a > b + eps;
}

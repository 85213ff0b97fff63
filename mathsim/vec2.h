#pragma once

#include "mathsim/vec3.h"

#include <cmath>
// Two-component single-precision vector. Plain data: written and read as raw bytes.

struct vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr vec2() = default;
    constexpr vec2(float x_, float y_) : x(x_), y(y_) {}
    explicit constexpr vec2(const float* xy) : x(xy[0]), y(xy[1]) {}

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
    float* data() { return &x; }
    const float* data() const { return &x; }

    vec2& operator+=(const vec2& v)
    {
        x += v.x;
        y += v.y;
        return *this;
    }
    vec2& operator-=(const vec2& v)
    {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    vec2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    vec2& operator/=(float s)
    {
        x /= s;
        y /= s;
        return *this;
    }

    float sq_norm() const { return x * x + y * y; }
    float norm() const { return std::sqrt(sq_norm()); }
    // Euclidean length in single precision (the 2D distance measure of the callers).
    float getDistance() const { return norm(); }

    // Scales the vector to length 1 and returns its former length. A vector shorter
    // than 1e-5, or one with a NaN or infinite component, becomes the zero vector, so
    // that a direction between two coinciding points moves nothing.
    inline float normalize();

    // Turns the vector by +90 degrees, counter-clockwise: (x, y) becomes (-y, x).
    void rotate90()
    {
        const float oldX = x;
        x = -y;
        y = oldX;
    }

    // Carries a direction lying in the plane of the 3D triangle (p0, p1, p2) into the
    // 2D frame of the same triangle with corners (q0, q1, q2): the direction is written
    // in the triangle's edge vectors (its part off the plane dropped) and rebuilt from
    // the 2D edge vectors. The result is normalised, so that it serves as a unit axis
    // of a rigid 2D frame whatever the stretch of the 3D triangle; it is the zero
    // vector for a degenerate 3D triangle or a direction normal to it.
    static inline vec2 transform(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& v,
                                 const vec2& q0, const vec2& q1, const vec2& q2);
};

static_assert(sizeof(vec2) == 8, "vec2 is stored as two floats");

inline vec2 operator+(const vec2& a, const vec2& b)
{
    return vec2(a.x + b.x, a.y + b.y);
}
inline vec2 operator-(const vec2& a, const vec2& b)
{
    return vec2(a.x - b.x, a.y - b.y);
}
inline vec2 operator-(const vec2& a)
{
    return vec2(-a.x, -a.y);
}
inline vec2 operator*(const vec2& a, float s)
{
    return vec2(a.x * s, a.y * s);
}
inline vec2 operator*(float s, const vec2& a)
{
    return vec2(a.x * s, a.y * s);
}
inline vec2 operator/(const vec2& a, float s)
{
    return vec2(a.x / s, a.y / s);
}
// Exact comparison of both coordinates, no tolerance.
inline bool operator==(const vec2& a, const vec2& b)
{
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(const vec2& a, const vec2& b)
{
    return !(a == b);
}
inline float dot(const vec2& a, const vec2& b)
{
    return a.x * b.x + a.y * b.y;
}
// The scalar 2D cross product a.x * b.y - a.y * b.x.
inline float cross(const vec2& a, const vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

inline float vec2::normalize()
{
    const double length = std::sqrt(double(x) * x + double(y) * y);
    if (!(length >= 1e-5) || !std::isfinite(length)) {
        *this = vec2();
        return float(length);
    }
    x = float(x / length);
    y = float(y / length);
    return float(length);
}

inline vec2 vec2::transform(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& v,
                            const vec2& q0, const vec2& q1, const vec2& q2)
{
    // Least squares: v ~ a * e1 + b * e2, solved through the 2x2 Gram system in double.
    const vec3 e1 = p1 - p0;
    const vec3 e2 = p2 - p0;
    const double g11 = dot(e1, e1);
    const double g12 = dot(e1, e2);
    const double g22 = dot(e2, e2);
    const double det = g11 * g22 - g12 * g12;
    // Relative test: the triangle's squared area against its squared edge lengths.
    if (!(det > 1e-12 * g11 * g22))
        return vec2();
    const double r1 = dot(e1, v);
    const double r2 = dot(e2, v);
    const double a = (r1 * g22 - r2 * g12) / det;
    const double b = (r2 * g11 - r1 * g12) / det;
    const vec2 f1 = q1 - q0;
    const vec2 f2 = q2 - q0;
    vec2 result(float(a * f1.x + b * f2.x), float(a * f1.y + b * f2.y));
    result.normalize();
    return result;
}

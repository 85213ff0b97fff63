#pragma once

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

#include <cmath>

// Double-precision working vectors for the geometry helpers. The helpers take and return
// single-precision values; inside they lift them to double so that products of float
// coordinates (cross products, determinants) are exact or nearly so, which keeps parallel,
// collinear and thin-triangle tests stable. Internal to the library's geometry sources.
namespace geometry_double {

struct DVec2 {
    double x = 0.0;
    double y = 0.0;

    DVec2() = default;
    DVec2(double x_, double y_) : x(x_), y(y_) {}
    explicit DVec2(const vec2& v) : x(v.x), y(v.y) {}

    vec2 toFloat() const { return vec2(static_cast<float>(x), static_cast<float>(y)); }
    double sqNorm() const { return x * x + y * y; }
    double norm() const { return std::sqrt(sqNorm()); }
};

inline DVec2 operator+(const DVec2& a, const DVec2& b)
{
    return DVec2(a.x + b.x, a.y + b.y);
}
inline DVec2 operator-(const DVec2& a, const DVec2& b)
{
    return DVec2(a.x - b.x, a.y - b.y);
}
inline DVec2 operator*(const DVec2& a, double s)
{
    return DVec2(a.x * s, a.y * s);
}
inline DVec2 operator*(double s, const DVec2& a)
{
    return DVec2(a.x * s, a.y * s);
}
inline double dot(const DVec2& a, const DVec2& b)
{
    return a.x * b.x + a.y * b.y;
}
inline double cross(const DVec2& a, const DVec2& b)
{
    return a.x * b.y - a.y * b.x;
}

struct DVec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    DVec3() = default;
    DVec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit DVec3(const vec3& v) : x(v.x), y(v.y), z(v.z) {}

    vec3 toFloat() const
    {
        return vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }
    double sqNorm() const { return x * x + y * y + z * z; }
    double norm() const { return std::sqrt(sqNorm()); }
};

inline DVec3 operator+(const DVec3& a, const DVec3& b)
{
    return DVec3(a.x + b.x, a.y + b.y, a.z + b.z);
}
inline DVec3 operator-(const DVec3& a, const DVec3& b)
{
    return DVec3(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline DVec3 operator*(const DVec3& a, double s)
{
    return DVec3(a.x * s, a.y * s, a.z * s);
}
inline DVec3 operator*(double s, const DVec3& a)
{
    return DVec3(a.x * s, a.y * s, a.z * s);
}
inline double dot(const DVec3& a, const DVec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline DVec3 cross(const DVec3& a, const DVec3& b)
{
    return DVec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

inline double clamp01(double t)
{
    return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
}

} // namespace geometry_double

#pragma once

#include <cfloat>
#include <cmath>
// Three-component single-precision vector. Plain data: written and read as raw bytes.

struct vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr vec3() = default;
    constexpr vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit constexpr vec3(const float* xyz) : x(xyz[0]), y(xyz[1]), z(xyz[2]) {}

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
    float* data() { return &x; }
    const float* data() const { return &x; }

    vec3& operator+=(const vec3& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    vec3& operator-=(const vec3& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    vec3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    vec3& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    float sq_norm() const { return x * x + y * y + z * z; }
    float norm() const { return std::sqrt(sq_norm()); }

    // Scales the vector to length 1 and returns its former length. A vector shorter
    // than 1e-5, or one with a NaN or infinite component, becomes (1, 0, 0): callers
    // that need to know test the returned length.
    inline float normalize();

    // Makes barycentric coordinates a point inside the triangle: negative (or NaN)
    // weights become 0 and the rest are scaled to sum 1. When no weight is left, or
    // the sum is not finite, the result is the centroid (1/3, 1/3, 1/3).
    inline void MakeValidInsideBarycentricCoord();

    // (p1 - p0) x (p2 - p0), not normalised: twice the area along the triangle normal.
    static inline vec3 triangleCross(const vec3& p0, const vec3& p1, const vec3& p2);
    // from + (to - from) * t per component; t is not clamped.
    static inline vec3 interpolate(const vec3& from, const vec3& to, float t);

    // up made orthogonal to the normal and normalised. When that leaves less than 1e-5,
    // (0, 0, 1) is used instead of up, and when that too fails, (0, 1, 0). The normal is
    // normalised first, so it need not be a unit vector.
    static inline vec3 SetOrthogonalUpVector(const vec3& normal, const vec3& up);
    // The same with the unit normal of triangle (p0, p1, p2).
    static inline vec3 SetOrthogonalUpVector(const vec3& p0, const vec3& p1, const vec3& p2,
                                             const vec3& up);

    // The "no position" marker: every component is the largest float.
    static const vec3 Invalid;
};

static_assert(sizeof(vec3) == 12, "vec3 is stored as three floats");

inline constexpr vec3 vec3::Invalid{FLT_MAX, FLT_MAX, FLT_MAX};

inline vec3 operator+(const vec3& a, const vec3& b)
{
    return vec3(a.x + b.x, a.y + b.y, a.z + b.z);
}
inline vec3 operator-(const vec3& a, const vec3& b)
{
    return vec3(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline vec3 operator-(const vec3& a)
{
    return vec3(-a.x, -a.y, -a.z);
}
inline vec3 operator*(const vec3& a, float s)
{
    return vec3(a.x * s, a.y * s, a.z * s);
}
inline vec3 operator*(float s, const vec3& a)
{
    return vec3(a.x * s, a.y * s, a.z * s);
}
inline vec3 operator/(const vec3& a, float s)
{
    return vec3(a.x / s, a.y / s, a.z / s);
}
// Exact comparison of the three components, no tolerance.
inline bool operator==(const vec3& a, const vec3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const vec3& a, const vec3& b)
{
    return !(a == b);
}
inline float dot(const vec3& a, const vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline vec3 cross(const vec3& a, const vec3& b)
{
    return vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

inline float vec3::normalize()
{
    // The length is taken in double so that large finite components do not overflow.
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    if (!(length >= 1e-5) || !std::isfinite(length)) {
        *this = vec3(1.0f, 0.0f, 0.0f);
        return float(length);
    }
    x = float(x / length);
    y = float(y / length);
    z = float(z / length);
    return float(length);
}

inline void vec3::MakeValidInsideBarycentricCoord()
{
    for (int i = 0; i < 3; ++i) {
        if (!((*this)[i] > 0.0f))
            (*this)[i] = 0.0f;
    }
    const float sum = x + y + z;
    if (!(sum > 0.0f) || !std::isfinite(sum)) {
        const float third = 1.0f / 3.0f;
        *this = vec3(third, third, third);
        return;
    }
    *this /= sum;
}

inline vec3 vec3::triangleCross(const vec3& p0, const vec3& p1, const vec3& p2)
{
    return cross(p1 - p0, p2 - p0);
}

inline vec3 vec3::interpolate(const vec3& from, const vec3& to, float t)
{
    return vec3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                from.z + (to.z - from.z) * t);
}

inline vec3 vec3::SetOrthogonalUpVector(const vec3& normal, const vec3& up)
{
    vec3 n = normal;
    n.normalize();
    const vec3 candidates[] = {up, vec3(0.0f, 0.0f, 1.0f), vec3(0.0f, 1.0f, 0.0f)};
    vec3 result;
    for (const vec3& candidate : candidates) {
        result = candidate - dot(candidate, n) * n;
        if (result.normalize() >= 1e-5f)
            return result;
    }
    // (0, 0, 1) and (0, 1, 0) cannot both be parallel to a unit normal.
    return result;
}

inline vec3 vec3::SetOrthogonalUpVector(const vec3& p0, const vec3& p1, const vec3& p2,
                                        const vec3& up)
{
    return SetOrthogonalUpVector(triangleCross(p0, p1, p2), up);
}

#pragma once

#include <cmath>
// Four-component single-precision vector (positions x, y, z, w; colours r, g, b, a).
// Plain data: written and read as raw bytes.

struct vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr vec4() = default;
    constexpr vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit constexpr vec4(const float* xyzw) : x(xyzw[0]), y(xyzw[1]), z(xyzw[2]), w(xyzw[3]) {}

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
    float* data() { return &x; }
    const float* data() const { return &x; }

    vec4& operator+=(const vec4& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        w += v.w;
        return *this;
    }
    vec4& operator-=(const vec4& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        w -= v.w;
        return *this;
    }
    vec4& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }

    float sq_norm() const { return x * x + y * y + z * z + w * w; }
    float norm() const { return std::sqrt(sq_norm()); }
};

static_assert(sizeof(vec4) == 16, "vec4 is stored as four floats");

inline vec4 operator+(const vec4& a, const vec4& b)
{
    return vec4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
}
inline vec4 operator-(const vec4& a, const vec4& b)
{
    return vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
}
inline vec4 operator-(const vec4& a)
{
    return vec4(-a.x, -a.y, -a.z, -a.w);
}
inline vec4 operator*(const vec4& a, float s)
{
    return vec4(a.x * s, a.y * s, a.z * s, a.w * s);
}
inline vec4 operator*(float s, const vec4& a)
{
    return a * s;
}
inline bool operator==(const vec4& a, const vec4& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline bool operator!=(const vec4& a, const vec4& b)
{
    return !(a == b);
}
inline float dot(const vec4& a, const vec4& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

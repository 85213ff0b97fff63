#pragma once

#include <cmath>
// Two-component single-precision vector. Plain data: written and read as raw bytes.

struct vec2 {
    float x = 0.0f;
    float y = 0.0f;

    vec2() = default;
    vec2(float x_, float y_) : x(x_), y(y_) {}
    explicit vec2(const float* xy) : x(xy[0]), y(xy[1]) {}

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
    float* data() { return &x; }
    const float* data() const { return &x; }

    vec2& operator+=(const vec2& v) { x += v.x; y += v.y; return *this; }
    vec2& operator-=(const vec2& v) { x -= v.x; y -= v.y; return *this; }
    vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    vec2& operator/=(float s) { x /= s; y /= s; return *this; }

    float sq_norm() const { return x * x + y * y; }
    float norm() const { return std::sqrt(sq_norm()); }
};

static_assert(sizeof(vec2) == 8, "vec2 is stored as two floats");

inline vec2 operator+(const vec2& a, const vec2& b) { return vec2(a.x + b.x, a.y + b.y); }
inline vec2 operator-(const vec2& a, const vec2& b) { return vec2(a.x - b.x, a.y - b.y); }
inline vec2 operator-(const vec2& a) { return vec2(-a.x, -a.y); }
inline vec2 operator*(const vec2& a, float s) { return vec2(a.x * s, a.y * s); }
inline vec2 operator*(float s, const vec2& a) { return vec2(a.x * s, a.y * s); }
inline vec2 operator/(const vec2& a, float s) { return vec2(a.x / s, a.y / s); }
// Exact comparison of both coordinates, no tolerance.
inline bool operator==(const vec2& a, const vec2& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const vec2& a, const vec2& b) { return !(a == b); }
inline float dot(const vec2& a, const vec2& b) { return a.x * b.x + a.y * b.y; }
// The scalar 2D cross product a.x * b.y - a.y * b.x.
inline float cross(const vec2& a, const vec2& b) { return a.x * b.y - a.y * b.x; }

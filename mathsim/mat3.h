#pragma once

#include "mathsim/quat.h"
#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
// 3x3 single-precision matrix, column-major: element (row r, column c) is m[3c + r].
// Points are column vectors and A * B applies B first. In 2D use, elements 0,1 are the
// image of the x axis, 3,4 that of the y axis and 6,7 the translation.
// The default is the identity. Plain data: 36 raw bytes.

struct mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    constexpr mat3() = default;
    explicit constexpr mat3(const float* values)
    {
        for (int i = 0; i < 9; ++i)
            m[i] = values[i];
    }

    float& operator[](int i) { return m[i]; }
    const float& operator[](int i) const { return m[i]; }
    float& operator()(int row, int col) { return m[3 * col + row]; }
    const float& operator()(int row, int col) const { return m[3 * col + row]; }
    float* data() { return m; }
    const float* data() const { return m; }

    static mat3 Identity() { return mat3(); }
    void setIdentity() { *this = mat3(); }
    // The 2D translation: x and y go to elements 6 and 7; z is not used.
    void setTranslation(const vec3& t)
    {
        m[6] = t.x;
        m[7] = t.y;
    }

    // All nine elements become the rotation by radians, counter-clockwise about axis
    // (normalised here). Axis (0, 0, 1) gives the 2D turn with elements 2, 5, 6, 7 at 0
    // and 8 at exactly 1.
    void set_rot(float radians, const vec3& axis);
    // All nine elements become the smallest rotation that turns direction from onto
    // direction to (neither need be unit). Opposite directions give a half turn about
    // an axis perpendicular to from.
    void set_rot(const vec3& from, const vec3& to);
    // The rotation of the matrix as a unit quaternion (w >= 0), built from the x and y
    // columns: x normalised, y made orthogonal to it and normalised, z = x cross y. So
    // scale and a 2D translation (elements 6, 7) are dropped, and a mirrored matrix
    // keeps its x and y axes (its z axis turns over; in 2D the mirror is kept).
    quat get_rot() const;

    // The 2D direction d mapped by the upper 2x2 block (no translation).
    vec2 multDir(const vec2& d) const
    {
        return vec2(m[0] * d.x + m[3] * d.y, m[1] * d.x + m[4] * d.y);
    }

    float det() const
    {
        return m[0] * (m[4] * m[8] - m[7] * m[5]) - m[3] * (m[1] * m[8] - m[7] * m[2]) +
               m[6] * (m[1] * m[5] - m[4] * m[2]);
    }
    // Inverts in place. A singular matrix (determinant 0 or not finite) is left
    // unchanged and false is returned.
    bool invert();
};

static_assert(sizeof(mat3) == 36, "mat3 is stored as nine floats");

inline mat3 operator*(const mat3& a, const mat3& b)
{
    mat3 c;
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row)
            c(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col);
    }
    return c;
}

// The 2D point p = (x, y, 1) mapped by an affine 2D matrix (elements 2, 5, 8 unused).
inline vec2 operator*(const mat3& a, const vec2& p)
{
    return vec2(a[0] * p.x + a[3] * p.y + a[6], a[1] * p.x + a[4] * p.y + a[7]);
}

// The linear image: the sum over k of column k times component k.
inline vec3 operator*(const mat3& a, const vec3& v)
{
    return vec3(a[0] * v.x + a[3] * v.y + a[6] * v.z, a[1] * v.x + a[4] * v.y + a[7] * v.z,
                a[2] * v.x + a[5] * v.y + a[8] * v.z);
}

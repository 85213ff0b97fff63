#pragma once

#include "mathsim/mat3.h"
#include "mathsim/quat.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <cstdio>
// 4x4 single-precision matrix, column-major: element (row r, column c) is m[4c + r];
// column i is elements 4i..4i+3 and the translation is in elements 12, 13, 14.
// Points are column vectors and A * B applies B first. The default is the identity.
// Plain data: 64 raw bytes.

struct mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr mat4() = default;
    explicit constexpr mat4(const float* values)
    {
        for (int i = 0; i < 16; ++i)
            m[i] = values[i];
    }

    float& operator[](int i) { return m[i]; }
    const float& operator[](int i) const { return m[i]; }
    float& operator()(int row, int col) { return m[4 * col + row]; }
    const float& operator()(int row, int col) const { return m[4 * col + row]; }
    float* data() { return m; }
    const float* data() const { return m; }

    // Column i: elements 4i..4i+3.
    vec4 col(int i) const { return vec4(m + 4 * i); }

    // The upper-left 3x3 block becomes the rotation by radians, counter-clockwise about
    // axis (normalised here); translation and the last row are kept.
    void set_rot(float const& radians, vec3 const& axis);
    // The upper-left 3x3 block becomes the smallest rotation turning from onto to;
    // translation and the last row are kept.
    void set_rot(vec3 const& from, vec3 const& to);
    // The upper-left 3x3 block becomes the rotation of q; translation and the last row
    // are kept.
    void set_rot(const quat& q);
    // The rotation of the upper-left 3x3 block as a unit quaternion; scale and
    // translation are dropped (see mat3::get_rot).
    quat get_rot() const;
    // The upper-left 3x3 block as a mat3.
    mat3 rotationPart() const;

    void set_translation(const vec3& t)
    {
        m[12] = t.x;
        m[13] = t.y;
        m[14] = t.z;
    }
    // The upper-left 3x3 block becomes the scale matrix diag(s); translation and the
    // last row are kept, so an identity becomes the scale matrix of s.
    void set_scale(const vec3& s);

    float det() const;
    // Inverts in place. A singular matrix (determinant 0 or not finite) is left
    // unchanged and false is returned.
    bool invert();

    // Reads the text form: sixteen numbers in storage order separated by white space,
    // written with a '.' decimal point whatever the locale. On a missing, malformed or
    // non-finite number the matrix is left unchanged and false is returned (the file
    // position is then past the numbers read so far).
    bool LoadAscii(FILE* file);
};

static_assert(sizeof(mat4) == 64, "mat4 is stored as sixteen floats");

inline mat4 operator*(const mat4& a, const mat4& b)
{
    mat4 c;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            c(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) +
                          a(row, 3) * b(3, col);
        }
    }
    return c;
}

inline vec4 operator*(const mat4& a, const vec4& v)
{
    vec4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    return r;
}

// The point p = (x, y, z, 1) mapped by an affine matrix (the last row is not used).
inline vec3 operator*(const mat4& a, const vec3& p)
{
    return vec3(a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12],
                a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13],
                a[2] * p.x + a[6] * p.y + a[10] * p.z + a[14]);
}

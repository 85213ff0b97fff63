#pragma once

#include "mathsim/vec3.h"

#include <cmath>
// Unit quaternion, scalar part last: (x, y, z, w) with w the scalar.
// The default is the identity rotation. Plain data: written and read as raw bytes.

struct mat3;

struct quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr quat() = default;
    constexpr quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit constexpr quat(const float* xyzw) : x(xyzw[0]), y(xyzw[1]), z(xyzw[2]), w(xyzw[3]) {}
    // The rotation by angle radians, counter-clockwise about axis. The axis is
    // normalised here (a zero axis counts as the x axis, as vec3::normalize has it).
    quat(const vec3& axis, float angle)
    {
        vec3 unit = axis;
        unit.normalize();
        const float s = std::sin(0.5f * angle);
        x = unit.x * s;
        y = unit.y * s;
        z = unit.z * s;
        w = std::cos(0.5f * angle);
    }

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    float sq_norm() const { return x * x + y * y + z * z + w * w; }
    float norm() const { return std::sqrt(sq_norm()); }

    // Scales to unit length and returns the former length; a zero or non-finite
    // quaternion becomes the identity.
    float normalize()
    {
        const float length = norm();
        if (!(length > 0.0f) || !std::isfinite(length)) {
            *this = quat();
            return length;
        }
        x /= length;
        y /= length;
        z /= length;
        w /= length;
        return length;
    }

    // The 3x3 rotation matrix of the quaternion (normalised on the way, so a
    // quaternion of any non-zero length gives a pure rotation; zero gives identity).
    void ToMatrix(mat3& out) const;
};

static_assert(sizeof(quat) == 16, "quat is stored as four floats");

inline float dot(const quat& a, const quat& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

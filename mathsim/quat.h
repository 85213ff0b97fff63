#pragma once
// Unit quaternion, scalar part last: (x, y, z, w) with w the scalar.
// The default is the identity rotation. Plain data: written and read as raw bytes.

struct quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    quat() = default;
    quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit quat(const float* xyzw) : x(xyzw[0]), y(xyzw[1]), z(xyzw[2]), w(xyzw[3]) {}

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
};

static_assert(sizeof(quat) == 16, "quat is stored as four floats");

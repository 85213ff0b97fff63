#pragma once

#include "mathsim/vec3.h"

#include <cstddef>

// Loops of the cloth step over fewer items than this run on the calling thread: for small
// meshes the cost of waking the workers exceeds the work.
inline constexpr int kClothParallelThreshold = 2048;
// Vertices per thread of a cloth step: a mesh of fewer vertices than threads times this
// runs on fewer threads.
inline constexpr std::size_t kClothVerticesPerThread = 2048;

// A 3x3 block of the cloth system, row-major. Kept apart from mat3 so the solver's inner
// loops stay plain arithmetic on a fixed layout.
struct Block3 {
    float m[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

    static Block3 Identity(float s = 1.0f)
    {
        Block3 b;
        b.m[0] = b.m[4] = b.m[8] = s;
        return b;
    }
    // s * a b^T
    static Block3 Outer(const vec3& a, const vec3& b, float s)
    {
        Block3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[3 * i + j] = s * a[i] * b[j];
        return r;
    }
    Block3& operator+=(const Block3& o)
    {
        for (int k = 0; k < 9; ++k)
            m[k] += o.m[k];
        return *this;
    }
    Block3& operator*=(float s)
    {
        for (float& v : m)
            v *= s;
        return *this;
    }
    vec3 operator*(const vec3& v) const
    {
        return vec3(m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                    m[6] * v.x + m[7] * v.y + m[8] * v.z);
    }
    // Inverse of a symmetric positive block; the identity scaled by 1 / trace when singular.
    Block3 Inverse() const;
};

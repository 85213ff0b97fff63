#pragma once
// 4x4 single-precision matrix, column-major: element (row r, column c) is m[4c + r];
// the translation is in elements 12, 13, 14. The default is the identity.
// Plain data: 64 raw bytes.

struct mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    mat4() = default;
    explicit mat4(const float* values)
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
};

static_assert(sizeof(mat4) == 64, "mat4 is stored as sixteen floats");

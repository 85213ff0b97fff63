#pragma once
// 3x3 single-precision matrix, column-major: element (row r, column c) is m[3c + r].
// In 2D use, elements 0,1 are the image of the x axis, 3,4 that of the y axis and
// 6,7 the translation. The default is the identity. Plain data: 36 raw bytes.

struct mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    mat3() = default;
    explicit mat3(const float* values)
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
};

static_assert(sizeof(mat3) == 36, "mat3 is stored as nine floats");

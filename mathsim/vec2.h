#pragma once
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
};

static_assert(sizeof(vec2) == 8, "vec2 is stored as two floats");

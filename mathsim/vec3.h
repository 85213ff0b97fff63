#pragma once
// Three-component single-precision vector. Plain data: written and read as raw bytes.

struct vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    vec3() = default;
    vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit vec3(const float* xyz) : x(xyz[0]), y(xyz[1]), z(xyz[2]) {}

    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
    float* data() { return &x; }
    const float* data() const { return &x; }
};

static_assert(sizeof(vec3) == 12, "vec3 is stored as three floats");

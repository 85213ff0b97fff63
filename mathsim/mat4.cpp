#include "mathsim/mat4.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

void SetRotationPart(mat4& a, const mat3& r)
{
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row)
            a(row, col) = r(row, col);
    }
}

// One number of the text form: a token of non-blank characters parsed without regard
// to the C locale, which the host may have switched to a decimal comma.
bool ReadAsciiNumber(FILE* file, float& value)
{
    char token[128];
    if (std::fscanf(file, "%127s", token) != 1)
        return false;
    const char* end = token + std::strlen(token);
    const std::from_chars_result parsed = std::from_chars(token, end, value);
    return parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(value);
}

// The 2x2 minors of the first two rows (s) and of the last two rows (c), in double;
// the determinant and the adjugate are both built from them.
struct Minors {
    double s[6];
    double c[6];
};

Minors ComputeMinors(const mat4& a)
{
    const auto e = [&a](int row, int col) { return double(a(row, col)); };
    Minors n;
    n.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    n.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    n.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    n.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    n.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    n.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    n.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    n.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    n.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    n.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    n.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    n.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    return n;
}

double Determinant(const Minors& n)
{
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] +
           n.s[5] * n.c[0];
}

} // namespace

void mat4::set_rot(float const& radians, vec3 const& axis)
{
    mat3 r;
    r.set_rot(radians, axis);
    SetRotationPart(*this, r);
}

void mat4::set_rot(vec3 const& from, vec3 const& to)
{
    mat3 r;
    r.set_rot(from, to);
    SetRotationPart(*this, r);
}

void mat4::set_rot(const quat& q)
{
    mat3 r;
    q.ToMatrix(r);
    SetRotationPart(*this, r);
}

mat3 mat4::rotationPart() const
{
    mat3 r;
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row)
            r(row, col) = (*this)(row, col);
    }
    return r;
}

quat mat4::get_rot() const
{
    return rotationPart().get_rot();
}

void mat4::set_scale(const vec3& s)
{
    mat3 r;
    r(0, 0) = s.x;
    r(1, 1) = s.y;
    r(2, 2) = s.z;
    SetRotationPart(*this, r);
}

float mat4::det() const
{
    return float(Determinant(ComputeMinors(*this)));
}

bool mat4::invert()
{
    const Minors n = ComputeMinors(*this);
    const double d = Determinant(n);
    if (d == 0.0 || !std::isfinite(d) || !std::isfinite(float(1.0 / d)))
        return false;
    const double k = 1.0 / d;
    const auto e = [this](int row, int col) { return double((*this)(row, col)); };
    const double* s = n.s;
    const double* c = n.c;
    mat4 r;
    r(0, 0) = float((e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3]) * k);
    r(0, 1) = float((-e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3]) * k);
    r(0, 2) = float((e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3]) * k);
    r(0, 3) = float((-e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]) * k);
    r(1, 0) = float((-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1]) * k);
    r(1, 1) = float((e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1]) * k);
    r(1, 2) = float((-e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1]) * k);
    r(1, 3) = float((e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]) * k);
    r(2, 0) = float((e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0]) * k);
    r(2, 1) = float((-e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0]) * k);
    r(2, 2) = float((e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0]) * k);
    r(2, 3) = float((-e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]) * k);
    r(3, 0) = float((-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0]) * k);
    r(3, 1) = float((e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0]) * k);
    r(3, 2) = float((-e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0]) * k);
    r(3, 3) = float((e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]) * k);
    *this = r;
    return true;
}

bool mat4::LoadAscii(FILE* file)
{
    if (file == nullptr)
        return false;
    float values[16];
    for (float& value : values) {
        if (!ReadAsciiNumber(file, value))
            return false;
    }
    *this = mat4(values);
    return true;
}

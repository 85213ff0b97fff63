#include "mathsim/mat3.h"

#include <cmath>

namespace {

// Below this sine two directions count as parallel for set_rot(from, to).
constexpr float kParallelSine = 1e-6f;

// Quaternion of an orthonormal right-handed matrix, by its largest diagonal term.
quat QuaternionOfRotation(const mat3& r)
{
    const float trace = r(0, 0) + r(1, 1) + r(2, 2);
    quat q;
    if (trace > 0.0f) {
        const float s = 2.0f * std::sqrt(trace + 1.0f);
        q = quat((r(2, 1) - r(1, 2)) / s, (r(0, 2) - r(2, 0)) / s, (r(1, 0) - r(0, 1)) / s,
                 0.25f * s);
    } else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2)) {
        const float s = 2.0f * std::sqrt(1.0f + r(0, 0) - r(1, 1) - r(2, 2));
        q = quat(0.25f * s, (r(0, 1) + r(1, 0)) / s, (r(0, 2) + r(2, 0)) / s,
                 (r(2, 1) - r(1, 2)) / s);
    } else if (r(1, 1) > r(2, 2)) {
        const float s = 2.0f * std::sqrt(1.0f + r(1, 1) - r(0, 0) - r(2, 2));
        q = quat((r(0, 1) + r(1, 0)) / s, 0.25f * s, (r(1, 2) + r(2, 1)) / s,
                 (r(0, 2) - r(2, 0)) / s);
    } else {
        const float s = 2.0f * std::sqrt(1.0f + r(2, 2) - r(0, 0) - r(1, 1));
        q = quat((r(0, 2) + r(2, 0)) / s, (r(1, 2) + r(2, 1)) / s, 0.25f * s,
                 (r(1, 0) - r(0, 1)) / s);
    }
    if (q.w < 0.0f)
        q = quat(-q.x, -q.y, -q.z, -q.w);
    q.normalize();
    return q;
}

vec3 Column(const mat3& a, int c)
{
    return vec3(a(0, c), a(1, c), a(2, c));
}

void SetColumn(mat3& a, int c, const vec3& v)
{
    a(0, c) = v.x;
    a(1, c) = v.y;
    a(2, c) = v.z;
}

} // namespace

void mat3::set_rot(float radians, const vec3& axis)
{
    vec3 u = axis;
    u.normalize();
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float t = 1.0f - c;
    // The diagonal as a^2 + (1 - a^2) c keeps the axis element exactly 1 for a
    // coordinate axis, so 2D turns keep element 8 at 1.
    m[0] = u.x * u.x + (1.0f - u.x * u.x) * c;
    m[4] = u.y * u.y + (1.0f - u.y * u.y) * c;
    m[8] = u.z * u.z + (1.0f - u.z * u.z) * c;
    (*this)(1, 0) = u.x * u.y * t + u.z * s;
    (*this)(0, 1) = u.x * u.y * t - u.z * s;
    (*this)(2, 0) = u.x * u.z * t - u.y * s;
    (*this)(0, 2) = u.x * u.z * t + u.y * s;
    (*this)(2, 1) = u.y * u.z * t + u.x * s;
    (*this)(1, 2) = u.y * u.z * t - u.x * s;
}

void mat3::set_rot(const vec3& from, const vec3& to)
{
    vec3 f = from;
    vec3 t = to;
    f.normalize();
    t.normalize();
    const vec3 axis = cross(f, t);
    const float sine = axis.norm();
    const float cosine = dot(f, t);
    if (sine >= kParallelSine) {
        set_rot(std::atan2(sine, cosine), axis);
        return;
    }
    if (cosine > 0.0f) {
        setIdentity();
        return;
    }
    set_rot(3.14159265358979f, vec3::SetOrthogonalUpVector(f, vec3(1.0f, 0.0f, 0.0f)));
}

quat mat3::get_rot() const
{
    // Only the x and y columns are read: in 2D use the third column is the translation.
    vec3 x = Column(*this, 0);
    x.normalize();
    const vec3 y = vec3::SetOrthogonalUpVector(x, Column(*this, 1));
    mat3 r;
    SetColumn(r, 0, x);
    SetColumn(r, 1, y);
    SetColumn(r, 2, cross(x, y));
    return QuaternionOfRotation(r);
}

bool mat3::invert()
{
    const float d = det();
    if (d == 0.0f || !std::isfinite(d))
        return false;
    const float inv = 1.0f / d;
    mat3 r;
    r.m[0] = (m[4] * m[8] - m[7] * m[5]) * inv;
    r.m[1] = (m[7] * m[2] - m[1] * m[8]) * inv;
    r.m[2] = (m[1] * m[5] - m[4] * m[2]) * inv;
    r.m[3] = (m[6] * m[5] - m[3] * m[8]) * inv;
    r.m[4] = (m[0] * m[8] - m[6] * m[2]) * inv;
    r.m[5] = (m[3] * m[2] - m[0] * m[5]) * inv;
    r.m[6] = (m[3] * m[7] - m[6] * m[4]) * inv;
    r.m[7] = (m[6] * m[1] - m[0] * m[7]) * inv;
    r.m[8] = (m[0] * m[4] - m[3] * m[1]) * inv;
    *this = r;
    return true;
}

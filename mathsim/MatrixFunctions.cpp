#include "mathsim/MatrixFunctions.h"

#include <cmath>
#include <limits>

namespace {

// Above this cosine two unit quaternions are blended linearly (then normalised):
// the spherical formula would divide by a vanishing sine.
constexpr float kSlerpLinearCosine = 0.9995f;

template <typename Matrix> Matrix NaNMatrix()
{
    Matrix r;
    for (float& value : r.m)
        value = std::numeric_limits<float>::quiet_NaN();
    return r;
}

vec3 Column3(const mat4& m, int c)
{
    return vec3(m(0, c), m(1, c), m(2, c));
}

vec3 Column3(const mat3& m, int c)
{
    return vec3(m(0, c), m(1, c), m(2, c));
}

// The rigid frame with the given unit axes and origin.
mat4 Frame(const vec3& x, const vec3& y, const vec3& z, const vec3& origin)
{
    mat4 f;
    const vec3 columns[] = {x, y, z, origin};
    for (int c = 0; c < 4; ++c) {
        f(0, c) = columns[c].x;
        f(1, c) = columns[c].y;
        f(2, c) = columns[c].z;
    }
    return f;
}

mat3 MatrixOfColumns(const vec3& a, const vec3& b, const vec3& c)
{
    mat3 r;
    const vec3 columns[] = {a, b, c};
    for (int col = 0; col < 3; ++col) {
        r(0, col) = columns[col].x;
        r(1, col) = columns[col].y;
        r(2, col) = columns[col].z;
    }
    return r;
}

// Spherical interpolation along the shorter arc, valid for any t (t outside [0, 1]
// keeps turning at the same angular speed).
quat Slerp(const quat& q0, quat q1, float t)
{
    float c = dot(q0, q1);
    if (c < 0.0f) {
        q1 = quat(-q1.x, -q1.y, -q1.z, -q1.w);
        c = -c;
    }
    float a = 1.0f - t;
    float b = t;
    if (c < kSlerpLinearCosine) {
        const float angle = std::acos(c);
        const float s = std::sin(angle);
        a = std::sin((1.0f - t) * angle) / s;
        b = std::sin(t * angle) / s;
    }
    quat q(a * q0.x + b * q1.x, a * q0.y + b * q1.y, a * q0.z + b * q1.z, a * q0.w + b * q1.w);
    q.normalize();
    return q;
}

// A pose taken apart for blending: m = T(translation) * R(rotation) * S(scale).
struct Pose {
    vec3 translation;
    quat rotation;
    vec3 scale;
};

Pose Decompose(const mat4& m)
{
    Pose pose;
    pose.translation = Column3(m, 3);
    pose.rotation = m.get_rot();
    mat3 r;
    pose.rotation.ToMatrix(r);
    // The signed length of each column along its rotated axis; a mirrored axis
    // (see mat3::get_rot) gets a negative scale.
    for (int i = 0; i < 3; ++i)
        pose.scale[i] = dot(Column3(m, i), Column3(r, i));
    return pose;
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

} // namespace

mat3 invert(const mat3& m)
{
    mat3 r = m;
    if (!r.invert())
        return NaNMatrix<mat3>();
    return r;
}

mat4 invert(const mat4& m)
{
    mat4 r = m;
    if (!r.invert())
        return NaNMatrix<mat4>();
    return r;
}

float det(const mat3& m)
{
    return m.det();
}

float det(const mat4& m)
{
    return m.det();
}

mat4 invert_rot_trans(const mat4& m)
{
    mat4 r;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            r(row, col) = m(col, row);
    }
    const vec3 t = Column3(m, 3);
    r.set_translation(-mult_dir(r, t));
    return r;
}

vec3 mult_pos(const mat4& m, const vec3& p)
{
    return m * p;
}

vec3 mult_dir(const mat4& m, const vec3& d)
{
    return vec3(m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
                m[2] * d.x + m[6] * d.y + m[10] * d.z);
}

void Interpolation(const mat4& from, const mat4& to, float t, mat4& out)
{
    // The ends are returned as they are, not rebuilt from their parts.
    if (t == 0.0f) {
        out = from;
        return;
    }
    if (t == 1.0f) {
        out = to;
        return;
    }
    const Pose a = Decompose(from);
    const Pose b = Decompose(to);
    mat3 r;
    Slerp(a.rotation, b.rotation, t).ToMatrix(r);
    mat4 result;
    for (int c = 0; c < 3; ++c) {
        const float s = Lerp(a.scale[c], b.scale[c], t);
        for (int row = 0; row < 3; ++row)
            result(row, c) = r(row, c) * s;
    }
    result.set_translation(vec3::interpolate(a.translation, b.translation, t));
    for (int c = 0; c < 4; ++c)
        result(3, c) = Lerp(from(3, c), to(3, c), t);
    out = result;
}

mat4 Interpolation(const mat4& from, const mat4& to, float t)
{
    mat4 out;
    Interpolation(from, to, t, out);
    return out;
}

mat4 ComputeMatrix(const vec3& eye, const vec3& centre, const vec3& up)
{
    vec3 z = eye - centre;
    z.normalize();
    const vec3 y = vec3::SetOrthogonalUpVector(z, up);
    return Frame(cross(y, z), y, z, eye);
}

mat4 ComputeTransformMatrix(const vec3& p, const vec3& n, const vec3& d)
{
    vec3 z = n;
    z.normalize();
    const vec3 y = vec3::SetOrthogonalUpVector(z, d);
    return Frame(cross(y, z), y, z, p);
}

mat4 ComputeTransformMatrix(const vec3& srcPos, const vec3& srcNormal, const vec3& srcUp,
                            const vec3& dstPos, const vec3& dstNormal, const vec3& dstUp,
                            float offset)
{
    vec3 unitNormal = dstNormal;
    unitNormal.normalize();
    const mat4 source = ComputeTransformMatrix(srcPos, srcNormal, srcUp);
    const mat4 target = ComputeTransformMatrix(dstPos + offset * unitNormal, dstNormal, dstUp);
    return target * invert_rot_trans(source);
}

mat4 ComputeRotationMatrixBetweenAxis(const vec3& from, const vec3& to)
{
    mat4 r;
    r.set_rot(from, to);
    return r;
}

mat3 ComputeAffineTransform(const vec3& a0, const vec3& a1, const vec3& a2, const vec3& b0,
                            const vec3& b1, const vec3& b2)
{
    vec3 na = vec3::triangleCross(a0, a1, a2);
    vec3 nb = vec3::triangleCross(b0, b1, b2);
    na.normalize();
    nb.normalize();
    mat3 source = MatrixOfColumns(a1 - a0, a2 - a0, na);
    if (!source.invert())
        return mat3();
    return MatrixOfColumns(b1 - b0, b2 - b0, nb) * source;
}

mat4 GetTriangleWorldtoLocal(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& abc)
{
    vec3 z = vec3::triangleCross(p0, p1, p2);
    z.normalize();
    const vec3 x = vec3::SetOrthogonalUpVector(z, p1 - p0);
    const vec3 origin = abc.x * p0 + abc.y * p1 + abc.z * p2;
    return invert_rot_trans(Frame(x, cross(z, x), z, origin));
}

#include "mathsim/MatrixFunctions.h"

#include "mathsim/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

constexpr float kMatrixFunctionsPi = 3.14159265358979f;

mat4 Pose(float radians, const vec3& axis, const vec3& translation)
{
    mat4 m;
    m.set_rot(radians, axis);
    m.set_translation(translation);
    return m;
}

mat4 ScaledPose(float radians, const vec3& axis, const vec3& scale, const vec3& translation)
{
    mat4 s;
    s.set_scale(scale);
    return Pose(radians, axis, translation) * s;
}

// Elements of the upper-left 3x3 block and the bottom row that a rigid matrix must have.
void ExpectRigid(const mat4& m)
{
    MathExpect::ExpectRotation(m);
    EXPECT_EQ(m(3, 0), 0.0f);
    EXPECT_EQ(m(3, 1), 0.0f);
    EXPECT_EQ(m(3, 2), 0.0f);
    EXPECT_EQ(m(3, 3), 1.0f);
}

} // namespace

TEST(MatrixFunctions, InvertGivesTheInverseOrNaNForASingularMatrix)
{
    const mat4 m = ScaledPose(1.1f, vec3(1, 2, 2), vec3(2, -1, 0.5f), vec3(3, 4, 5));
    MathExpect::ExpectMatrixNear(m * invert(m), mat4(), 1e-5f);
    EXPECT_NEAR(det(m), -1.0f, 1e-5f);

    mat4 flat;
    flat.set_scale(vec3(1, 1, 0));
    for (const float value : invert(flat).m)
        EXPECT_TRUE(std::isnan(value));
    mat3 zero;
    zero.m[0] = zero.m[4] = zero.m[8] = 0.0f;
    EXPECT_TRUE(std::isnan(invert(zero)[0]));

    const float values[9] = {1, 2, 0, -1, 1, 0, 4, 4, 1};
    const mat3 m3(values);
    MathExpect::ExpectMatrixNear(invert(m3) * m3, mat3(), 1e-6f);
    EXPECT_FLOAT_EQ(det(m3), 3.0f);
}

TEST(MatrixFunctions, InvertRotTransInvertsRigidMatrices)
{
    const mat4 cases[] = {
        mat4(),
        Pose(0.5f * kMatrixFunctionsPi, vec3(0, 0, 1), vec3(1, 0, 0)),
        Pose(2.7f, vec3(-1, 3, 0.5f), vec3(100, -200, 3)),
    };
    for (const mat4& m : cases) {
        const mat4 inverse = invert_rot_trans(m);
        // Translations of a few hundred carry float rounding of about 1e-5 each.
        MathExpect::ExpectMatrixNear(m * inverse, mat4(), 1e-4f);
        MathExpect::ExpectMatrixNear(inverse * m, mat4(), 1e-4f);
        MathExpect::ExpectMatrixNear(inverse, invert(m), 1e-4f);
    }
}

TEST(MatrixFunctions, MultPosMovesAndMultDirOnlyTurns)
{
    const mat4 m = Pose(0.5f * kMatrixFunctionsPi, vec3(0, 0, 1), vec3(10, 20, 30));
    MathExpect::ExpectNear(mult_pos(m, vec3(1, 0, 0)), vec3(10, 21, 30));
    MathExpect::ExpectNear(mult_dir(m, vec3(1, 0, 0)), vec3(0, 1, 0));
}

TEST(MatrixFunctions, InterpolationReturnsTheEndsExactly)
{
    const mat4 from = ScaledPose(0.3f, vec3(1, 1, 0), vec3(1, 2, 3), vec3(1, 2, 3));
    mat4 to = Pose(-2.0f, vec3(0, 1, 1), vec3(-4, 0, 8));
    to(0, 1) += 0.25f; // shear cannot be rebuilt from parts, the ends must still be exact
    mat4 out;
    Interpolation(from, to, 0.0f, out);
    EXPECT_EQ(std::memcmp(&out, &from, sizeof(mat4)), 0);
    Interpolation(from, to, 1.0f, out);
    EXPECT_EQ(std::memcmp(&out, &to, sizeof(mat4)), 0);
}

TEST(MatrixFunctions, InterpolationTurnsAndMovesLinearlyInsideAndOutside)
{
    const vec3 z(0, 0, 1);
    const mat4 from = Pose(0.0f, z, vec3(0, 0, 0));
    const mat4 to = Pose(0.5f * kMatrixFunctionsPi, z, vec3(2, 0, -4));
    const float ts[] = {0.5f, 0.25f, 2.0f, -1.0f, -5.0f, 5.0f, 1.5f};
    for (const float t : ts) {
        SCOPED_TRACE(t);
        const mat4 expected = Pose(t * 0.5f * kMatrixFunctionsPi, z, vec3(2 * t, 0, -4 * t));
        MathExpect::ExpectMatrixNear(Interpolation(from, to, t), expected, 2e-5f);
        mat4 out;
        Interpolation(from, to, t, out);
        MathExpect::ExpectMatrixNear(out, expected, 2e-5f);
    }
}

TEST(MatrixFunctions, InterpolationTakesTheShorterArcAndKeepsScale)
{
    const vec3 axis(1, -1, 2);
    // From +170 to -170 degrees the shorter way passes through 180.
    const mat4 from = Pose(170.0f / 180.0f * kMatrixFunctionsPi, axis, vec3());
    const mat4 to = Pose(-170.0f / 180.0f * kMatrixFunctionsPi, axis, vec3());
    MathExpect::ExpectSameRotation(Interpolation(from, to, 0.5f).get_rot(),
                                   quat(axis, kMatrixFunctionsPi));

    const mat4 a = ScaledPose(0.2f, axis, vec3(2, 2, 2), vec3(1, 0, 0));
    MathExpect::ExpectMatrixNear(Interpolation(a, a, 0.5f), a, 1e-5f);
    MathExpect::ExpectMatrixNear(Interpolation(a, a, -3.0f), a, 1e-5f);
    const mat4 mirrored = ScaledPose(0.2f, axis, vec3(-1, 2, 2), vec3(1, 0, 0));
    MathExpect::ExpectMatrixNear(Interpolation(mirrored, mirrored, 0.5f), mirrored, 1e-5f);
    const mat4 b = ScaledPose(0.2f, axis, vec3(4, 1, 0.5f), vec3(1, 0, 0));
    const mat4 expected = ScaledPose(0.2f, axis, vec3(3, 1.5f, 1.25f), vec3(1, 0, 0));
    MathExpect::ExpectMatrixNear(Interpolation(a, b, 0.5f), expected, 1e-5f);
}

TEST(MatrixFunctions, ComputeMatrixLooksAlongMinusZ)
{
    const mat4 front = ComputeMatrix(vec3(0, 0, 5), vec3(0, 0, 0), vec3(0, 1, 0));
    MathExpect::ExpectMatrixNear(front, Pose(0.0f, vec3(0, 0, 1), vec3(0, 0, 5)));

    const struct {
        vec3 eye, centre, up;
    } cases[] = {
        {vec3(1, 2, 3), vec3(4, 6, 3), vec3(0, 0, 1)},
        {vec3(-10, 5, 0), vec3(0, 0, 0), vec3(0, 1, 0)},
        {vec3(0, 0, 0), vec3(0, -3, 0), vec3(0, 1, 0)}, // up along the view: still a pose
    };
    for (const auto& c : cases) {
        const mat4 m = ComputeMatrix(c.eye, c.centre, c.up);
        ExpectRigid(m);
        vec3 view = c.centre - c.eye;
        view.normalize();
        MathExpect::ExpectNear(mult_dir(m, vec3(0, 0, -1)), view);
        MathExpect::ExpectNear(mult_pos(m, vec3()), c.eye);
        // Camera y is up as far as it can be; x points right of the view.
        EXPECT_GE(dot(mult_dir(m, vec3(0, 1, 0)), c.up), 0.0f);
        const vec3 inCamera = mult_pos(invert_rot_trans(m), c.centre);
        EXPECT_NEAR(inCamera.x, 0.0f, 1e-5f);
        EXPECT_NEAR(inCamera.y, 0.0f, 1e-5f);
        EXPECT_LT(inCamera.z, 0.0f);
    }
    // Looking along +x with y up, the camera's right is forward x up = +z.
    const mat4 side = ComputeMatrix(vec3(0, 0, 0), vec3(3, 0, 0), vec3(0, 1, 0));
    MathExpect::ExpectNear(mult_dir(side, vec3(1, 0, 0)), vec3(0, 0, 1));
}

TEST(MatrixFunctions, ComputeTransformMatrixPutsZOnTheNormalAndYOnTheDirection)
{
    const vec3 p(1, 2, 3);
    const vec3 n(0, 0, -2);
    const vec3 dir(1, 1, 1);
    const mat4 frame = ComputeTransformMatrix(p, n, dir);
    ExpectRigid(frame);
    MathExpect::ExpectNear(mult_pos(frame, vec3()), p);
    MathExpect::ExpectNear(mult_dir(frame, vec3(0, 0, 1)), vec3(0, 0, -1));
    MathExpect::ExpectNear(mult_dir(frame, vec3(0, 1, 0)),
                           vec3(std::sqrt(0.5f), std::sqrt(0.5f), 0));
    // Its inverse maps the plane through p onto z = 0.
    const vec3 onPlane = mult_pos(invert_rot_trans(frame), p + vec3(5, -7, 0));
    EXPECT_NEAR(onPlane.z, 0.0f, 1e-5f);
    // A direction along the normal still gives a rigid frame.
    ExpectRigid(ComputeTransformMatrix(p, vec3(0, 1, 0), vec3(0, 1, 0)));
}

TEST(MatrixFunctions, ComputeTransformMatrixCarriesOneFrameOntoAnother)
{
    const vec3 srcPos(1, 0, 0), srcNormal(0, 0, 1), srcUp(0, 1, 0);
    const vec3 dstPos(5, 5, 5), dstNormal(0, 3, 0), dstUp(1, 0, 0);
    const float offsets[] = {0.0f, 5.0f, -1.0f};
    for (const float offset : offsets) {
        SCOPED_TRACE(offset);
        const mat4 m =
            ComputeTransformMatrix(srcPos, srcNormal, srcUp, dstPos, dstNormal, dstUp, offset);
        ExpectRigid(m);
        MathExpect::ExpectNear(mult_pos(m, srcPos), dstPos + vec3(0, offset, 0));
        MathExpect::ExpectNear(mult_dir(m, srcNormal), vec3(0, 1, 0));
        MathExpect::ExpectNear(mult_dir(m, srcUp), dstUp);
    }
}

TEST(MatrixFunctions, ComputeRotationMatrixBetweenAxisTakesZOntoTheNormal)
{
    const vec3 normals[] = {vec3(0, 0, 1), vec3(0, 0, -1), vec3(1, 2, -3), vec3(0, 5, 0)};
    for (vec3 n : normals) {
        const mat4 r = ComputeRotationMatrixBetweenAxis(vec3(0, 0, 1), n);
        MathExpect::ExpectRotation(r);
        n.normalize();
        MathExpect::ExpectNear(mult_dir(r, vec3(0, 0, 1)), n);
        MathExpect::ExpectNear(mult_pos(r, vec3()), vec3());
    }
}

TEST(MatrixFunctions, ComputeAffineTransformMapsEdgeVectors)
{
    const vec3 a0(1, 1, 1), a1(3, 1, 1), a2(1, 2, 2);
    // Triangle b: a turned, stretched and moved copy of triangle a, plus a shear.
    const float linear[9] = {0, 2, 0, -1, 0, 0.5f, 0, 0, 3};
    const mat3 l(linear);
    const vec3 offset(10, 0, -5);
    const vec3 b0 = l * a0 + offset, b1 = l * a1 + offset, b2 = l * a2 + offset;
    const mat3 m = ComputeAffineTransform(a0, a1, a2, b0, b1, b2);
    MathExpect::ExpectNear(m * (a1 - a0), b1 - b0);
    MathExpect::ExpectNear(m * (a2 - a0), b2 - b0);
    vec3 na = vec3::triangleCross(a0, a1, a2), nb = vec3::triangleCross(b0, b1, b2);
    na.normalize();
    nb.normalize();
    MathExpect::ExpectNear(m * na, nb);
    // A degenerate source triangle gives the identity.
    const mat3 none = ComputeAffineTransform(a0, a1, a1 + (a1 - a0), b0, b1, b2);
    MathExpect::ExpectMatrixNear(none, mat3(), 0.0f);
}

TEST(MatrixFunctions, GetTriangleWorldtoLocalIsARigidTriangleFrame)
{
    const struct {
        const char* name;
        vec3 p0, p1, p2, abc;
    } cases[] = {
        {"xy plane", vec3(0, 0, 0), vec3(2, 0, 0), vec3(0, 2, 0), vec3(1, 0, 0)},
        {"oblique", vec3(1, 2, 3), vec3(4, -1, 2), vec3(0, 5, -2), vec3(0.2f, 0.3f, 0.5f)},
        {"outside weights", vec3(1, 2, 3), vec3(4, -1, 2), vec3(0, 5, -2), vec3(-0.5f, 1, 0.5f)},
        {"degenerate", vec3(1, 1, 1), vec3(2, 2, 2), vec3(3, 3, 3), vec3(0, 1, 0)},
        {"collapsed", vec3(4, 4, 4), vec3(4, 4, 4), vec3(4, 4, 4), vec3(0, 0, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const mat4 w = GetTriangleWorldtoLocal(c.p0, c.p1, c.p2, c.abc);
        ExpectRigid(w);
        MathExpect::ExpectMatrixNear(invert_rot_trans(w) * w, mat4(), 1e-5f);
        const vec3 point = c.abc.x * c.p0 + c.abc.y * c.p1 + c.abc.z * c.p2;
        MathExpect::ExpectNear(mult_pos(w, point), vec3(), 1e-5f);
    }
    // Axes: x along p1 - p0, z along the normal, so the triangle lies in z = 0 with p2 at y > 0.
    const vec3 p0(1, 2, 3), p1(4, -1, 2), p2(0, 5, -2);
    const mat4 w = GetTriangleWorldtoLocal(p0, p1, p2, vec3(1, 0, 0));
    const vec3 q1 = mult_pos(w, p1), q2 = mult_pos(w, p2);
    EXPECT_NEAR(q1.x, (p1 - p0).norm(), 1e-5f);
    EXPECT_NEAR(q1.y, 0.0f, 1e-5f);
    EXPECT_NEAR(q1.z, 0.0f, 1e-5f);
    EXPECT_NEAR(q2.z, 0.0f, 1e-5f);
    EXPECT_GT(q2.y, 0.0f);
}

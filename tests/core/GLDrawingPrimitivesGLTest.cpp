#include "core/gl/GLDrawingPrimitives.h"

#include "support/GLFramebufferFixture.h"

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "mathsim/vec4.h"

#include <cmath>
#include <map>
#include <utility>

using QorTestSupport::FeedbackPrimitive;
using QorTestSupport::GLStateSnapshot;
using QorTestSupport::Rgba8;

// Shapes are drawn about the middle of the buffer (64, 64) with one unit per pixel.
struct GLDrawingPrimitivesGLTest : QorTestSupport::GLFramebufferTest {
    static constexpr float kCentre = 64.0f;

    static void MoveToCentre() { glTranslatef(kCentre, kCentre, 0.0f); }

    // The pixel at a distance and direction (degrees) from the centre.
    static bool CoveredAtPolar(const std::vector<Rgba8>& pixels, float radius, float degrees)
    {
        const float a = degrees * 3.14159265f / 180.0f;
        return IsCovered(pixels, int(std::floor(kCentre + radius * std::cos(a))),
                         int(std::floor(kCentre + radius * std::sin(a))));
    }

    // Any pixel drawn in the 3 x 3 block around (x, y): for thin lines.
    static bool CoveredNear(const std::vector<Rgba8>& pixels, float x, float y)
    {
        return CountCovered(pixels, int(x) - 1, int(y) - 1, int(x) + 2, int(y) + 2) > 0;
    }

    // Draws with the centre as origin on a cleared buffer and returns the pixels.
    static std::vector<Rgba8> DrawAtCentre(const std::function<void()>& draw)
    {
        Clear();
        glPushMatrix();
        MoveToCentre();
        draw();
        glPopMatrix();
        return ReadPixels();
    }

    static std::vector<FeedbackPrimitive> CaptureAtCentre(const std::function<void()>& draw)
    {
        glPushMatrix();
        MoveToCentre();
        auto primitives = CaptureFeedback(draw);
        glPopMatrix();
        return primitives;
    }

    // Only one directional light (white diffuse, no ambient term), so a surface is lit by
    // the cosine between its normal and the light (default material diffuse 0.8).
    static void LightFrom(float x, float y, float z)
    {
        const GLfloat position[] = {x, y, z, 0};
        const GLfloat white[] = {1, 1, 1, 1};
        const GLfloat none[] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, position);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_SPECULAR, none);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHTING);
    }
};

TEST_F(GLDrawingPrimitivesGLTest, DiskFillsItsRadiusAndRestoresTheNormal)
{
    glNormal3f(0.6f, 0.0f, 0.8f);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    for (const bool withNormal : {false, true}) {
        SCOPED_TRACE(withNormal);
        const auto pixels = DrawAtCentre([=] { Tessaline::DrawDisk(30.0f, 32, withNormal); });
        for (float degrees = 0.0f; degrees < 360.0f; degrees += 45.0f) {
            EXPECT_TRUE(CoveredAtPolar(pixels, 27.0f, degrees)) << degrees;
            EXPECT_FALSE(CoveredAtPolar(pixels, 33.0f, degrees)) << degrees;
        }
        EXPECT_TRUE(CoveredAtPolar(pixels, 0.5f, 45.0f));
        QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    }
}

// The disk's normal is (0, 1, 0): lit fully by a light from +y, while without the flag the
// caller's normal (here +z, facing away from the light) leaves it dark.
TEST_F(GLDrawingPrimitivesGLTest, DiskNormalPointsAlongY)
{
    LightFrom(0, 1, 0);
    glNormal3f(0, 0, 1);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto lit = DrawAtCentre([] { Tessaline::DrawDisk(30.0f, 32, true); });
    const auto unlit = DrawAtCentre([] { Tessaline::DrawDisk(30.0f, 32, false); });
    EXPECT_NEAR(PixelAt(lit, 64, 64).r, 204, 2);
    EXPECT_EQ(PixelAt(unlit, 64, 64).r, 0);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

// Fewer than 3 slices draw the same triangle as 3; the triangle's edge between the rim
// vertices at 0 and 120 degrees lies 15 from the centre, so (20, 60 degrees) stays empty.
TEST_F(GLDrawingPrimitivesGLTest, RoundSolidsUseAtLeastThreeSlices)
{
    using Draw = std::function<void(unsigned int)>;
    const std::pair<const char*, Draw> solids[] = {
        {"disk", [](unsigned int s) { Tessaline::DrawDisk(30.0f, s, false); }},
        {"sphere", [](unsigned int s) { Tessaline::DrawSphere(30.0f, s, 8, false); }},
        {"cone", [](unsigned int s) { Tessaline::DrawCylinder(30.0f, 0.0f, 5.0f, s, 2, false); }},
    };
    for (const auto& [name, draw] : solids) {
        SCOPED_TRACE(name);
        const auto three = DrawAtCentre([&] { draw(3); });
        EXPECT_TRUE(CoveredAtPolar(three, 27.0f, 0.0f));
        EXPECT_FALSE(CoveredAtPolar(three, 20.0f, 60.0f));
        for (const unsigned int slices : {0u, 1u, 2u})
            EXPECT_EQ(CountCovered(DrawAtCentre([&] { draw(slices); })), CountCovered(three))
                << slices;
        EXPECT_TRUE(CoveredAtPolar(DrawAtCentre([&] { draw(32); }), 27.0f, 60.0f));
    }
}

// One stack counts as two: the same primitives, while three stacks give more.
TEST_F(GLDrawingPrimitivesGLTest, RoundSolidsUseAtLeastTwoStacks)
{
    using Draw = std::function<void(unsigned int)>;
    const std::pair<const char*, Draw> solids[] = {
        {"sphere", [](unsigned int s) { Tessaline::DrawSphere(30.0f, 6, s, false); }},
        {"cylinder",
         [](unsigned int s) { Tessaline::DrawCylinder(30.0f, 10.0f, 20.0f, 6, s, false); }},
    };
    for (const auto& [name, draw] : solids) {
        SCOPED_TRACE(name);
        const size_t two = CaptureAtCentre([&] { draw(2); }).size();
        EXPECT_GT(two, 0u);
        EXPECT_EQ(CaptureAtCentre([&] { draw(1); }).size(), two);
        EXPECT_EQ(CaptureAtCentre([&] { draw(0); }).size(), two);
        EXPECT_GT(CaptureAtCentre([&] { draw(3); }).size(), two);
    }
}

TEST_F(GLDrawingPrimitivesGLTest, CylinderIsAnOpenSideFromBaseToTop)
{
    const GLStateSnapshot before = GLStateSnapshot::Take();
    // Seen along z a cone from radius 30 down to 10 covers the ring between, no caps.
    const auto above =
        DrawAtCentre([] { Tessaline::DrawCylinder(30.0f, 10.0f, 40.0f, 32, 4, false); });
    EXPECT_FALSE(CoveredAtPolar(above, 5.0f, 30.0f));
    EXPECT_TRUE(CoveredAtPolar(above, 20.0f, 30.0f));
    EXPECT_FALSE(CoveredAtPolar(above, 33.0f, 30.0f));

    // Turned so that +z points up the screen: z = 0 to 40 above the centre, radius 20.
    const auto side = DrawAtCentre([] {
        glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        Tessaline::DrawCylinder(20.0f, 20.0f, 40.0f, 32, 2, false);
    });
    EXPECT_TRUE(IsCovered(side, 64, 64 + 37));
    EXPECT_TRUE(IsCovered(side, 64 + 15, 64 + 3));
    EXPECT_FALSE(IsCovered(side, 64, 64 + 43));
    EXPECT_FALSE(IsCovered(side, 64, 64 - 3));
    EXPECT_FALSE(IsCovered(side, 64 + 23, 64 + 20));
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

// With normals a sphere lit along the view is bright in the middle and dark at its rim.
TEST_F(GLDrawingPrimitivesGLTest, SphereWithNormalsIsShadedTowardsItsRim)
{
    glEnable(GL_DEPTH_TEST);
    LightFrom(0, 0, 1);
    glNormal3f(1, 0, 0);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto pixels = DrawAtCentre([] { Tessaline::DrawSphere(30.0f, 32, 32, true); });
    EXPECT_GT(PixelAt(pixels, 64, 64).r, 190);
    const Rgba8 rim = PixelAt(pixels, 64 + 28, 64);
    EXPECT_GT(rim.r, 0);
    EXPECT_LT(rim.r, 130);
    EXPECT_FALSE(CoveredAtPolar(pixels, 33.0f, 45.0f));
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    glDisable(GL_DEPTH_TEST);
}

// Arcs as one line strip in steps of at most 5 degrees, starting on +x.
TEST_F(GLDrawingPrimitivesGLTest, CircleStepsAtMostFiveDegrees)
{
    struct Case {
        float sweep;
        size_t segments;
    };
    const Case cases[] = {{360.0f, 73}, {90.0f, 19}, {12.0f, 3}, {3.0f, 1}};
    const float radius = 30.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sweep);
        const auto lines = CaptureAtCentre([&] { Tessaline::DrawCircle(radius, c.sweep); });
        ASSERT_EQ(lines.size(), c.segments);
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i].token, static_cast<GLenum>(GL_LINE_TOKEN));
            if (i > 0) {
                EXPECT_NEAR(lines[i].vertices[0][0], lines[i - 1].vertices[1][0], 1e-3);
                EXPECT_NEAR(lines[i].vertices[0][1], lines[i - 1].vertices[1][1], 1e-3);
            }
        }
        EXPECT_NEAR(lines.front().vertices[0][0], kCentre + radius, 1e-3);
        EXPECT_NEAR(lines.front().vertices[0][1], kCentre, 1e-3);
        const float end = c.sweep * 3.1415927f / 180.0f;
        EXPECT_NEAR(lines.back().vertices[1][0], kCentre + radius * std::cos(end), 1e-3);
        EXPECT_NEAR(lines.back().vertices[1][1], kCentre + radius * std::sin(end), 1e-3);
    }
    EXPECT_TRUE(CaptureFeedback([] { Tessaline::DrawCircle(30.0f, -7.0f); }).empty());
    EXPECT_TRUE(CaptureFeedback([] { Tessaline::DrawCircle(30.0f, NAN); }).empty());
}

TEST_F(GLDrawingPrimitivesGLTest, FullCircleIsARing)
{
    const auto pixels = DrawAtCentre([] { Tessaline::DrawCircle(30.0f, 360.0f); });
    for (float degrees = 0.0f; degrees < 360.0f; degrees += 30.0f) {
        const float a = degrees * 3.14159265f / 180.0f;
        EXPECT_TRUE(
            CoveredNear(pixels, kCentre + 30.0f * std::cos(a), kCentre + 30.0f * std::sin(a)))
            << degrees;
    }
    EXPECT_EQ(CountCovered(pixels, 46, 46, 82, 82), 0) << "inside the ring";
}

struct ArrowCase {
    vec2 from, to;
};

// Arrows in several directions, in both colour forms: the shaft, a head whose tip is at
// `to`, nothing beyond the tip or beside the shaft, the caller's colour and width kept.
TEST_F(GLDrawingPrimitivesGLTest, ArrowPointsFromStartToEnd)
{
    const ArrowCase cases[] = {
        {{16, 64}, {110, 64}},
        {{100, 100}, {24, 24}},
        {{64, 118}, {64, 12}},
    };
    glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
    glLineWidth(3.0f);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    for (const bool rgba : {false, true}) {
        for (const ArrowCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (rgba ? "rgba " : "rgb ") << c.to.x << "," << c.to.y);
            Clear();
            if (rgba)
                Tessaline::DrawArrow(c.from, c.to, 1.0f, 20.0f, 16.0f, vec4(1, 0, 0, 1));
            else
                Tessaline::DrawArrow(c.from, c.to, 1.0f, 20.0f, 16.0f, vec3(1, 0, 0));
            const auto pixels = ReadPixels();
            vec2 dir = c.to - c.from;
            dir.normalize();
            const vec2 side(-dir.y, dir.x);
            const vec2 nearTip = c.to - dir * 4.0f;
            const vec2 headSide = c.to - dir * 15.0f + side * 4.0f;
            const vec2 middle = (c.from + c.to) * 0.5f;
            const vec2 beyond = c.to + dir * 6.0f;
            const vec2 beside = middle + side * 6.0f;
            EXPECT_TRUE(IsCovered(pixels, int(nearTip.x), int(nearTip.y)));
            EXPECT_TRUE(IsCovered(pixels, int(headSide.x), int(headSide.y)));
            EXPECT_TRUE(CoveredNear(pixels, middle.x, middle.y));
            EXPECT_FALSE(CoveredNear(pixels, beyond.x, beyond.y));
            EXPECT_FALSE(CoveredNear(pixels, beside.x, beside.y));
            const Rgba8 tip = PixelAt(pixels, int(nearTip.x), int(nearTip.y));
            EXPECT_EQ(tip.r, 255);
            EXPECT_EQ(tip.g, 0);
            EXPECT_EQ(tip.b, 0);
            QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
        }
    }
}

TEST_F(GLDrawingPrimitivesGLTest, ArrowShaftFollowsTheWidth)
{
    // On the middle of pixel row 64, so that a one-pixel shaft lights that row.
    const vec2 from(10, 64.5f);
    const vec2 to(118, 64.5f);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    struct Case {
        bool rgba;
        float width;
        bool shaft;     // a shaft pixel on the axis
        bool wideShaft; // a shaft pixel 3 away from the axis
    };
    const Case cases[] = {
        {false, 0.0f, false, false}, // no shaft: only the head
        {true, 0.0f, true, false},   // always a shaft, at the caller's width of 1
        {false, 1.0f, true, false},  {false, 8.0f, true, true},
        {true, 1.0f, true, false},   {true, 8.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rgba ? "rgba " : "rgb ") << c.width);
        Clear();
        if (c.rgba)
            Tessaline::DrawArrow(from, to, c.width, 20.0f, 16.0f, vec4(1, 1, 1, 1));
        else
            Tessaline::DrawArrow(from, to, c.width, 20.0f, 16.0f, vec3(1, 1, 1));
        const auto pixels = ReadPixels();
        EXPECT_TRUE(IsCovered(pixels, 112, 64)) << "head";
        EXPECT_EQ(IsCovered(pixels, 50, 64), c.shaft);
        EXPECT_EQ(IsCovered(pixels, 50, 67), c.wideShaft);
        QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    }
}

TEST_F(GLDrawingPrimitivesGLTest, ArrowBetweenCoincidentPointsDrawsNothing)
{
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const vec2 p(64, 64);
    const vec2 almost(64.000001f, 64);
    EXPECT_TRUE(CaptureFeedback([&] {
                    Tessaline::DrawArrow(p, p, 2.0f, 10.0f, 10.0f, vec3(1, 1, 1));
                    Tessaline::DrawArrow(p, almost, 2.0f, 10.0f, 10.0f, vec4(1, 1, 1, 1));
                }).empty());
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

// A 9-pixel red point with a 7-pixel blue middle, and the red stroke(s) of size 30.
TEST_F(GLDrawingPrimitivesGLTest, SubLayerFaceMarkShowsMinusOrPlus)
{
    glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
    glPointSize(4.0f);
    glLineWidth(5.0f);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const vec2 position(64.5f, 64.5f);
    for (const bool plus : {false, true}) {
        SCOPED_TRACE(plus);
        Clear();
        Tessaline::DrawSubLayerFaceMark(position, vec4(1, 0, 0, 1), vec4(0, 0, 1, 1), 9.0f, 30.0f,
                                        plus);
        const auto pixels = ReadPixels();
        const Rgba8 inner = PixelAt(pixels, 62, 67);
        EXPECT_EQ(inner.b, 255);
        EXPECT_EQ(inner.r, 0);
        EXPECT_EQ(PixelAt(pixels, 60, 67).r, 255) << "rim";
        EXPECT_FALSE(IsCovered(pixels, 58, 67));
        EXPECT_EQ(PixelAt(pixels, 75, 64).r, 255) << "horizontal stroke";
        EXPECT_FALSE(IsCovered(pixels, 82, 64)) << "past the horizontal stroke";
        EXPECT_EQ(IsCovered(pixels, 64, 75), plus) << "vertical stroke";
        EXPECT_FALSE(IsCovered(pixels, 64, 82));
        QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    }
}

// Points too small for a rim raise no OpenGL error and change no state.
TEST_F(GLDrawingPrimitivesGLTest, SubLayerFaceMarkWithTinyPoints)
{
    const GLStateSnapshot before = GLStateSnapshot::Take();
    for (const float size : {2.0f, 1.0f, 0.0f}) {
        SCOPED_TRACE(size);
        Clear();
        Tessaline::DrawSubLayerFaceMark(vec2(64.5f, 64.5f), vec4(1, 0, 0, 1), vec4(0, 0, 1, 1),
                                        size, 20.0f, true);
        EXPECT_EQ(PixelAt(ReadPixels(), 70, 64).r, 255) << "stroke";
        QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    }
}

TEST_F(GLDrawingPrimitivesGLTest, CubeFillsItsBox)
{
    const GLStateSnapshot before = GLStateSnapshot::Take();
    // Centre (64, 60, 0), half widths 20, 10, 30: seen along z and, turned, along y.
    const auto front = DrawAtCentre([] { Tessaline::DrawCube(0, 20, -4, 10, 0, 30); });
    EXPECT_EQ(CountCovered(front, 44, 50, 84, 70), 40 * 20);
    EXPECT_EQ(CountCovered(front), 40 * 20);
    const auto top = DrawAtCentre([] {
        glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        Tessaline::DrawCube(0, 20, -4, 10, 0, 30);
    });
    EXPECT_EQ(CountCovered(top, 44, 34, 84, 94), 40 * 60);
    EXPECT_EQ(CountCovered(top), 40 * 60);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

// Six face outlines of four segments: the twelve edges of the box, each twice.
TEST_F(GLDrawingPrimitivesGLTest, CubeLineDrawsEveryEdgeTwice)
{
    const auto lines = CaptureFeedback([] { Tessaline::DrawCubeLine(64, 20, 64, 10, 0, 30); });
    ASSERT_EQ(lines.size(), 24u);
    std::map<std::pair<std::array<int, 3>, std::array<int, 3>>, int> edges;
    for (const FeedbackPrimitive& line : lines) {
        ASSERT_EQ(line.token, static_cast<GLenum>(GL_LINE_TOKEN));
        std::array<int, 3> a{}, b{};
        for (int k = 0; k < 3; ++k) {
            a[k] = int(std::lround(line.vertices[0][k] * (k == 2 ? 10000 : 1)));
            b[k] = int(std::lround(line.vertices[1][k] * (k == 2 ? 10000 : 1)));
        }
        ++edges[std::minmax(a, b)];
    }
    EXPECT_EQ(edges.size(), 12u);
    for (const auto& [edge, count] : edges)
        EXPECT_EQ(count, 2);
    for (const FeedbackPrimitive& line : lines) {
        for (const auto& v : line.vertices) {
            EXPECT_TRUE(std::fabs(v[0] - 44.0f) < 1e-3f || std::fabs(v[0] - 84.0f) < 1e-3f) << v[0];
            EXPECT_TRUE(std::fabs(v[1] - 54.0f) < 1e-3f || std::fabs(v[1] - 74.0f) < 1e-3f) << v[1];
        }
    }
    const auto pixels = DrawAtCentre([] { Tessaline::DrawCubeLine(0, 20, 0, 10, 0, 30); });
    EXPECT_TRUE(CoveredNear(pixels, 64, 54));
    EXPECT_TRUE(CoveredNear(pixels, 84, 64));
    EXPECT_EQ(CountCovered(pixels, 47, 57, 81, 71), 0);
}

TEST_F(GLDrawingPrimitivesGLTest, JitteredPointAndLineAreTinyTriangles)
{
    const auto point = CaptureFeedback([] { Tessaline::DrawJitteredPoint(vec3(10, 20, 0)); });
    ASSERT_EQ(point.size(), 1u);
    ASSERT_EQ(point[0].vertices.size(), 3u);
    const float corners[3][2] = {{10, 20}, {10.01f, 20}, {10, 20.01f}};
    for (int v = 0; v < 3; ++v) {
        EXPECT_NEAR(point[0].vertices[v][0], corners[v][0], 2e-4) << v;
        EXPECT_NEAR(point[0].vertices[v][1], corners[v][1], 2e-4) << v;
    }

    // The line goes into the caller's primitive: two calls inside one glBegin.
    const auto lines = CaptureFeedback([] {
        glBegin(GL_TRIANGLES);
        Tessaline::DrawJitteredLine(vec3(10, 20, 0), vec3(50, 60, 0));
        Tessaline::DrawJitteredLine(vec3(70, 20, 0), vec3(90, 30, 0));
        glEnd();
    });
    ASSERT_EQ(lines.size(), 2u);
    const float expected[3][2] = {{10, 20}, {52, 60}, {50, 62}};
    for (int v = 0; v < 3; ++v) {
        EXPECT_NEAR(lines[0].vertices[v][0], expected[v][0], 1e-3) << v;
        EXPECT_NEAR(lines[0].vertices[v][1], expected[v][1], 1e-3) << v;
    }
}

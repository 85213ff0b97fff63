// Lines drawn into a frame buffer: every kind lands where its curve is, stretches between
// alphas, arrows, and the 3D mesh edges.
#include "geometry2d/Line.h"

#include "support/GLFramebufferFixture.h"

#include "geometry2d/Point.h"

#include <cmath>
#include <memory>

using QorTestSupport::FeedbackPrimitive;
using QorTestSupport::GLStateSnapshot;
using namespace Tessaline;

namespace {

struct LineRenderingGLTest : QorTestSupport::GLFramebufferTest {
    // A line of the kind from (10, 20) to (110, 20) in pixels.
    Line* Make(int kind, const std::vector<vec2>& controls)
    {
        points.push_back(std::make_unique<Point>(vec2(10, 20), false));
        Point* a = points.back().get();
        points.push_back(std::make_unique<Point>(vec2(110, 20), false));
        Point* b = points.back().get();
        lines.push_back(controls.empty()
                            ? std::make_unique<Line>(a, b, nullptr, false, CombinationGID())
                            : std::make_unique<Line>(a, b, nullptr, controls, kind, false,
                                                     CombinationGID(), CombinationGID()));
        return lines.back().get();
    }

    // Whether a pixel within one pixel of p is drawn.
    static bool CoveredNear(const std::vector<QorTestSupport::Rgba8>& pixels, const vec2& p)
    {
        const int x = int(std::floor(p.x)), y = int(std::floor(p.y));
        return CountCovered(pixels, x - 1, y - 1, x + 2, y + 2) > 0;
    }

    std::vector<std::unique_ptr<Point>> points;
    std::vector<std::unique_ptr<Line>> lines;
};

// Each kind drawn alone: the curve's own positions are covered, places off the curve are
// not, and the drawing leaves the state as it found it.
TEST_F(LineRenderingGLTest, EveryKindIsDrawnAlongItsCurve)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<vec2> controls;
    } cases[] = {
        {"straight", LINE_TYPE_STRAIGHT, {}},
        {"quadratic", LINE_TYPE_QUADRATIC, {{60, 100}}},
        {"spline", LINE_TYPE_SPLINE, {{40, 80}, {80, 80}}},
        {"bezier", LINE_TYPE_BEZIER, {{30, 100}, {90, 100}}},
        {"arc", LINE_TYPE_ARC, {{60, 70}}},
    };
    for (const Case& c : cases) {
        Clear();
        Line* line = Make(c.kind, c.controls);
        const GLStateSnapshot before = GLStateSnapshot::Take();
        line->Draw(mat3(), 1.0f, vec4(1, 0, 0, 1));
        ExpectSameGLState(before, GLStateSnapshot::Take());
        const auto pixels = ReadPixels();
        for (float alpha : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            EXPECT_TRUE(CoveredNear(pixels, line->GetPositionFromAlpha(alpha)))
                << c.name << " at alpha " << alpha;
        if (c.kind == LINE_TYPE_STRAIGHT) {
            // Drawn in the colour asked for.
            const QorTestSupport::Rgba8 red =
                IsCovered(pixels, 60, 20) ? PixelAt(pixels, 60, 20) : PixelAt(pixels, 60, 19);
            EXPECT_EQ(red.r, 255);
            EXPECT_EQ(red.g, 0);
        } else {
            // A curve bulging upwards leaves its chord empty.
            EXPECT_EQ(CountCovered(pixels, 40, 19, 80, 22), 0) << c.name;
            const auto box = CoveredBox(pixels);
            EXPECT_GT(box.y1, 45) << c.name;
        }
        EXPECT_EQ(CountCovered(pixels, 0, 110, kSize, kSize), 0) << c.name;
    }
}

TEST_F(LineRenderingGLTest, RenderLineUsesTheTransformAndTheGradingSize)
{
    Line* line = Make(LINE_TYPE_STRAIGHT, {});
    line->GetStartPt()->SetGradingPosition({vec2(10, 20), vec2(10, 60)});
    line->GetEndPt()->SetGradingPosition({vec2(110, 20), vec2(110, 60)});
    mat3 up;
    up[7] = 30.0f; // 30 pixels up
    const auto shifted = CaptureFeedback([&] { line->RenderLine(up); });
    ASSERT_EQ(shifted.size(), 1u);
    EXPECT_FLOAT_EQ(shifted[0].vertices[0][1], 50.0f);
    const auto sized = CaptureFeedback([&] { line->RenderLine(1u); });
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_FLOAT_EQ(sized[0].vertices[1][1], 60.0f);
    Line* curve = Make(LINE_TYPE_SPLINE, {{40, 80}, {80, 80}});
    const auto strip = CaptureFeedback([&] { curve->RenderLine(); });
    EXPECT_EQ(strip.size() + 1, curve->GetDrawCurvePoints().size());
}

TEST_F(LineRenderingGLTest, StretchBetweenAlphas)
{
    Line* straight = Make(LINE_TYPE_STRAIGHT, {});
    const auto pair = CaptureFeedback([&] {
        glBegin(GL_LINES);
        straight->Draw(0.2f, 0.6f);
        glEnd();
    });
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_NEAR(pair[0].vertices[0][0], 30.0f, 1e-3f);
    EXPECT_NEAR(pair[0].vertices[1][0], 70.0f, 1e-3f);

    Line* curve = Make(LINE_TYPE_BEZIER, {{30, 100}, {90, 100}});
    for (const auto& [a, b] : {std::pair<float, float>{0.2f, 0.6f}, {0.6f, 0.2f}}) {
        Clear();
        glColor4f(1, 1, 1, 1);
        glBegin(GL_LINES);
        curve->Draw(a, b);
        glEnd();
        const auto pixels = ReadPixels();
        for (float alpha : {0.25f, 0.4f, 0.55f})
            EXPECT_TRUE(CoveredNear(pixels, curve->GetPositionFromAlpha(alpha))) << a << " " << b;
        for (float alpha : {0.05f, 0.8f, 0.95f})
            EXPECT_FALSE(CoveredNear(pixels, curve->GetPositionFromAlpha(alpha))) << a << " " << b;
    }
    // Walking backward, the first pair starts at alphaA and runs toward the start.
    const auto backward = CaptureFeedback([&] {
        glBegin(GL_LINES);
        curve->Draw(0.6f, 0.2f);
        glEnd();
    });
    ASSERT_FALSE(backward.empty());
    const vec2 from = curve->GetPositionFromAlpha(0.6f);
    EXPECT_NEAR(backward.front().vertices[0][0], from.x, 0.05f);
    EXPECT_LT(backward.front().vertices[1][0], backward.front().vertices[0][0]);
    const vec2 to = curve->GetPositionFromAlpha(0.2f);
    EXPECT_NEAR(backward.back().vertices[1][0], to.x, 0.05f);
}

// The marker and arrowheads of each arrow type, as primitives.
TEST_F(LineRenderingGLTest, ArrowTypesPlaceMarkerAndHeads)
{
    Line* line = Make(LINE_TYPE_STRAIGHT, {});
    struct Case {
        int type;
        float markerX;
        bool headAtEnd, headAtStart;
    } cases[] = {
        {0, 110, false, true}, {1, 60, true, true}, {2, 10, true, false}, {3, 110, false, false}};
    for (const Case& c : cases) {
        const GLStateSnapshot before = GLStateSnapshot::Take();
        const auto drawn = CaptureFeedback([&] {
            line->DrawArrow(mat3(), 5.0f, 1.0f, 8.0f, 6.0f, vec4(1, 1, 1, 1), vec4(0, 1, 0, 1),
                            c.type);
        });
        ExpectSameGLState(before, GLStateSnapshot::Take());
        bool marker = false, atEnd = false, atStart = false;
        for (const FeedbackPrimitive& p : drawn) {
            if (p.token == GL_POINT_TOKEN)
                marker = std::fabs(p.vertices[0][0] - c.markerX) < 1e-3f;
            if (p.token != GL_POLYGON_TOKEN)
                continue;
            // The tip is the first vertex; the head points away from the line.
            const float tipX = p.vertices[0][0];
            atEnd |= std::fabs(tipX - 110.0f) < 1e-3f && p.vertices[1][0] < tipX;
            atStart |= std::fabs(tipX - 10.0f) < 1e-3f && p.vertices[1][0] > tipX;
        }
        EXPECT_TRUE(marker) << c.type;
        EXPECT_EQ(atEnd, c.headAtEnd) << c.type;
        EXPECT_EQ(atStart, c.headAtStart) << c.type;
    }
}

TEST_F(LineRenderingGLTest, MeshEdgesAreDrawnIn3D)
{
    Line* line = Make(LINE_TYPE_STRAIGHT, {});
    const vec3 positions[] = {{10, 100, 0}, {60, 100, 0}, {110, 100, 0}, {110, 40, 0}};
    line->GetMeshPointIndexList() = {0, 1, 2, 3};
    line->GetMeshEdgeFlagList() = {true, true, true, false}; // the last edge is no mesh edge
    const GLStateSnapshot before = GLStateSnapshot::Take();
    line->RenderLine3D(positions, vec4(1, 1, 1, 1), 1.0f);
    ExpectSameGLState(before, GLStateSnapshot::Take());
    const auto pixels = ReadPixels();
    EXPECT_GT(CountCovered(pixels, 33, 98, 37, 102), 0);
    EXPECT_GT(CountCovered(pixels, 83, 98, 87, 102), 0);
    EXPECT_EQ(CountCovered(pixels, 105, 45, 115, 95), 0);
    Line* bare = Make(LINE_TYPE_STRAIGHT, {});
    EXPECT_TRUE(
        CaptureFeedback([&] { bare->RenderLine3D(positions, vec4(1, 1, 1, 1), 1.0f); }).empty());
}

TEST_F(LineRenderingGLTest, MeshEdgesMoveTowardTheCameraAndPickTheirLayer)
{
    Line* line = Make(LINE_TYPE_STRAIGHT, {});
    // Front layer at y = 40, back layer (offset 2) at y = 80; the camera at the origin.
    const vec3 positions[] = {{50, 40, 0}, {100, 40, 0}, {50, 80, 0}, {100, 80, 0}};
    const vec3 normals[] = {{0, 0, 1}, {0, 0, -1}, {0, 0, 1}, {0, 0, 1}};
    line->GetMeshPointIndexList() = {0, 1};
    line->GetMeshEdgeFlagList() = {true, true};
    const auto front =
        CaptureFeedback([&] { line->Render3D(positions, normals, mat4(), false, 2); });
    ASSERT_EQ(front.size(), 1u);
    const vec3 a(50, 40, 0);
    const vec3 moved = a - a / a.norm();
    EXPECT_NEAR(front[0].vertices[0][0], moved.x, 1e-3f);
    EXPECT_NEAR(front[0].vertices[0][1], moved.y, 1e-3f);
    const auto layered =
        CaptureFeedback([&] { line->Render3D(positions, normals, mat4(), true, 2); });
    ASSERT_EQ(layered.size(), 1u);
    EXPECT_LT(layered[0].vertices[0][1], 41.0f); // its normal faces the viewer
    EXPECT_GT(layered[0].vertices[1][1], 78.0f); // taken from the back layer
}

TEST_F(LineRenderingGLTest, SingleSurfaceStripRestoresTheState)
{
    Line* line = Make(LINE_TYPE_STRAIGHT, {});
    const vec3 positions[] = {{10, 10, 0}, {60, 10, 0}, {60, 60, 0}};
    const vec3 normals[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    line->GetMeshPointIndexList() = {0, 1, 2};
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto strip = CaptureFeedback(
        [&] { line->Render3DwithSingleSurfaceAndCulling(positions, normals, false); });
    ExpectSameGLState(before, GLStateSnapshot::Take());
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_NEAR(strip[1].vertices[1][1], 60.0f, 1e-3f);
}

} // namespace

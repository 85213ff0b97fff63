// Drawing a seam line pair in the 2D window: the dotted connection between the two sides'
// ends, the band between pattern blocks, and a seam line's ribbon over the 2D mesh.
#include "support/FramePicture.h"
#include "support/GLFramebufferFixture.h"

#include "meshing/Mesh2D.h"
#include "sewing/SeamLinePair.h"
#include "sewingstyle/ParametricLineTestSupport.h"
#include "theme/ColorAndStyle.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Tessaline;
using ParametricLineTestSupport::LineAt;
using ParametricLineTestSupport::MakePattern;
using QorTestSupport::FeedbackPrimitive;
using QorTestSupport::Rgba8;
using QorTestSupport::WriteFramePicture;

namespace {

std::vector<std::array<float, 2>> LineEnds(const std::vector<FeedbackPrimitive>& primitives)
{
    std::vector<std::array<float, 2>> ends;
    for (const FeedbackPrimitive& p : primitives)
        if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN)
            for (const auto& v : p.vertices)
                ends.push_back({v[0], v[1]});
    return ends;
}

} // namespace

// Pattern a above, its bottom edge (line 0) from (20, 80) to (100, 80); pattern b below, its
// top edge (line 2) from (100, 50) to (20, 50). Seam line 0 runs along a's edge left to
// right; seam line 1 along b's edge with b's outline (right to left) or against it.
struct SeamLinePairDrawingGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped())
            return;
        a = MakePattern({{20, 80}, {100, 80}, {100, 120}, {20, 120}}, true);
        b = MakePattern({{20, 10}, {100, 10}, {100, 50}, {20, 50}}, true);
    }

    std::unique_ptr<SeamLinePair> MakePair(bool secondWithOutline)
    {
        auto pair = std::make_unique<SeamLinePair>();
        pair->GetSeamLine(0).Create(a.get(), vec3(0.2f, 0.9f, 0.4f), LineAt(*a, 0), LineAt(*a, 0),
                                    0.0f, 1.0f, true);
        if (secondWithOutline)
            pair->GetSeamLine(1).Create(b.get(), vec3(0.9f, 0.5f, 0.2f), LineAt(*b, 2),
                                        LineAt(*b, 2), 0.0f, 1.0f, true);
        else
            pair->GetSeamLine(1).Create(b.get(), vec3(0.9f, 0.5f, 0.2f), LineAt(*b, 2),
                                        LineAt(*b, 2), 1.0f, 0.0f, false);
        pair->SetEditable(true);
        return pair;
    }

    std::unique_ptr<Pattern> a;
    std::unique_ptr<Pattern> b;
};

TEST_F(SeamLinePairDrawingGLTest, ConnectionJoinsStartToStartAndEndToEnd)
{
    using Ends = std::vector<std::array<float, 2>>;
    // With b's outline seam line 1 runs right to left: the two segments cross.
    const auto crossing = MakePair(true);
    EXPECT_EQ(LineEnds(CaptureFeedback(
                  [&] { crossing->RenderDottedLine(0, false, false, false, true); })),
              (Ends{{20, 80}, {100, 50}, {100, 80}, {20, 50}}));
    const auto parallel = MakePair(false);
    EXPECT_EQ(LineEnds(CaptureFeedback(
                  [&] { parallel->RenderDottedLine(0, false, false, false, true); })),
              (Ends{{20, 80}, {20, 50}, {100, 80}, {100, 50}}));

    // Nothing at all without a flag, even in a ghost mode.
    EXPECT_TRUE(CaptureFeedback([&] {
                    parallel->RenderDottedLine(3, false, false, false, false);
                }).empty());

    // Dotted: the vertical at x 20 covers only part of its 30 rows, in the sewing's colour.
    Clear();
    parallel->RenderDottedLine(0, false, false, false, true);
    const std::vector<Rgba8> pixels = ReadPixels();
    const int covered = CountCovered(pixels, 19, 51, 22, 80);
    EXPECT_GT(covered, 5);
    EXPECT_LT(covered, 25);
    bool ownColour = false;
    for (int y = 51; y < 80; ++y) {
        for (int x = 19; x < 22; ++x) {
            const Rgba8 p = PixelAt(pixels, x, y);
            ownColour = ownColour || (p.g > 200 && p.r < 80 && p.b < 130 && p.b > 70);
        }
    }
    EXPECT_TRUE(ownColour);
}

TEST_F(SeamLinePairDrawingGLTest, BandBetweenBlocksFillsBetweenTheSides)
{
    const auto pair = MakePair(false);
    // Two straight lines of two points each: one sample step, two vertex pairs.
    const std::vector<FeedbackPrimitive> band =
        CaptureFeedback([&] { pair->RenderFacedLine(false, false, false); });
    ASSERT_EQ(band.size(), 2u);
    for (const FeedbackPrimitive& p : band)
        EXPECT_EQ(p.token, static_cast<GLenum>(GL_POLYGON_TOKEN));

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Clear();
    pair->RenderFacedLine(false, false, false);
    pair->RenderDottedLine(0, true, false, false, true);
    const std::vector<Rgba8> pixels = ReadPixels();
    glDisable(GL_BLEND);
    WriteFramePicture(pixels, kSize, "SeamLinePairBandFrame.png");
    const vec4& colour = ColorAndStyle::GetInstance()->Block_Seam_Color;
    const Rgba8 inside = PixelAt(pixels, 60, 65);
    EXPECT_NEAR(inside.r, colour.x * colour.w * 255.0f, 2.0f);
    EXPECT_TRUE(PixelAt(pixels, 60, 100).IsBlack()) << "nothing above the sides";
    EXPECT_TRUE(PixelAt(pixels, 60, 30).IsBlack()) << "nothing below the sides";
}

TEST_F(SeamLinePairDrawingGLTest, SeamRibbonLiesOverTheMeshPoints)
{
    auto pattern = MakePattern({{20, 20}, {100, 20}, {100, 100}, {20, 100}}, true);
    vec2* positions =
        new vec2[4]{{20.5f, 20.5f}, {100.5f, 20.5f}, {100.5f, 100.5f}, {20.5f, 100.5f}};
    unsigned* triangles = new unsigned[6]{0, 1, 2, 0, 2, 3};
    static_cast<Mesh2D&>(*pattern) = Mesh2D(4, positions, 2, triangles);
    SeamLine line;
    line.Create(pattern.get(), vec3(1, 1, 1), LineAt(*pattern, 0), LineAt(*pattern, 2), 0.0f, 0.0f,
                true);
    line.GetMeshPointIndexList() = {0, 1, 2};
    const std::vector<FeedbackPrimitive> quads = CaptureFeedback([&] { line.Render2D(); });
    ASSERT_EQ(quads.size(), 4u) << "two quads, each two triangles";
    // The first quad spans the bottom edge half a unit to each side; at the corner the side
    // vector is the mean of the two edges' normals.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (const auto& v : quads[0].vertices) {
        lowest = std::min(lowest, v[1]);
        highest = std::max(highest, v[1]);
    }
    EXPECT_NEAR(lowest, 20.0f, 0.36f);
    EXPECT_NEAR(highest, 21.0f, 0.36f);
}

TEST_F(SeamLinePairDrawingGLTest, PairDrawsBothSidesOnlyWhenShownAndMadeByTheUser)
{
    const auto pair = MakePair(false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Clear();
    pair->Render(0, false, false, false, false, true, nullptr, false, true);
    const std::vector<Rgba8> pixels = ReadPixels();
    WriteFramePicture(pixels, kSize, "SeamLinePairFrame.png");
    // Both sides in the sewing's colour at alpha 0.6, on rows 80 and 50.
    EXPECT_GT(CountCovered(pixels, 30, 79, 90, 82), 50);
    EXPECT_GT(CountCovered(pixels, 30, 49, 90, 52), 50);
    EXPECT_TRUE(PixelAt(pixels, 60, 65).IsBlack());

    pair->Hide();
    Clear();
    pair->Render(0, true, true, true, true, true, nullptr, false, true);
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
    pair->Show();
    pair->SetEditable(false);
    Clear();
    pair->Render(0, true, true, true, true, true, nullptr, false, true);
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
    glDisable(GL_BLEND);
}

TEST_F(SeamLinePairDrawingGLTest, SewingStyleShowsEndPointsByMode)
{
    const auto pair = MakePair(false);
    SeamLine& line = pair->GetSeamLine(0);
    const auto points = [&](SeamLineRenderMode mode) {
        int count = 0;
        for (const FeedbackPrimitive& p :
             CaptureFeedback([&] { line.Render(mode, false, true, nullptr, false, true); }))
            count += p.token == GL_POINT_TOKEN;
        return count;
    };
    // The side being drawn shows no ends until selected; a plain sewing shows both.
    EXPECT_EQ(points(1), 0);
    EXPECT_EQ(points(12), 2);
    line.SetSelectionState(1);
    EXPECT_EQ(points(1), 1);
}

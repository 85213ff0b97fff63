// The pattern window drawn into a frame buffer and read back, or captured as primitives: the
// grid's fine lines appear only where a cell spans more than 10 pixels and end one cell
// beyond the view, the frame fills a pattern over the background, the 2D texture modes draw
// no pattern and no grid, a screen capture draws no grid, and the drag box and the lasso
// are drawn as the editor's selection overlays.
#include "support/EditorTestFrame.h"
#include "support/GLFramebufferFixture.h"

#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "scenegraph/Camera.h"
#include "tool/PatternWindowAction.h"
#include "tool/PatternWindowGhostBase.h"
#include "tool/PatternWindowSnappingBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Tessaline;
using QorTestSupport::FeedbackPrimitive;
using QorTestSupport::Rgba8;

namespace {

// A square pattern from 20.5 to 100.5 meshed as two triangles.
std::unique_ptr<Pattern> MakeSquarePattern()
{
    auto pattern = std::make_unique<Pattern>();
    pattern->Shape2D::Create({{20.5f, 20.5f}, {100.5f, 20.5f}, {100.5f, 100.5f}, {20.5f, 100.5f}},
                             nullptr, true, false, false);
    pattern->UpdateLengthParam(false);
    pattern->UpdateIndex();
    vec2* positions =
        new vec2[4]{{20.5f, 20.5f}, {100.5f, 20.5f}, {100.5f, 100.5f}, {20.5f, 100.5f}};
    unsigned int* triangles = new unsigned int[6]{0, 1, 2, 0, 2, 3};
    static_cast<Mesh2D&>(*pattern) = Mesh2D(4, positions, 2, triangles);
    return pattern;
}

// The registry's 2D texture modes: print layout and UV editor.
constexpr int kPrintLayoutPlayMode = 3;
constexpr int kUVEditorPlayMode = 8;

// The world x of a feedback vertex under glOrtho(-kWorldHalf, kWorldHalf) over the frame.
constexpr float kWorldHalf = 2000.0f;

struct PatternEditorRenderGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped())
            return;
        m_Environment = std::make_unique<QorTestSupport::EditorTestEnvironment>();
        ASSERT_TRUE(m_Environment->sandbox.IsValid());
        View2DBase& view = m_Environment->frame.view2D;
        m_Editor = std::make_unique<PatternEditor>(&view);
        view.SetPatternEditor(m_Editor.get());
        Library::GetInstance()->GetRoot().AddChild(m_Editor.get());
        m_Camera = view.GetCamera();
        m_GridWasShown = PatternWindowSnappingBase::IsShowGrid();
        m_GridSize = PatternWindowSnappingBase::GetGridSize();
    }
    void TearDown() override
    {
        if (m_Editor) {
            m_Editor->patternList.clear();
            m_Editor->DetachAllChildren();
            Library::GetInstance()->GetRoot().DetachChild(m_Editor.get());
            m_Environment->frame.view2D.SetPatternEditor(nullptr);
            m_Editor.reset();
            m_Pattern.reset();
            PatternWindowSnappingBase::SetShowGrid(m_GridWasShown);
            PatternWindowSnappingBase::SetGridSize(m_GridSize);
            m_Environment.reset();
        }
        QorTestSupport::GLFramebufferTest::TearDown();
    }

    // The square in the garment; the camera centred on it, one millimetre a pixel.
    void AddSquare()
    {
        m_Pattern = MakeSquarePattern();
        m_Editor->AddChild(m_Pattern.get());
        m_Editor->patternList.push_back(m_Pattern.get());
        m_Camera->SetPosition(vec3(60.5f, 60.5f, 1000.0f));
        m_Camera->SetOrthographicProjection(kSize / 2.0f, kSize / 2.0f);
    }

    std::vector<Rgba8> DrawFrame()
    {
        glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        m_Editor->Render(kSize, kSize, nullptr);
        return ReadPixels();
    }

    static bool IsBackground(const Rgba8& pixel)
    {
        return std::abs(pixel.r - 51) <= 1 && std::abs(pixel.g - 102) <= 1 &&
               std::abs(pixel.b - 153) <= 1;
    }

    // The world x of every vertical line the grid draws in a viewport width of pixels
    // while the camera shows 1000 mm across.
    std::vector<float> VerticalGridLines(unsigned int width)
    {
        m_Camera->SetPosition(vec3(0.0f, 0.0f, 1000.0f));
        m_Camera->SetOrthographicProjection(500.0f, 375.0f);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-kWorldHalf, kWorldHalf, -kWorldHalf, kWorldHalf, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const std::vector<FeedbackPrimitive> lines =
            CaptureFeedback([this, width]() { m_Editor->RenderGrid(width, 750); });
        std::vector<float> xs;
        for (const FeedbackPrimitive& line : lines) {
            if (line.token != GL_LINE_TOKEN || line.vertices.size() != 2 ||
                std::abs(line.vertices[0][0] - line.vertices[1][0]) > 1e-3f)
                continue;
            xs.push_back(line.vertices[0][0] * 2.0f * kWorldHalf / kSize - kWorldHalf);
        }
        SetPixelMatrices();
        return xs;
    }

    std::unique_ptr<QorTestSupport::EditorTestEnvironment> m_Environment;
    std::unique_ptr<PatternEditor> m_Editor;
    std::unique_ptr<Pattern> m_Pattern;
    Camera* m_Camera = nullptr;
    bool m_GridWasShown = false;
    float m_GridSize = 0.0f;
};

bool HasLineNear(const std::vector<float>& xs, float x)
{
    return std::any_of(xs.begin(), xs.end(), [x](float v) { return std::abs(v - x) < 0.5f; });
}

TEST_F(PatternEditorRenderGLTest, FineGridLinesNeedCellsWiderThanTenPixels)
{
    PatternWindowSnappingBase::SetShowGrid(true);
    PatternWindowSnappingBase::SetGridSize(10.0f);
    m_Editor->SetAutoDistanceByZoom(true);

    // 1000 mm in 1000 pixels: a cell is 10 pixels, only the 100 mm lines (and the axis).
    const std::vector<float> coarse = VerticalGridLines(1000);
    EXPECT_FALSE(HasLineNear(coarse, -510.0f));
    EXPECT_TRUE(HasLineNear(coarse, -600.0f));
    EXPECT_TRUE(HasLineNear(coarse, 600.0f));
    EXPECT_TRUE(std::all_of(coarse.begin(), coarse.end(), [](float x) {
        return std::abs(std::fmod(std::abs(x) + 0.5f, 100.0f) - 0.5f) < 0.5f;
    }));

    // In 1001 pixels the fine lines come, ending one cell beyond the view on each side.
    const std::vector<float> fine = VerticalGridLines(1001);
    EXPECT_TRUE(HasLineNear(fine, -510.0f));
    EXPECT_TRUE(HasLineNear(fine, 510.0f));
    EXPECT_TRUE(HasLineNear(fine, 0.0f));
    EXPECT_FALSE(HasLineNear(fine, -520.0f));
    EXPECT_GT(fine.size(), coarse.size() + 100);

    PatternWindowSnappingBase::SetShowGrid(false);
    EXPECT_TRUE(VerticalGridLines(1001).empty());
}

TEST_F(PatternEditorRenderGLTest, TheFrameFillsThePatternOverTheBackground)
{
    PatternWindowSnappingBase::SetShowGrid(false);
    AddSquare();
    const std::vector<Rgba8> pixels = DrawFrame();
    EXPECT_FALSE(IsBackground(PixelAt(pixels, 64, 64)));
    EXPECT_TRUE(IsBackground(PixelAt(pixels, 5, 5)));
    EXPECT_TRUE(IsBackground(PixelAt(pixels, 122, 122)));
}

TEST_F(PatternEditorRenderGLTest, InTheTextureModesTheFrameDrawsNoPatternAndNoGrid)
{
    PatternWindowSnappingBase::SetShowGrid(true);
    PatternWindowSnappingBase::SetGridSize(10.0f);
    AddSquare();
    for (const int playMode : {kPrintLayoutPlayMode, kUVEditorPlayMode}) {
        Library::GetInstance()->SetPlayMode(playMode);
        const std::vector<Rgba8> pixels = DrawFrame();
        int background = 0;
        for (const Rgba8& pixel : pixels)
            background += IsBackground(pixel) ? 1 : 0;
        EXPECT_EQ(background, kSize * kSize) << "play mode " << playMode;
    }
    Library::GetInstance()->SetPlayMode(0);
    const std::vector<Rgba8> pixels = DrawFrame();
    EXPECT_FALSE(IsBackground(PixelAt(pixels, 64, 64)));
}

TEST_F(PatternEditorRenderGLTest, AScreenCaptureDrawsNoGrid)
{
    PatternWindowSnappingBase::SetShowGrid(true);
    PatternWindowSnappingBase::SetGridSize(10.0f);
    m_Editor->SetAutoDistanceByZoom(false);
    AddSquare();
    const auto countBackground = [](const std::vector<Rgba8>& pixels) {
        int count = 0;
        // The band left of the square, where only the grid may draw.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < 12; ++x)
                count += IsBackground(PixelAt(pixels, x, y)) ? 1 : 0;
        return count;
    };
    EXPECT_LT(countBackground(DrawFrame()), 12 * kSize);

    // In a screen capture the caller sets up the projection.
    m_Environment->frame.view2D.SetScreenCaptureMode(true);
    m_Camera->SetWindowSize(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    m_Camera->LoadProjection(false, false, false);
    glMatrixMode(GL_MODELVIEW);
    const std::vector<Rgba8> captured = DrawFrame();
    m_Environment->frame.view2D.SetScreenCaptureMode(false);
    SetPixelMatrices();
    EXPECT_EQ(countBackground(captured), 12 * kSize);
    EXPECT_FALSE(IsBackground(PixelAt(captured, 64, 64)));
}

TEST_F(PatternEditorRenderGLTest, TheDragBoxIsDrawnWhileAWindowSelectionIsUnderWay)
{
    PatternWindowSnappingBase::SetShowGrid(false);
    AddSquare();
    m_Editor->SetMode(EDIT_PATTERN);
    // A box from (0.5, 0.5) to (10.5, 10.5) in the bottom-left corner, left of the square.
    m_Editor->SetSelectionWndPos0(vec2(-3.5f, -3.5f));
    m_Editor->SetSelectionWndPos1(vec2(6.5f, 6.5f));
    const auto covered = [](const std::vector<Rgba8>& pixels) {
        int count = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                count += IsBackground(PixelAt(pixels, x, y)) ? 0 : 1;
        return count;
    };
    EXPECT_EQ(covered(DrawFrame()), 0);
    m_Editor->SetWindowSelectingFlag(true);
    EXPECT_GT(covered(DrawFrame()), 0);
}

TEST_F(PatternEditorRenderGLTest, ALassoNearItsStartIsDrawnClosed)
{
    PatternWindowSnappingBase::SetShowGrid(false);
    m_Camera->SetPosition(vec3(64.0f, 64.0f, 1000.0f));
    m_Camera->SetOrthographicProjection(kSize / 2.0f, kSize / 2.0f);
    m_Editor->SetMode(EDIT_PATTERN);
    auto* tool =
        dynamic_cast<PatternWindowGhostBase*>(m_Environment->frame.view2D.GetCurrentAction());
    ASSERT_NE(tool, nullptr);
    // The four corners of a square placed, the pointer far from the first one.
    tool->SetGhostPoints({{30.5f, 30.5f}, {90.5f, 30.5f}, {90.5f, 90.5f}, {30.5f, 90.5f}});
    tool->SetGhostTypes({0, 0, 0, 0});
    tool->SetCurrentMovingPoint(vec2(60.5f, 75.5f));
    m_Editor->SetLassoSelecting(true);
    const auto covered = [](const std::vector<Rgba8>& pixels, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += IsBackground(PixelAt(pixels, x, y)) ? 0 : 1;
        return count;
    };
    // Far from the start the loop runs to the pointer: the left edge stays open.
    std::vector<Rgba8> pixels = DrawFrame();
    EXPECT_GT(covered(pixels, 40, 76, 55, 88), 0) << "the segment towards the pointer";
    EXPECT_EQ(covered(pixels, 28, 45, 32, 75), 0) << "no left edge";
    // 8 pixels right of the start the loop is closed along the left edge (and not run to
    // the pointer, which would pass right of it).
    tool->SetCurrentMovingPoint(vec2(38.5f, 30.5f));
    pixels = DrawFrame();
    EXPECT_GT(covered(pixels, 28, 45, 32, 75), 0) << "the closing left edge";
    tool->Reset();
    m_Editor->SetLassoSelecting(false);
}

} // namespace

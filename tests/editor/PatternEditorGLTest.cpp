// The OpenGL state the pattern editor sets on its view's context.
#include "support/EditorTestFrame.h"
#include "support/GLFramebufferFixture.h"

#include "editor/PatternEditor.h"
#include "render/GraphicOptions.h"
#include "theme/ColorAndStyle.h"

#include <gtest/gtest.h>

#include <QtGui/QOpenGLFunctions>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

std::array<GLfloat, 4> ClearColour()
{
    std::array<GLfloat, 4> colour{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour.data());
    return colour;
}

class PatternEditorGLTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!environment.frame.view2D.CreateGLContext())
            GTEST_SKIP() << "no OpenGL context";
    }

    QorTestSupport::EditorTestEnvironment environment;
};

TEST_F(PatternEditorGLTest, ConstructionOnTheViewSetsTheWindowsGLDefaults)
{
    PatternEditor editor(&environment.frame.view2D);
    const vec4& background = ColorAndStyle::GetInstance()->PatternEditorColor;
    const auto clear = ClearColour();
    EXPECT_FLOAT_EQ(clear[0], background.x);
    EXPECT_FLOAT_EQ(clear[1], background.y);
    EXPECT_FLOAT_EQ(clear[2], background.z);
    EXPECT_FLOAT_EQ(clear[3], 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLint source = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    const GraphicOptions* options = GraphicOptions::GetInstance();
    EXPECT_EQ(source, options->GetUseShader() && options->GetUsePreMultipliedAlpha()
                          ? GL_ONE
                          : GL_SRC_ALPHA);
    GLfloat pointSize = 0.0f;
    glGetFloatv(GL_POINT_SIZE, &pointSize);
    EXPECT_FLOAT_EQ(pointSize, 4.0f);
}

TEST_F(PatternEditorGLTest, ScreenCaptureClearsToWhiteAndTheUVEditorToGrey)
{
    PatternEditor editor(&environment.frame.view2D);
    environment.frame.view2D.SetScreenCaptureMode(true);
    editor.SetGLFunctionDefault();
    EXPECT_EQ(ClearColour(), (std::array<GLfloat, 4>{1.0f, 1.0f, 1.0f, 1.0f}));

    environment.frame.view2D.SetScreenCaptureMode(false);
    environment.sandbox.library->SetPlayMode(8);
    editor.SetGLFunctionDefault();
    EXPECT_NEAR(ClearColour()[0], 0.361f, 1e-6f);
    EXPECT_NEAR(ClearColour()[2], 0.361f, 1e-6f);
    environment.sandbox.library->SetPlayMode(1);
}

} // namespace

namespace {

// The editor on a view whose drawing goes into the fixture's frame buffer.
class PatternEditorPaintGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    void SetUp() override
    {
        QorTestSupport::GLFramebufferTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        environment = std::make_unique<QorTestSupport::EditorTestEnvironment>();
        editor = std::make_unique<PatternEditor>(&environment->frame.view2D);
        environment->frame.view2D.SetPatternEditor(editor.get());
        environment->sandbox.library->GetRoot().AddChild(editor.get());
        // The window alone, without its grid.
        showGrid = Editor2D::IsShowGrid();
        Editor2D::SetShowGrid(false);
    }
    void TearDown() override
    {
        if (environment) {
            environment->sandbox.library->GetRoot().DetachChild(editor.get());
            environment->frame.view2D.SetPatternEditor(nullptr);
        }
        editor.reset();
        environment.reset();
        Editor2D::SetShowGrid(showGrid);
        QorTestSupport::GLFramebufferTest::TearDown();
    }

    // Whether every pixel has the theme's window colour.
    static bool AllWindowColoured(const std::vector<QorTestSupport::Rgba8>& pixels)
    {
        const vec4& background = ColorAndStyle::GetInstance()->PatternEditorColor;
        const auto channel = [](float value) { return static_cast<int>(value * 255.0f + 0.5f); };
        for (const auto& pixel : pixels) {
            if (std::abs(pixel.r - channel(background.x)) > 1 ||
                std::abs(pixel.g - channel(background.y)) > 1 ||
                std::abs(pixel.b - channel(background.z)) > 1)
                return false;
        }
        return true;
    }

    std::unique_ptr<QorTestSupport::EditorTestEnvironment> environment;
    std::unique_ptr<PatternEditor> editor;
    bool showGrid = true;
};

TEST_F(PatternEditorPaintGLTest, APaintRendersOnlyWhenTheRegistryLetsTheViewsPaint)
{
    environment->sandbox.library->SetPaintEventFlag(false);
    editor->InitRender(kSize, kSize);
    EXPECT_TRUE(ReadPixels().front().IsBlack());

    environment->sandbox.library->SetPaintEventFlag(true);
    glDisable(GL_BLEND);
    editor->InitRender(kSize, kSize);
    EXPECT_TRUE(AllWindowColoured(ReadPixels()));
    // The window's defaults are put back to what they were around the paint.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(ClearColour(), (std::array<GLfloat, 4>{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(PatternEditorPaintGLTest, TheViewsRenderPaintsThroughItsEditor)
{
    environment->frame.view2D.Render(kSize, kSize);
    EXPECT_EQ(environment->frame.view2D.GetWidth(), kSize);
    EXPECT_TRUE(AllWindowColoured(ReadPixels()));
}

} // namespace

#include "core/gl/Text.h"

#include "support/GLFramebufferFixture.h"

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"
#include "scenegraph/Camera.h"

#include <QtCore/QFileInfo>

using QorTestSupport::GLStateSnapshot;
using Tessaline::Text;

// A label that can be made from chosen files only, without the packaged fallback.
struct TextWithoutFallback : Text {
    void CreateOnlyFrom(const char* fontFile, unsigned int size, Tessaline::FT_FontType type)
    {
        CreateFromFiles({fontFile}, size, type);
    }
};

struct TextGLTest : QorTestSupport::GLFramebufferTest {
    static constexpr const char* kFont = Text::kFallbackFontFile;
    static constexpr const char* kMissingFont = "/nonexistent/Spoqa_Han_Sans_Regular.ttf";

    void SetUp() override
    {
        if (!QFileInfo::exists(QString::fromUtf8(kFont)))
            GTEST_SKIP() << "no packaged font " << kFont;
        GLFramebufferTest::SetUp();
    }

    // Draws on a cleared buffer and returns the pixels.
    static std::vector<QorTestSupport::Rgba8> Draw(const std::function<void()>& draw)
    {
        Clear();
        draw();
        return ReadPixels();
    }

    // Unit 0 textured with one black texel: a fragment that is textured comes out black.
    static GLuint EnableBlackTextureOnUnitZero()
    {
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        f->glActiveTexture(GL_TEXTURE0);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        const unsigned char black[4] = {0, 0, 0, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, black);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glEnable(GL_TEXTURE_2D);
        return texture;
    }
};

struct PlacementCase {
    const char* name;
    Tessaline::FT_FontType type;
    bool in3D;
};

// "HH" has no descender: its pixels start at the position and rise above it.
TEST_F(TextGLTest, LabelIsDrawnAtItsPosition)
{
    const PlacementCase cases[] = {
        {"bitmap 2D", Tessaline::FT_BITMAP_FONT, false},
        {"bitmap 3D", Tessaline::FT_BITMAP_FONT, true},
        {"outline 2D", Tessaline::FT_OUTLINE_FONT, false},
        {"outline 3D", Tessaline::FT_OUTLINE_FONT, true},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Text label;
        label.Create(kFont, 20, c.type);
        ASSERT_TRUE(label.IsCreated());
        const auto pixels = Draw([&] {
            if (c.in3D)
                label.Render(vec3(30, 70, 5), "HH");
            else
                label.Render(vec2(30, 70), "HH");
        });
        const auto box = CoveredBox(pixels);
        EXPECT_GE(box.x0, 30);
        EXPECT_LE(box.x0, 34);
        EXPECT_GE(box.y0, 69);
        EXPECT_LE(box.y0, 71);
        EXPECT_GE(box.Height(), 12);
        EXPECT_LE(box.y1, 70 + 20);
        EXPECT_GE(box.Width(), 20);
        EXPECT_LE(box.x1, 30 + 40);
        EXPECT_GT(CountCovered(pixels), 40);
    }
}

// Texturing of unit 0 is switched off while the glyphs are drawn and every change is
// undone: the enable state, the matrix and the active texture unit.
TEST_F(TextGLTest, BitmapLabelRestoresTheState)
{
    Text label;
    label.Create(kFont, 15);
    const GLuint texture = EnableBlackTextureOnUnitZero();
    QOpenGLContext::currentContext()->functions()->glActiveTexture(GL_TEXTURE1);
    glTranslatef(2, 3, 0);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto pixels = Draw([&] { label.Render(vec2(10, 40), "Hello", 30.0f); });
    EXPECT_GT(CountCovered(pixels), 30);
    EXPECT_GE(CoveredBox(pixels).x0, 12) << "at the translated position";
    EXPECT_GE(CoveredBox(pixels).y0, 42) << "at the translated position";
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
    glDeleteTextures(1, &texture);
}

// A bitmap label stays upright: the angle changes nothing.
TEST_F(TextGLTest, BitmapLabelIgnoresTheAngle)
{
    Text label;
    label.Create(kFont, 15);
    const auto upright = Draw([&] { label.Render(vec2(20, 50), "Hello"); });
    const auto turned = Draw([&] { label.Render(vec2(20, 50), "Hello", 90.0f); });
    EXPECT_GT(CountCovered(upright), 30);
    EXPECT_TRUE(upright == turned);
}

// An outline label runs along +x, or along +y when turned by 90 degrees about its start.
TEST_F(TextGLTest, OutlineLabelTurnsAboutItsPosition)
{
    Text label;
    label.Create(kFont, 30, Tessaline::FT_OUTLINE_FONT);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto along = CoveredBox(Draw([&] { label.Render(vec2(64, 64), "HHH"); }));
    const auto turned = CoveredBox(Draw([&] { label.Render(vec2(64, 64), "HHH", 90.0f); }));
    EXPECT_GT(along.Width(), along.Height());
    EXPECT_GE(along.x0, 64);
    EXPECT_GE(along.y0, 63);
    EXPECT_GT(turned.Height(), turned.Width());
    EXPECT_LE(turned.x1, 65);
    EXPECT_GE(turned.y0, 64);
    EXPECT_NEAR(turned.Height(), along.Width(), 2);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

// The overlay replaces the caller's matrices with pixel matrices over the camera's
// viewport, draws unlit, and restores matrices, matrix mode and enable state.
TEST_F(TextGLTest, CameraOverlayDrawsAtTheProjectedPosition)
{
    Tessaline::Camera camera;
    camera.SetOrthographicProjection(64, 64);
    camera.SetWindowSize(0, 0, kSize, kSize);
    Text label;
    label.Create(kFont, 15);

    glMatrixMode(GL_MODELVIEW);
    glRotatef(40, 0, 0, 1);
    glMatrixMode(GL_PROJECTION);
    glScalef(0.1f, 0.3f, 1.0f);
    glEnable(GL_LIGHTING); // no light: a lit raster colour would be nearly black
    QOpenGLContext::currentContext()->functions()->glActiveTexture(GL_TEXTURE2);
    const GLStateSnapshot before = GLStateSnapshot::Take();

    // World (-40, -10) is 24 pixels right and 54 up in a 128-pixel view of +-64.
    const auto pixels = Draw([&] { label.Render(&camera, vec2(-40, -10), "Hello"); });
    const auto box = CoveredBox(pixels);
    EXPECT_GE(box.x0, 24);
    EXPECT_LE(box.x0, 27);
    EXPECT_GE(box.y0, 53);
    EXPECT_LE(box.y0, 55);
    EXPECT_LE(box.y1, 54 + 15);
    int brightest = 0;
    for (const auto& p : pixels)
        brightest = std::max(brightest, int(p.r));
    EXPECT_EQ(brightest, 255);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());

    // Without a camera: nothing, and no state touched.
    const auto none = Draw([&] { label.Render(nullptr, vec2(-40, -10), "Hello", 0.0f); });
    EXPECT_EQ(CountCovered(none), 0);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

// A missing file falls back to the packaged font: the same pixels as that font itself.
TEST_F(TextGLTest, MissingFontFileFallsBackToThePackagedFont)
{
    Text packaged;
    packaged.Create(kFont, 15);
    Text fallback;
    fallback.Create(kMissingFont, 15);
    EXPECT_TRUE(fallback.IsCreated());
    const auto expected = Draw([&] { packaged.Render(vec2(20, 50), "Hello"); });
    const auto actual = Draw([&] { fallback.Render(vec2(20, 50), "Hello"); });
    EXPECT_GT(CountCovered(expected), 30);
    EXPECT_TRUE(expected == actual);
}

// When no file loads the label has a font in the error state: created, but drawing and
// resizing do nothing.
TEST_F(TextGLTest, LabelWhoseFontDidNotLoadDrawsNothing)
{
    TextWithoutFallback label;
    label.CreateOnlyFrom(kMissingFont, 15, Tessaline::FT_BITMAP_FONT);
    EXPECT_TRUE(label.IsCreated());
    EXPECT_TRUE(label.IsFontExist());
    label.SetFontSize(20);
    EXPECT_EQ(label.GetRegisterFontSize(), 15u);

    Tessaline::Camera camera;
    camera.SetOrthographicProjection(64, 64);
    camera.SetWindowSize(0, 0, kSize, kSize);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto pixels = Draw([&] {
        label.Render(vec2(20, 50), "Hello");
        label.Render(vec3(20, 50, 0), "Hello");
        label.Render(&camera, vec2(0, 0), "Hello");
    });
    EXPECT_EQ(CountCovered(pixels), 0);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

TEST_F(TextGLTest, LabelWithoutFontOrTextDrawsNothing)
{
    Text empty;
    EXPECT_FALSE(empty.IsCreated());
    EXPECT_EQ(empty.GetRegisterFontSize(), 0u);
    empty.SetFontSize(20);
    Text label;
    label.Create(kFont, 15);
    const GLStateSnapshot before = GLStateSnapshot::Take();
    const auto pixels = Draw([&] {
        empty.Render(vec2(20, 50), "Hello");
        empty.Render(vec3(20, 50, 0), "Hello");
        label.Render(vec2(20, 50), nullptr);
        label.Render(vec3(20, 50, 0), nullptr);
    });
    EXPECT_EQ(CountCovered(pixels), 0);
    QorTestSupport::ExpectSameGLState(before, GLStateSnapshot::Take());
}

// SetFontSize changes the drawn size, not the registered one.
TEST_F(TextGLTest, FontSizeChangesTheGlyphsButNotTheRegisteredSize)
{
    Text label;
    label.Create(kFont, 10);
    const int small = CoveredBox(Draw([&] { label.Render(vec2(10, 20), "H"); })).Height();
    label.SetFontSize(30);
    const int large = CoveredBox(Draw([&] { label.Render(vec2(10, 20), "H"); })).Height();
    EXPECT_GT(small, 4);
    EXPECT_GE(large, 2 * small);
    EXPECT_EQ(label.GetRegisterFontSize(), 10u);
}

// A copy shares the font: it keeps drawing when the original makes a new one.
TEST_F(TextGLTest, CopiedLabelKeepsItsFontWhenTheOriginalIsRecreated)
{
    Text original;
    original.Create(kFont, 12);
    const Text copy = original;
    const auto before = Draw([&] { copy.Render(vec2(20, 50), "Hello"); });
    original.Create(kFont, 30);
    EXPECT_EQ(original.GetRegisterFontSize(), 30u);
    EXPECT_EQ(copy.GetRegisterFontSize(), 12u);
    const auto after = Draw([&] { copy.Render(vec2(20, 50), "Hello"); });
    EXPECT_GT(CountCovered(before), 20);
    EXPECT_TRUE(before == after);
    const auto larger = Draw([&] { original.Render(vec2(20, 50), "Hello"); });
    EXPECT_GT(CoveredBox(larger).Height(), CoveredBox(after).Height());
}

// The background picture of the pattern window on a real context (Xvfb): corners of a
// placed picture and what Render draws.

#include "support/GLFramebufferFixture.h"

#include "material/Background2D.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

namespace {

using Tessaline::Background2D;

class Background2DGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    QString SavePicture(int width, int height, QRgb colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path =
            m_Folder.filePath(QStringLiteral("sketch_%1x%2.png").arg(width).arg(height));
        EXPECT_TRUE(image.save(path));
        return path;
    }
    static void ExpectNear(const vec2& corner, float x, float y, const char* name)
    {
        EXPECT_NEAR(corner.x, x, 1e-3f) << name;
        EXPECT_NEAR(corner.y, y, 1e-3f) << name;
    }

    QTemporaryDir m_Folder;
};

TEST_F(Background2DGLTest, TheCornersFollowScaleAngleAndCentre)
{
    struct Case {
        float angle;
        vec2 leftBottom, rightBottom, leftTop, rightTop;
    };
    // A 400 x 200 picture at scale 2 with its centre at (10, 20).
    const Case cases[] = {
        {0.f, {-390.f, -180.f}, {410.f, -180.f}, {-390.f, 220.f}, {410.f, 220.f}},
        {90.f, {210.f, -380.f}, {210.f, 420.f}, {-190.f, -380.f}, {-190.f, 420.f}},
    };
    Background2D background(SavePicture(400, 200, qRgb(200, 100, 50)));
    ASSERT_TRUE(background.IsValidImage());
    EXPECT_FLOAT_EQ(background.GetWidth(), 400.f);
    EXPECT_FLOAT_EQ(background.GetHeight(), 200.f);
    // Making the picture does not place the corners.
    ExpectNear(background.GetRightTopPosition(), 0.f, 0.f, "before any setter");
    background.SetScale(2.f);
    background.SetCenter(vec2(10.f, 20.f));
    for (const Case& c : cases) {
        background.SetAngle(c.angle);
        SCOPED_TRACE(c.angle);
        ExpectNear(background.GetLeftBottomPosition(), c.leftBottom.x, c.leftBottom.y, "lb");
        ExpectNear(background.GetRightBottomPosition(), c.rightBottom.x, c.rightBottom.y, "rb");
        ExpectNear(background.GetLeftTopPosition(), c.leftTop.x, c.leftTop.y, "lt");
        ExpectNear(background.GetRightTopPosition(), c.rightTop.x, c.rightTop.y, "rt");
    }
}

TEST_F(Background2DGLTest, SetAlphaAndLoadAlsoPlaceTheCorners)
{
    const QString path = SavePicture(40, 20, qRgb(0, 255, 0));
    Background2D byAlpha(path);
    ASSERT_TRUE(byAlpha.IsValidImage());
    byAlpha.SetAlpha(0.8f);
    ExpectNear(byAlpha.GetRightTopPosition(), 20.f, 10.f, "after SetAlpha");

    Background2D source;
    source.SetFilePath(path);
    source.SetScale(0.5f);
    source.SetCenter(vec2(3.f, 4.f));
    TSVariantMap map;
    source.Save(map);
    Background2D loaded;
    loaded.Load(map);
    ASSERT_TRUE(loaded.IsValidImage());
    ExpectNear(loaded.GetLeftBottomPosition(), -7.f, -1.f, "after Load");
}

TEST_F(Background2DGLTest, RenderDrawsThePictureAndTheOutlineOnlyInEditMode)
{
    Background2D background(SavePicture(40, 20, qRgb(0, 0, 255)));
    ASSERT_TRUE(background.IsValidImage());
    background.SetCenter(vec2(64.f, 64.f));
    background.SetAlpha(1.f);

    const auto lines = [&background]() {
        int count = 0;
        for (const auto& primitive : CaptureFeedback([&background]() { background.Render(); }))
            count += primitive.token == GL_LINE_TOKEN || primitive.token == GL_LINE_RESET_TOKEN;
        return count;
    };
    EXPECT_EQ(lines(), 0);
    background.SetEnabledEdit(true);
    EXPECT_EQ(lines(), 4);

    const QorTestSupport::GLStateSnapshot before = QorTestSupport::GLStateSnapshot::Take();
    background.Render();
    QorTestSupport::ExpectSameGLState(before, QorTestSupport::GLStateSnapshot::Take());
    std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    const QorTestSupport::Rgba8 middle = PixelAt(pixels, 64, 64);
    EXPECT_EQ(middle.b, 255);
    EXPECT_EQ(middle.r, 0);
    const PixelBox box = CoveredBox(pixels);
    EXPECT_NEAR(box.Width(), 40, 2);
    EXPECT_NEAR(box.Height(), 20, 2);

    // Selected: the outline takes the selection colour (yellow) in a thinner line.
    const auto yellowCount = [](const std::vector<QorTestSupport::Rgba8>& image) {
        int count = 0;
        for (const auto& p : image)
            count += p.r > 200 && p.g > 200 && p.b < 50;
        return count;
    };
    EXPECT_EQ(yellowCount(pixels), 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    background.Select();
    background.Render();
    pixels = ReadPixels();
    EXPECT_GT(yellowCount(pixels), 40);
    EXPECT_LT(yellowCount(pixels), 200); // one pixel wide around a 40 x 20 frame
}

TEST_F(Background2DGLTest, RenderWithoutAPictureDrawsNothing)
{
    Background2D background(m_Folder.filePath(QStringLiteral("missing.png")));
    background.SetEnabledEdit(true);
    background.Render();
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
}

} // namespace

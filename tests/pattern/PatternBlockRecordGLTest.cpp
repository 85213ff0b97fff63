// The silhouette of a piece in the block group view.

#include "support/GLFramebufferFixture.h"

#include "pattern/Pattern.h"
#include "theme/ColorAndStyle.h"

#include <vector>

using namespace Tessaline;

class PatternBlockGroupGLTest : public QorTestSupport::GLFramebufferTest {};

TEST_F(PatternBlockGroupGLTest, TheMeshIsFilledInTheBlockColourMovedByTheOrigin)
{
    Pattern piece({{40, 40}, {100, 40}, {100, 80}, {40, 80}});
    std::vector<vec2> flat = {{40, 40}, {100, 40}, {100, 80}, {40, 80}};
    std::vector<vec3> positions(4);
    std::vector<unsigned> triangles = {0, 1, 2, 0, 2, 3};
    piece.MakeMesh(positions, flat, triangles);

    piece.RenderToBlockGroup(vec2(30, 10));
    const std::vector<QorTestSupport::Rgba8> pixels = ReadPixels();
    const PixelBox box = CoveredBox(pixels);
    EXPECT_EQ(box.x0, 10);
    EXPECT_EQ(box.y0, 30);
    EXPECT_EQ(box.x1, 70);
    EXPECT_EQ(box.y1, 70);
    EXPECT_EQ(CountCovered(pixels), 60 * 40);
    const vec4& colour = ColorAndStyle::GetInstance()->TemplateWindow_BlockBox_Pattern_Color;
    const QorTestSupport::Rgba8 inside = PixelAt(pixels, 40, 50);
    EXPECT_NEAR(inside.r, colour.x * 255.0f, 1.0f);
    EXPECT_NEAR(inside.g, colour.y * 255.0f, 1.0f);
    EXPECT_NEAR(inside.b, colour.z * 255.0f, 1.0f);
}

TEST_F(PatternBlockGroupGLTest, APieceWithoutTrianglesDrawsNothing)
{
    Pattern piece({{40, 40}, {100, 40}, {100, 80}, {40, 80}});
    piece.RenderToBlockGroup(vec2(0, 0));
    EXPECT_EQ(CountCovered(ReadPixels()), 0);
}

// The regions drawn around picked mesh vertices, captured through OpenGL feedback.
#include "PatternFixtures.h"

#include "support/GLFramebufferFixture.h"

#include <cmath>

using QorTestSupport::FeedbackPrimitive;
using namespace Tessaline;
using namespace PatternFixtures;

namespace {

double SignedArea(const FeedbackPrimitive& polygon)
{
    double twice = 0.0;
    const auto& v = polygon.vertices;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        twice += double(a[0]) * b[1] - double(b[0]) * a[1];
    }
    return 0.5 * twice;
}

bool HasVertexAt(const FeedbackPrimitive& polygon, const vec2& p)
{
    for (const auto& v : polygon.vertices)
        if (std::fabs(v[0] - p.x) < 0.01f && std::fabs(v[1] - p.y) < 0.01f)
            return true;
    return false;
}

// A square of 80 pixels cut by its diagonal 1-2 into two counter-clockwise triangles.
struct TwoTriangleSquare {
    TwoTriangleSquare()
    {
        std::vector<vec2> positions = {{20, 20}, {100, 20}, {20, 100}, {100, 100}};
        std::vector<vec3> positions3D(4);
        std::vector<unsigned> triangles = {0, 1, 2, 1, 3, 2};
        piece.MakeMesh(positions3D, positions, triangles);
        piece.GetVertexTriangleLists() = {{0}, {0, 1}, {0, 1}, {1}};
    }
    Pattern piece{Rectangle(80, 80).points};
};

} // namespace

class PatternPointRegionGLTest : public QorTestSupport::GLFramebufferTest {
  protected:
    std::vector<FeedbackPrimitive> Capture(const Pattern& piece, const std::set<unsigned>& set)
    {
        return CaptureFeedback([&] {
            glBegin(GL_QUADS);
            piece.DrawPointRegionOn2D(set);
            glEnd();
        });
    }
};

// The region of a vertex is a third of each triangle around it: the quadrangles cover
// that area, turn the mesh's way and start at the vertex.
TEST_F(PatternPointRegionGLTest, RegionCoversAThirdOfEachTriangleAroundTheVertex)
{
    const TwoTriangleSquare square;
    const struct {
        unsigned vertex;
        double area;
    } cases[] = {{0, 3200.0 / 3}, {1, 6400.0 / 3}, {3, 3200.0 / 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertex);
        const std::vector<FeedbackPrimitive> polygons = Capture(square.piece, {c.vertex});
        ASSERT_FALSE(polygons.empty());
        double area = 0.0;
        for (const FeedbackPrimitive& polygon : polygons) {
            EXPECT_EQ(polygon.token, static_cast<GLenum>(GL_POLYGON_TOKEN));
            EXPECT_GT(SignedArea(polygon), 0.0) << "turns counter-clockwise";
            area += SignedArea(polygon);
        }
        EXPECT_NEAR(area, c.area, 0.5);
        EXPECT_TRUE(HasVertexAt(polygons.front(), square.piece.GetPosition2DArray()[c.vertex]));
    }
    const std::vector<FeedbackPrimitive> both = Capture(square.piece, {0, 3});
    double area = 0.0;
    for (const FeedbackPrimitive& polygon : both)
        area += SignedArea(polygon);
    EXPECT_NEAR(area, 6400.0 / 3, 0.5);
}

TEST_F(PatternPointRegionGLTest, NothingIsDrawnWithoutMatchingAdjacencyOrForAnOutsideVertex)
{
    TwoTriangleSquare square;
    EXPECT_TRUE(Capture(square.piece, {7}).empty());
    square.piece.GetVertexTriangleLists().pop_back();
    EXPECT_TRUE(Capture(square.piece, {0}).empty()) << "one list per vertex or nothing";
    square.piece.GetVertexTriangleLists().clear();
    EXPECT_TRUE(Capture(square.piece, {1}).empty());
}

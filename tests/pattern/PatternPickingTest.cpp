// Which child of a pattern a pick finds when inner shapes lie inside one another.
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scenegraph/Camera.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

using namespace Tessaline;

namespace {

// A 300 mm square pattern with a large inner square (20..280) and, listed before it, a
// small one (100..200) inside it.
class PatternChildPickTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_Pattern.Shape2D::Create({{0, 0}, {300, 0}, {300, 300}, {0, 300}}, nullptr, true, false,
                                  false);
        m_Small = Square(100, 200);
        m_Large = Square(20, 280);
        m_Pattern.AddInnerShape(m_Small);
        m_Pattern.AddInnerShape(m_Large);
        // One pixel is one millimetre.
        m_Camera.SetOrthographicProjection(310.0f, 390.0f);
    }
    void TearDown() override { Library::DestroyInstance(); }

    static Shape2D* Square(float from, float to)
    {
        return new Shape2D({{from, from}, {to, from}, {to, to}, {from, to}}, nullptr, true, false,
                           false);
    }
    Transformer* Pick(const vec2& at, int flags)
    {
        return m_Pattern.Pick(at, 6.0f, false, flags, &m_Camera, false);
    }

    Pattern m_Pattern;
    Shape2D* m_Small = nullptr; // freed by the pattern
    Shape2D* m_Large = nullptr;
    Camera m_Camera;
};

TEST_F(PatternChildPickTest, InsidePicksTheInnerShapeWithTheSmallerRectangle)
{
    struct Case {
        const char* what;
        vec2 at;
        int flags;
        int expected; // 0 the pattern, 1 the small square, 2 the large one
    };
    const Case cases[] = {
        {"lines and inside, inside both", {150, 150}, 20, 1},
        {"points, lines and inside, inside both", {150, 150}, 21, 1},
        {"inside the large one only", {50, 50}, 21, 2},
        {"the large one's line, inside both lines", {150, 281}, 21, 2},
        {"outside both inner shapes", {10, 150}, 21, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transformer* const expected[] = {&m_Pattern, m_Small, m_Large};
        EXPECT_EQ(Pick(c.at, c.flags), expected[c.expected]);
    }
}

TEST_F(PatternChildPickTest, WithoutTheInsideBitTheLastChildIsTriedFirst)
{
    // The large square's line and the small one's point lie on each other.
    Shape2D* touching = Square(280, 290);
    m_Pattern.AddInnerShape(touching);
    EXPECT_EQ(Pick({281, 281}, 5), touching);
}

} // namespace

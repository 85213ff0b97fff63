// The working copy of a pattern for copy and paste: outline and meshes moved by the offset
// or mirrored about the axis, inner shapes and memos carried over, the copied-from link
// kept only when asked.
#include "PatternTestSupport.h"

#include "annotation/Annotation2D.h"
#include "fabric/Pin.h"
#include "material/PrintTexture.h"
#include "material/PrintTextureList.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "meshline/OffsetForPastePattern.h"
#include "registry/Library.h"
#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Tessaline;
using namespace PatternTestSupport;

namespace {

std::vector<vec2> WorldCorners(const Shape2D& shape)
{
    std::vector<vec2> corners;
    const mat3 toWorld = shape.GetLtoW();
    for (const Line* line : shape.GetLineList())
        corners.push_back(toWorld * line->GetStartPt()->GetPosition());
    return corners;
}

void ExpectSamePoints(const std::vector<vec2>& actual, const std::vector<vec2>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

// A 100 mm square at (50, 0) with a meshed 3D side at z = 5, a square hole and a memo.
class PasteCopySource {
  public:
    PasteCopySource()
    {
        MakeGradedSquare(piece, 100.0f);
        MakeSquareMesh(piece, 100.0f);
        piece.SetTranslation(vec2(50.0f, 0.0f));
        piece.SetName(QStringLiteral("Front"));
        piece.SetSymmetricSewing(true);
        hole = new Shape2D({{20, 20}, {40, 20}, {40, 40}, {20, 40}}, nullptr, true, true, false);
        piece.AddInnerShape(hole);
        memo = new Annotation2D(&piece);
        memo->SetText(QStringLiteral("cut two"));
        piece.AddMemo(memo);
    }

    Pattern piece;
    Shape2D* hole = nullptr; // freed by the piece
    Annotation2D* memo = nullptr;
};

} // namespace

class PatternPasteCopyTest : public QorTestSupport::RegistryFixture {};

// Plain and mirrored copies, moved by the offset: the outline's and the hole's world
// corners, the 3D mesh moved by the whole offset, the name, memo and symmetric-sewing flag.
TEST_F(PatternPasteCopyTest, CopiesAreMovedByTheOffsetAndMirroredAboutTheAxis)
{
    PasteCopySource source;
    const std::vector<vec2> corners = WorldCorners(source.piece);
    const std::vector<vec2> holeCorners = WorldCorners(*source.hole);
    const float axis = 200.0f;
    struct Case {
        bool mirror;
        vec3 offset;
    };
    const Case cases[] = {{false, vec3(10, 0, 3)}, {false, vec3(-5, 7, 0)}, {true, vec3(10, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mirror " << c.mirror << " offset " << c.offset.x);
        OffsetForPastePattern offset;
        offset.SetOffset(c.offset);
        const auto place = [&](const vec2& p) {
            const float x = c.mirror ? 2.0f * axis - p.x : p.x;
            return vec2(x + c.offset.x, p.y + c.offset.y);
        };
        std::vector<vec2> expected, expectedHole;
        for (const vec2& p : corners)
            expected.push_back(place(p));
        for (const vec2& p : holeCorners)
            expectedHole.push_back(place(p));

        Pattern copy(&source.piece, c.mirror, offset, vec2(axis, 0.0f), vec3(axis, 0.0f, 0.0f),
                     true, OFFSET_DIRECTION_NONE, true, false, true);

        std::vector<vec2> copied = WorldCorners(copy);
        // A mirrored outline runs the other way round: compare as sets of corners.
        if (c.mirror) {
            const auto byX = [](const vec2& a, const vec2& b) {
                return a.x < b.x || (a.x == b.x && a.y < b.y);
            };
            std::sort(copied.begin(), copied.end(), byX);
            std::sort(expected.begin(), expected.end(), byX);
        }
        ExpectSamePoints(copied, expected);
        ASSERT_EQ(copy.GetInnerShapeList().size(), 1u);
        Shape2D* hole = copy.GetInnerShapeList()[0];
        EXPECT_NE(hole, source.hole);
        EXPECT_EQ(hole->GetParentPattern(), &copy);
        if (!c.mirror) {
            ExpectSamePoints(WorldCorners(*hole), expectedHole);
            ASSERT_EQ(copy.GetVertexCount2D(), 4u);
            const vec3* from = source.piece.GetPosition3DArray();
            const vec3* to = copy.GetPosition3DArray();
            ASSERT_NE(to, nullptr);
            for (unsigned i = 0; i < 4; ++i)
                EXPECT_EQ(to[i], from[i] + c.offset) << "vertex " << i;
        }
        EXPECT_EQ(copy.GetName(), QStringLiteral("Front"));
        EXPECT_TRUE(copy.IsSymmetricSewing());
        ASSERT_EQ(copy.GetMemoList().size(), 1u);
        EXPECT_EQ(copy.GetMemoList()[0]->GetText(), QStringLiteral("cut two"));
        EXPECT_NE(copy.GetMemoList()[0], source.memo);
    }
}

// With the reference kept the copy and its inner shapes know what they were copied from;
// without it they do not, and a copy of that copy takes the source's pins into new groups.
TEST_F(PatternPasteCopyTest, TheCopiedFromReferenceAndPinsFollowTheFlag)
{
    PasteCopySource source;
    source.piece.AddPin(new Pin(0.0f, vec2(10, 10), 0, 5, 0));
    source.piece.AddPin(new Pin(0.0f, vec2(20, 10), 1, 7, 0));
    Library::GetInstance()->SetPinGroupIndex(20);
    const OffsetForPastePattern zero;

    Pattern kept(&source.piece, false, zero, vec2(0, 0), vec3(0, 0, 0), false,
                 OFFSET_DIRECTION_NONE, true, false, true);
    EXPECT_EQ(kept.GetCopiedShape2D(), &source.piece);
    EXPECT_EQ(kept.GetInnerShapeList()[0]->GetCopiedShape2D(), source.hole);
    EXPECT_EQ(kept.GetPinList().size(), 0u);

    Pattern plain(&kept, false, zero, vec2(0, 0), vec3(0, 0, 0), false, OFFSET_DIRECTION_NONE,
                  false, false, true);
    EXPECT_EQ(plain.GetCopiedShape2D(), nullptr);
    EXPECT_EQ(plain.GetInnerShapeList()[0]->GetCopiedShape2D(), nullptr);
    ASSERT_EQ(plain.GetPinList().size(), 2u);
    EXPECT_EQ(plain.GetPinList()[0]->GetGroupIndex(), 21u);
    EXPECT_EQ(plain.GetPinList()[1]->GetGroupIndex(), 23u);
    EXPECT_EQ(Library::GetInstance()->GetPinGroupIndex(), 24);
}

// Graphics come along only when asked, each moved with the copy as part of its frame.
TEST_F(PatternPasteCopyTest, GraphicsComeAlongWhenAskedAndMoveWithTheCopy)
{
    PasteCopySource source;
    auto* graphic = new PrintTexture();
    graphic->Shape2D::Create({{60, 60}, {80, 60}, {80, 80}, {60, 80}}, nullptr, true, false, false);
    source.piece.AddPrintTexture(graphic);
    const std::vector<vec2> corners = WorldCorners(*graphic);
    OffsetForPastePattern offset;
    offset.SetOffset(vec2(15.0f, -5.0f));
    for (bool withGraphics : {false, true}) {
        SCOPED_TRACE(withGraphics ? "with graphics" : "without graphics");
        Pattern copy(&source.piece, false, offset, vec2(0, 0), vec3(0, 0, 0), false,
                     OFFSET_DIRECTION_NONE, false, false, withGraphics);
        ASSERT_EQ(copy.GetPrintTextureList().size(), withGraphics ? 1u : 0u);
        if (!withGraphics)
            continue;
        PrintTexture* copied = copy.GetPrintTextureList()[0];
        EXPECT_NE(copied, graphic);
        EXPECT_EQ(copied->GetParentPattern(), &copy);
        std::vector<vec2> expected;
        for (const vec2& p : corners)
            expected.push_back(p + vec2(15.0f, -5.0f));
        ExpectSamePoints(WorldCorners(*copied), expected);
    }
}

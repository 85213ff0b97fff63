// The shape's legacy sequential record of old garment files, from version 53 on: the lines
// of every kind with their grading and identities, the blocks after the lines, the sketch,
// comment and partial-fabric fields, and the chalk points of non-sewn shapes.
#include "ShapeTestSupport.h"

#include "geometry2d/CombinationGID.h"
#include "geometry2d/LineLegacyWriter.h"
#include "geometry2d/ParametricChalkPoint.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Tessaline;
using Geometry2DTestSupport::LegacyWriter;

namespace {

QString g_LegacyFolder;
std::vector<TopStitchStyleProperty*> g_LegacyStyles;

// What the record holds after the lines; a refused field is written as the test asks.
struct LegacyTail {
    uint32_t annotations = 0;
    uint32_t prevStitches = 0;
    bool partialFabric = false;
    bool commentPointing = true;
    // Ends the stream after this many bytes of the sketch colour (4 floats whole).
    int sketchColorBytes = 16;
    // The one line of the stitch list (version 228 on); null writes an empty list.
    const ThickParametricLine* stitch = nullptr;
};

// A thick-line list of the legacy form: its count and the one line's record (the
// parametric line: the shape's address, a colour, line indices, ratios and direction; then
// three flags, the kind from version 230, the curved flag from 250 and a style index).
void WriteThickLineList(LegacyWriter& w, const ThickParametricLine* line, unsigned v)
{
    w.Put<uint32_t>(line ? 1u : 0u);
    if (!line)
        return;
    w.Put<uint32_t>(1).Put<uint32_t>(0).Put(0.5f).Put(0.5f).Put(0.5f);
    w.Put<uint32_t>(uint32_t(line->GetStartLineIndex()));
    w.Put<uint32_t>(uint32_t(line->GetEndLineIndex()));
    w.Put(line->GetStartRatio()).Put(line->GetEndRatio()).Flag(line->GetDirection());
    w.Flag(false).Flag(true).Flag(true);
    if (v >= 230)
        w.Put<int32_t>(line->GetThickLineType());
    if (v >= 250)
        w.Flag(false);
    w.Put<int32_t>(0);
}

// The record of shape as a file version lays it out; returns the offset of the first field
// after the lines.
long WriteShapeRecord(LegacyWriter& w, Shape2D& shape, unsigned v, const LegacyTail& tail)
{
    w.Flag(shape.IsHole()).Flag(shape.GetRenderFolded());
    w.Put(shape.GetInnerBKScale()).Put(shape.GetInnerRestSineAngle());
    w.Put<int32_t>(2).Put<int32_t>(4).Put<int32_t>(9);
    shape.Transformer2D::Save(w.File());
    shape.GetPointList().UpdateIndex();
    shape.GetPointList().Save(w.File());
    w.Put<int32_t>(int32_t(shape.GetLineList().size()));
    for (const Line* line : shape.GetLineList())
        w.Record(*line, v);
    const long tailAt = std::ftell(w.File());
    if (v >= 53 && v <= 264)
        w.Put<uint32_t>(tail.annotations);
    if (v >= 76)
        w.Put<uint32_t>(tail.prevStitches);
    if (v >= 228)
        WriteThickLineList(w, tail.stitch, v);
    if (v >= 83) {
        w.Put(2.5f);
        const float color[4] = {0.1f, 0.2f, 0.3f, 0.4f};
        std::fwrite(color, 1, size_t(tail.sketchColorBytes), w.File());
        if (tail.sketchColorBytes < 16)
            return tailAt;
        w.Put<int32_t>(3).Flag(true);
    }
    if (v >= 87) {
        w.Flag(tail.commentPointing);
        if (tail.commentPointing)
            w.Put<uint32_t>(6);
    }
    if (v >= 251)
        w.Flag(tail.partialFabric);
    return tailAt;
}

// Every line kind in one closed outline with two sizes per point and identities, one of
// them of a mirrored line.
std::unique_ptr<Shape2D> MakeLegacyShape()
{
    const std::vector<vec2> positions = {{0, 0},   {10, -5}, {20, 0}, {25, 5}, {25, 15},
                                         {20, 20}, {15, 25}, {5, 25}, {0, 20}, {-5, 10}};
    const std::vector<int> kinds = {0, 1, 0, 2, 2, 0, 3, 3, 0, 4};
    std::vector<std::vector<vec2>> grading;
    for (const vec2& p : positions)
        grading.push_back({p, p * 1.2f});
    auto shape = std::make_unique<Shape2D>(positions, kinds, nullptr, true, false, false, grading);
    for (size_t i = 0; i < shape->GetLineList().size(); ++i)
        shape->GetLineList()[i]->SetLineUID(
            CombinationGID(QString(), 8, 51 + unsigned(i), i == 2, false));
    shape->SetRenderFolded(false);
    shape->SetInnerBKScale(1.5f);
    return shape;
}

} // namespace

TEST(Shape2DLegacyTest, RecordOfEveryLineKindReadsWithGradingAndIdentities)
{
    for (unsigned version : {100u, 259u}) {
        SCOPED_TRACE(version);
        auto shape = MakeLegacyShape();
        LegacyWriter w;
        WriteShapeRecord(w, *shape, version, LegacyTail());
        const long length = std::ftell(w.File());
        Shape2D loaded;
        ASSERT_TRUE(
            loaded.LoadPac(w.Rewound(), version, nullptr, g_LegacyFolder, 10, g_LegacyStyles));
        EXPECT_EQ(std::ftell(w.File()), length);
        EXPECT_FALSE(loaded.GetRenderFolded());
        EXPECT_FLOAT_EQ(loaded.GetInnerBKScale(), 1.5f);
        EXPECT_EQ(loaded.GetBendingWingIndexList(), (std::vector<unsigned>{14, 19}));
        EXPECT_FLOAT_EQ(loaded.GetSketchThickness(), 2.5f);
        EXPECT_FLOAT_EQ(loaded.GetSketchColor().GetA(), 0.4f);
        EXPECT_EQ(loaded.GetSketchLineType(), 3);
        EXPECT_TRUE(loaded.IsStrokeShape());
        EXPECT_TRUE(loaded.IsCommentPointingShape());
        EXPECT_EQ(loaded.GetCommentIndex(), 6u);

        const LineList& before = shape->GetLineList();
        const LineList& after = loaded.GetLineList();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_TRUE(after.IsClosed());
        for (size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(after[i]->GetLineType(), before[i]->GetLineType());
            EXPECT_EQ(after[i]->GetLineGID(), before[i]->GetLineGID());
            EXPECT_EQ(after[i]->GetStartPt()->GetGradingPositionList(),
                      before[i]->GetStartPt()->GetGradingPositionList());
            const PointList& controls = before[i]->GetControlPointList();
            ASSERT_EQ(after[i]->GetControlPointList().size(), controls.size());
            for (size_t c = 0; c < controls.size(); ++c)
                EXPECT_EQ(after[i]->GetControlPointList()[c]->GetPosition(),
                          controls[c]->GetPosition());
        }
        EXPECT_TRUE(after[2]->GetLineGID().IsMirroredLine());
        EXPECT_TRUE(loaded.GetOwnedPointList().IsIncluded(after[3]->GetStartPt()));
    }
}

TEST(Shape2DLegacyTest, FieldsThatCannotBeReadAreRefusedWithoutReadingOn)
{
    struct Case {
        const char* name;
        unsigned version;
        LegacyTail tail;
        // Bytes of the tail the reader may take before it stops: up to the end of the
        // refused field.
        long readable;
    };
    LegacyTail annotated;
    annotated.annotations = 1;
    LegacyTail stitched;
    stitched.prevStitches = 2;
    LegacyTail partial;
    partial.partialFabric = true;
    LegacyTail cut;
    cut.sketchColorBytes = 6;
    const Case cases[] = {
        {"an annotation", 100, annotated, 4},
        {"an old decor stitch", 100, stitched, 8},
        // annotations, old stitches, stitches, sketch (4 + 16 + 4 + 1), comment (1 + 4),
        // partial flag
        {"a partial fabric", 259, partial, 12 + 25 + 5 + 1},
        // The stream ends inside the colour: the reader stops within that field.
        {"a short sketch colour", 100, cut, 8 + 4 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = MakeLegacyShape();
        LegacyWriter w;
        const long tailAt = WriteShapeRecord(w, *shape, c.version, c.tail);
        w.Put<uint32_t>(0xDEADBEEF);
        Shape2D loaded;
        EXPECT_FALSE(
            loaded.LoadPac(w.Rewound(), c.version, nullptr, g_LegacyFolder, 0, g_LegacyStyles));
        EXPECT_LE(std::ftell(w.File()), tailAt + c.readable);
        // The points and lines read before the refused field stay owned by the shape.
        EXPECT_EQ(loaded.GetLineList().size(), 4u);
        EXPECT_TRUE(loaded.GetOwnedPointList().IsIncluded(loaded.GetPointList().front()));
    }
}

TEST(Shape2DLegacyTest, NonSewnShapeReadsChalkPoints)
{
    Pattern pattern;
    auto* positions = new vec2[3]{vec2(0, 0), vec2(10, 0), vec2(0, 10)};
    auto* indices = new unsigned int[3]{0, 1, 2};
    const Mesh2D mesh(3, positions, 1, indices);
    pattern.CopyMeshData(&mesh);
    pattern.CreateGrid();

    Shape2D source;
    source.Initialize(false, ElementType::DummyShape2D);
    source.AddPoint(
        new ParametricChalkPoint(&pattern, vec2(2, 3), 0, vec3(0.5f, 0.2f, 0.3f), false, 0), true);
    source.AddPoint(
        new ParametricChalkPoint(&pattern, vec2(4, 1), 0, vec3(0.5f, 0.4f, 0.1f), false, 0), true);
    // Files up to version 262 hold the chalk points without their anchors.
    LegacyWriter w;
    w.Flag(false).Flag(true).Put(1.0f).Put(0.0f).Put<int32_t>(0);
    source.Transformer2D::Save(w.File());
    w.Put<int32_t>(2);
    for (Point* p : source.GetPointList())
        p->Point::Save(w.File());
    w.Put<int32_t>(0);
    w.Put<uint32_t>(0).Put<uint32_t>(0).Put<uint32_t>(0);
    w.Put(1.0f).Put(0.0f).Put(0.0f).Put(0.0f).Put(1.0f).Put<int32_t>(0).Flag(false);
    w.Flag(false).Flag(false);

    Shape2D loaded;
    loaded.Initialize(false, ElementType::DummyShape2D);
    ASSERT_TRUE(loaded.LoadPac(w.Rewound(), 259, &pattern, g_LegacyFolder, 0, g_LegacyStyles));
    ASSERT_EQ(loaded.GetPointList().size(), 2u);
    auto* chalk = dynamic_cast<ParametricChalkPoint*>(loaded.GetPointList()[1]);
    ASSERT_NE(chalk, nullptr);
    EXPECT_EQ(chalk->GetPattern(), &pattern);
    EXPECT_EQ(chalk->GetTriangleIndex(), -1);
    EXPECT_EQ(chalk->GetPosition(), vec2(4, 1));

    // The garment-file record keeps the anchors; a non-sewn shape carries no identity.
    TSVariantMap map;
    source.SavePac(map);
    EXPECT_FALSE(map.isValid("mapGID"));
    Shape2D fromMap;
    fromMap.Initialize(false, ElementType::DummyShape2D);
    ASSERT_TRUE(fromMap.LoadPac(map, 300, &pattern, g_LegacyFolder, 0));
    ASSERT_EQ(fromMap.GetPointList().size(), 2u);
    auto* anchored = dynamic_cast<ParametricChalkPoint*>(fromMap.GetPointList()[0]);
    ASSERT_NE(anchored, nullptr);
    EXPECT_EQ(anchored->GetTriangleIndex(), 0);
    EXPECT_FLOAT_EQ(anchored->GetBarycentricCoord().y, 0.2f);
}

TEST(Shape2DLegacyTest, StitchListIsReadOntoTheLines)
{
    auto shape = MakeLegacyShape();
    LegacyTail tail;
    tail.stitch = ShapeTestSupport::AddThickLine(*shape, 3, 1, 0.2f, 0.6f);
    // Version 259 lays the line out with its kind and curved flag, 230 without the flag.
    for (unsigned version : {259u, 230u}) {
        SCOPED_TRACE(version);
        LegacyWriter w;
        WriteShapeRecord(w, *shape, version, tail);
        const long length = std::ftell(w.File());
        Shape2D loaded;
        ASSERT_TRUE(
            loaded.LoadPac(w.Rewound(), version, nullptr, g_LegacyFolder, 0, g_LegacyStyles));
        EXPECT_EQ(std::ftell(w.File()), length);
        EXPECT_EQ(loaded.GetCommentIndex(), 6u) << "the fields after the list are read";
        const std::vector<ThickParametricLine*> stitches =
            ShapeTestSupport::ThickLinesOf(loaded, 3);
        ASSERT_EQ(stitches.size(), 1u);
        EXPECT_EQ(stitches[0]->GetThickLineType(), 3);
        EXPECT_EQ(stitches[0]->GetShape2D(), &loaded);
        EXPECT_EQ(stitches[0]->GetStartLine(), loaded.GetLineList()[1]);
        EXPECT_FLOAT_EQ(stitches[0]->GetEndRatio(), 0.6f);
        EXPECT_TRUE(ShapeTestSupport::ThickLinesOf(loaded, 7).empty());
    }
}

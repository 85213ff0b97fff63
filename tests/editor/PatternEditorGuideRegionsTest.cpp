// Guide regions for meshing: the records per inner shape, the strips of seam-taped lines as
// temporary guide inner shapes, the triangles they collect after meshing and their removal.

#include "editor/TeeGarment.h"

#include "editor/GuideThickRegionWithPhysicalProperty.h"
#include "fabric/Fabric.h"
#include "fabric/PatternPhysicalProperty.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "mathsim/TSVariantMap.h"
#include "support/PatternMeshingPreparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace Tessaline;
using EditorTestFixtures::kTeeHem;
using EditorTestFixtures::kTeeNeck;
using EditorTestFixtures::kTeeRightSide;
using EditorTestFixtures::TeeEditorFixture;
using GuideRecord = GuideThickRegionWithPhysicalProperty;
using GuideRegionMap = std::map<Pattern*, std::vector<GuideRecord>>;

constexpr float kGuideCornerTolerance = 0.01f;

PatternPhysicalProperty* TapingPropertyOf(const Line* line)
{
    return line->GetSeamTapingFabric().get();
}

// The corners of a shape's outline in world coordinates.
std::vector<vec2> GuideWorldCorners(Shape2D& shape)
{
    const mat3 toWorld =
        shape.GetParentPattern() ? shape.GetParentPattern()->GetLtoW() : shape.GetLtoW();
    std::vector<vec2> corners;
    for (const Point* point : shape.GetPointList())
        corners.push_back(toWorld * point->GetPosition());
    return corners;
}

// A closed square inner shape with a partial fabric laid over the pattern or shaving it off,
// read from a record as a stored file gives it.
Shape2D* MakePartialFabricShape(float x, float y, bool putOver)
{
    Shape2D source({{x, y}, {x + 40, y}, {x + 40, y + 40}, {x, y + 40}}, nullptr, true, false,
                   false);
    TSVariantMap map;
    source.SavePac(map);
    Fabric fabric;
    TSVariantMap record;
    fabric.Save(record);
    map.addKeyVal("bPartialPropertyExist", true);
    map.addKeyVal("bAddPartialFabric", putOver);
    map.addKeyVal("mapPartialFabric", std::move(record));
    auto* shape = new Shape2D();
    QString folder;
    shape->LoadPac(map, 1, nullptr, folder, 0);
    return shape;
}

struct StripBounds {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};
StripBounds StripBoundsOf(const std::vector<vec2>& corners)
{
    StripBounds b;
    for (const vec2& c : corners) {
        b.minX = std::min(b.minX, c.x);
        b.maxX = std::max(b.maxX, c.x);
        b.minY = std::min(b.minY, c.y);
        b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}

class PatternEditorGuideRegionsTest : public TeeEditorFixture {
  protected:
    void TearDown() override
    {
        // Guide shapes that a failing test left behind go with their partners.
        if (!shapeToShape.empty())
            Delete();
        patterns.clear();
        editor->ClearLineToSeamTapingMap();
        lone.reset();
        TeeEditorFixture::TearDown();
    }

    void Create() { editor->CreateGuideRegion(patterns, regions, shapeToShape, shapeToLine); }
    void Delete()
    {
        editor->DeleteInnerShapeGuideThickRegion(patterns, regions, shapeToShape);
        shapeToShape.clear();
    }

    // A pattern of its own, outside the editor's list.
    Pattern& MakeLonePattern(float side)
    {
        lone = std::make_unique<Pattern>(
            std::vector<vec2>{{0, 0}, {side, 0}, {side, side}, {0, side}});
        return *lone;
    }

    std::unique_ptr<Pattern> lone;
    PatternList patterns{false};
    GuideRegionMap regions;
    std::map<Shape2D*, Shape2D*> shapeToShape;
    std::map<Shape2D*, Line*> shapeToLine;
};

TEST_F(PatternEditorGuideRegionsTest, ATapedOutlineLineGetsAStripGuideShapeAfterTheInnerShapes)
{
    Line* hem = tee->FrontLine(kTeeHem);
    hem->SetLineToSeamTaping(true);
    hem->SetSeamTapingWidth(20.0f);
    patterns.push_back(&tee->front);
    Create();

    ASSERT_EQ(regions.count(&tee->front), 1u);
    const std::vector<GuideRecord>& records = regions[&tee->front];
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, GuideRecord::kOtherInnerShape);
    EXPECT_EQ(records[0].physicalProperty, nullptr);
    EXPECT_EQ(records[1].kind, GuideRecord::kOtherInnerShape);
    EXPECT_EQ(records[2].kind, GuideRecord::kSeamTapingGuide);
    EXPECT_EQ(records[2].physicalProperty, TapingPropertyOf(hem));
    ASSERT_NE(records[2].physicalProperty, nullptr);

    const Shape2DList& inner = tee->front.GetInnerShapes();
    ASSERT_EQ(inner.size(), 3u);
    EXPECT_EQ(inner[0], tee->pocket);
    EXPECT_EQ(inner[1], tee->label);
    Shape2D* guide = inner[2];
    EXPECT_EQ(guide->GetParentPattern(), &tee->front);
    EXPECT_EQ(guide->GetParent(), &tee->front);
    ASSERT_EQ(shapeToLine.count(guide), 1u);
    EXPECT_EQ(shapeToLine[guide], hem);
    ASSERT_EQ(shapeToShape.count(guide), 1u);
    Shape2D* partner = shapeToShape[guide];
    ASSERT_NE(partner, nullptr);
    EXPECT_NE(partner, guide);
    ASSERT_NE(editor->GetSeamTapingThickLine(hem), nullptr);
    EXPECT_EQ(editor->GetSeamTapingThickLine(tee->FrontLine(kTeeRightSide)), nullptr);

    // The strip covers the whole hem (0..500 along y = 0) at the taping width, on the
    // pattern's side of the line.
    const std::vector<vec2> corners = GuideWorldCorners(*guide);
    ASSERT_GE(corners.size(), 4u);
    const StripBounds b = StripBoundsOf(corners);
    EXPECT_NEAR(b.minY, 0.0f, kGuideCornerTolerance);
    EXPECT_NEAR(b.maxY, 20.0f, kGuideCornerTolerance);
    EXPECT_GE(b.minX, -kGuideCornerTolerance);
    EXPECT_LE(b.maxX, 500.0f + kGuideCornerTolerance);
    EXPECT_GT(b.maxX - b.minX, 450.0f);
    EXPECT_EQ(GuideWorldCorners(*partner), corners);
}

TEST_F(PatternEditorGuideRegionsTest, DeletionRestoresTheInnerShapesInTheirOldOrder)
{
    tee->FrontLine(kTeeHem)->SetLineToSeamTaping(true);
    tee->FrontLine(kTeeNeck)->SetLineToSeamTaping(true);
    patterns.push_back(&tee->front);
    patterns.push_back(&tee->back);
    const size_t frontChildren = tee->front.GetChildren().size();
    Create();
    ASSERT_EQ(tee->front.GetInnerShapes().size(), 4u);
    EXPECT_EQ(shapeToLine[tee->front.GetInnerShapes()[2]], tee->FrontLine(kTeeHem));
    EXPECT_EQ(shapeToLine[tee->front.GetInnerShapes()[3]], tee->FrontLine(kTeeNeck));
    EXPECT_EQ(tee->front.GetChildren().size(), frontChildren + 2);
    // The back has one inner shape and no taped line: one plain record, no guide.
    ASSERT_EQ(regions[&tee->back].size(), 1u);
    EXPECT_EQ(regions[&tee->back][0].kind, GuideRecord::kOtherInnerShape);
    EXPECT_EQ(shapeToShape.size(), 2u);

    const std::vector<GuideRecord> before = regions[&tee->front];
    Delete();
    const Shape2DList& inner = tee->front.GetInnerShapes();
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[0], tee->pocket);
    EXPECT_EQ(inner[1], tee->label);
    EXPECT_EQ(tee->front.GetChildren().size(), frontChildren);
    ASSERT_EQ(tee->back.GetInnerShapes().size(), 1u);
    EXPECT_EQ(tee->back.GetInnerShapes()[0], tee->yoke);
    // The records stay as they were.
    ASSERT_EQ(regions[&tee->front].size(), before.size());
    for (size_t j = 0; j < before.size(); ++j)
        EXPECT_EQ(regions[&tee->front][j].kind, before[j].kind) << j;
}

TEST_F(PatternEditorGuideRegionsTest, OnlyOutlinesAndHolesGiveTheirTapedLinesGuideShapes)
{
    // A taped line of the pocket (not a hole) makes nothing; a taped hole line does, after
    // the taped outline line.
    Shape2D* hole =
        new Shape2D({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, nullptr, true, true, false);
    tee->front.AddInnerShape(hole);
    tee->front.UpdateLengthParam(true);
    tee->pocket->GetLineList()[0]->SetLineToSeamTaping(true);
    hole->GetLineList()[0]->SetLineToSeamTaping(true);
    tee->FrontLine(kTeeHem)->SetLineToSeamTaping(true);
    patterns.push_back(&tee->front);
    Create();

    EXPECT_EQ(editor->GetSeamTapingThickLine(tee->pocket->GetLineList()[0]), nullptr);
    const Shape2DList& inner = tee->front.GetInnerShapes();
    ASSERT_EQ(inner.size(), 5u);
    EXPECT_EQ(shapeToLine[inner[3]], tee->FrontLine(kTeeHem));
    EXPECT_EQ(shapeToLine[inner[4]], hole->GetLineList()[0]);
    const std::vector<GuideRecord>& records = regions[&tee->front];
    ASSERT_EQ(records.size(), 5u);
    const std::uint32_t kinds[] = {GuideRecord::kOtherInnerShape, GuideRecord::kOtherInnerShape,
                                   GuideRecord::kOtherInnerShape, GuideRecord::kSeamTapingGuide,
                                   GuideRecord::kSeamTapingGuide};
    for (size_t j = 0; j < records.size(); ++j)
        EXPECT_EQ(records[j].kind, kinds[j]) << j;
    EXPECT_EQ(records[4].physicalProperty, TapingPropertyOf(hole->GetLineList()[0]));
    // The hole's strip lies along its first line (100..200 on y = 100).
    const StripBounds b = StripBoundsOf(GuideWorldCorners(*inner[4]));
    EXPECT_GE(b.minX, 100.0f - kGuideCornerTolerance);
    EXPECT_LE(b.maxX, 200.0f + kGuideCornerTolerance);
    EXPECT_NEAR(b.maxY - b.minY, 10.0f, kGuideCornerTolerance);
    EXPECT_TRUE(std::fabs(b.minY - 100.0f) < kGuideCornerTolerance ||
                std::fabs(b.maxY - 100.0f) < kGuideCornerTolerance)
        << b.minY << " .. " << b.maxY;
    Delete();
    ASSERT_EQ(tee->front.GetInnerShapes().size(), 3u);
    EXPECT_EQ(tee->front.GetInnerShapes()[2], hole);
}

TEST_F(PatternEditorGuideRegionsTest, PartialFabricShapesAreRecordedWithTheirFabricsProperty)
{
    Shape2D* over = MakePartialFabricShape(50, 50, true);
    Shape2D* shave = MakePartialFabricShape(150, 50, false);
    ASSERT_TRUE(over->GetPutFabricOver());
    ASSERT_TRUE(shave->GetShaveFabricOff());
    tee->front.AddInnerShape(over);
    tee->front.AddInnerShape(shave);
    patterns.push_back(&tee->front);
    Create();

    struct Expected {
        Shape2D* shape;
        std::uint32_t kind;
        PatternPhysicalProperty* property;
    };
    const Expected expected[] = {
        {tee->pocket, GuideRecord::kOtherInnerShape, nullptr},
        {tee->label, GuideRecord::kOtherInnerShape, nullptr},
        {over, GuideRecord::kPartialFabric, over->GetPartialFabric().get()},
        {shave, GuideRecord::kPartialFabric, shave->GetPartialFabric().get()}};
    const std::vector<GuideRecord>& records = regions[&tee->front];
    ASSERT_EQ(records.size(), std::size(expected));
    ASSERT_EQ(tee->front.GetInnerShapes().size(), std::size(expected));
    for (size_t j = 0; j < records.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(tee->front.GetInnerShapes()[j], expected[j].shape);
        EXPECT_EQ(records[j].kind, expected[j].kind);
        EXPECT_EQ(records[j].physicalProperty, expected[j].property);
    }
    EXPECT_NE(records[2].physicalProperty, nullptr);
    // Nothing is a guide shape: deletion keeps every inner shape.
    Delete();
    EXPECT_EQ(tee->front.GetInnerShapes().size(), std::size(expected));
}

TEST_F(PatternEditorGuideRegionsTest, APatternWithoutTapingOrInnerShapesHasNoRecords)
{
    Pattern& plain = MakeLonePattern(100);
    patterns.push_back(&plain);
    Create();
    EXPECT_EQ(regions.count(&plain), 0u);
    EXPECT_TRUE(shapeToShape.empty());
    EXPECT_TRUE(shapeToLine.empty());
    editor->SetSeamTapingWithGuideThickRegion(patterns, regions, shapeToShape, shapeToLine);
    EXPECT_TRUE(plain.GetTriangleListPairs().empty());
    Delete();
    EXPECT_TRUE(plain.GetInnerShapes().empty());
}

TEST_F(PatternEditorGuideRegionsTest, AnUntapedLineLosesItsThickLineOnTheNextCreation)
{
    Line* hem = tee->FrontLine(kTeeHem);
    hem->SetLineToSeamTaping(true);
    patterns.push_back(&tee->front);
    Create();
    ASSERT_NE(editor->GetSeamTapingThickLine(hem), nullptr);
    Delete();
    hem->SetLineToSeamTaping(false);
    regions.clear();
    shapeToLine.clear();
    Create();
    EXPECT_EQ(editor->GetSeamTapingThickLine(hem), nullptr);
    EXPECT_EQ(tee->front.GetInnerShapes().size(), 2u);
    EXPECT_TRUE(shapeToShape.empty());
    editor->ClearLineToSeamTapingMap();
}

// A 200 mm square meshed at 10 mm with its bottom line taped 20 mm wide: after meshing the
// triangles of the strip take the taping fabric's property.
TEST_F(PatternEditorGuideRegionsTest, TheStripTrianglesOfAMeshedPatternTakeTheTapingProperty)
{
    Pattern& square = MakeLonePattern(200);
    Line* bottom = square.GetLineList()[0];
    bottom->SetLineToSeamTaping(true);
    bottom->SetSeamTapingWidth(20.0f);
    patterns.push_back(&square);
    Create();
    ASSERT_EQ(square.GetInnerShapes().size(), 1u);
    square.SetParticleDistance(10.0f);
    QorTestSupport::PatternMeshingPreparation(square).Prepare(10.0f);
    square.Meshing(false, false);
    ASSERT_FALSE(square.IsMeshingFailed());
    editor->SetSeamTapingWithGuideThickRegion(patterns, regions, shapeToShape, shapeToLine);

    ASSERT_EQ(square.GetTriangleListPairs().size(), 1u);
    const Pattern::TriangleListPair& pair = square.GetTriangleListPairs()[0];
    EXPECT_EQ(pair.first, TapingPropertyOf(bottom));
    const std::set<unsigned> strip(pair.second.begin(), pair.second.end());
    const vec2* p = square.GetPosition2DArray();
    const unsigned* c = square.GetTriangleToVertexIndex2D();
    ASSERT_GT(square.GetTriangleCount2D(), 0u);
    for (unsigned t = 0; t < square.GetTriangleCount2D(); ++t) {
        const vec2 centroid = ((p[c[3 * t]] + p[c[3 * t + 1]] + p[c[3 * t + 2]]) * (1.0f / 3));
        const bool inStrip = centroid.y < 20.0f;
        EXPECT_EQ(strip.count(t) != 0, inStrip) << "triangle " << t;
    }

    // Triangle layers do not follow the guide regions.
    editor->SetTriangleLayerWithGuideThickRegion(pair.second);
    EXPECT_EQ(square.GetTriangleListPairs().size(), 1u);
    EXPECT_EQ(square.GetInnerShapes().size(), 1u);

    Delete();
    EXPECT_TRUE(square.GetInnerShapes().empty());
}

} // namespace

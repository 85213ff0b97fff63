// Meshing the sewn tee for the 3D garment: the patterns are prepared and triangulated, the
// temporary guide lines of a regular mesh shape the mesh and are gone afterwards, a very
// short line stops everything before a boundary point is placed, and inner shapes with a
// fabric of their own learn the triangles under them.
#include "TeeGarment.h"

#include "geometry2d/Line.h"
#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroupList.h"
#include "shape/Shape2DList.h"
#include "support/DialogDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

using namespace Tessaline;

namespace {

unsigned VerticesNear(const Pattern& pattern, const vec2& position, float within)
{
    unsigned count = 0;
    const vec2* vertices = pattern.GetPosition2DArray();
    for (unsigned i = 0; vertices && i < pattern.GetVertexCount2D(); ++i)
        if (std::hypot(vertices[i].x - position.x, vertices[i].y - position.y) < within)
            ++count;
    return count;
}

vec2 TriangleCentre(const Pattern& pattern, unsigned triangle)
{
    const unsigned* corners = pattern.GetTriangleToVertexIndex2D() + 3 * triangle;
    const vec2* positions = pattern.GetPosition2DArray();
    return (positions[corners[0]] + positions[corners[1]] + positions[corners[2]]) * (1.0f / 3.0f);
}

// Along a stretch of the outline from one end to the other, a shape's points (sorted, one
// per place) are the outline line's mesh points there (sorted), each one vertex of the mesh;
// at gives the place of a distance along the stretch.
template <typename At>
void ExpectTheSamePointsAlong(const Pattern& pattern, const std::vector<float>& onShape,
                              const std::vector<float>& onOutline, float from, float to, At&& at)
{
    ASSERT_GE(onShape.size(), 3u);
    EXPECT_NEAR(onShape.front(), from, 1e-3f);
    EXPECT_NEAR(onShape.back(), to, 1e-3f);
    ASSERT_EQ(onShape.size(), onOutline.size());
    for (size_t k = 0; k < onShape.size(); ++k) {
        EXPECT_NEAR(onShape[k], onOutline[k], 1e-3f) << "point " << k;
        EXPECT_EQ(VerticesNear(pattern, at(onShape[k]), 0.05f), 1u) << "point " << k;
    }
}

// What a run leaves of the meshing data of a panel: its live shapes and their segments, its
// boundary points.
struct PanelMeshingData {
    std::set<const Shape2D*> shapes;
    std::set<const Segment*> segments;
    std::set<const UBP*> points;
};

PanelMeshingData MeshingDataOf(Pattern& pattern)
{
    PanelMeshingData data;
    data.shapes.insert(&pattern);
    for (Shape2D* inner : pattern.GetInnerShapes())
        data.shapes.insert(inner);
    for (const Shape2D* shape : data.shapes)
        for (Segment* segment : const_cast<Shape2D*>(shape)->GetSegmentList())
            data.segments.insert(segment);
    data.points.insert(pattern.GetUBPList().begin(), pattern.GetUBPList().end());
    return data;
}

// Every boundary point of the panel lies on a live shape and refers only to points of the
// list; every entry of a live segment refers to points of the list, and a segment inside
// the pattern finds the mesh vertex of its point at that point's index.
void ExpectNoBoundaryPointOfARemovedShape(Pattern& pattern, const PanelMeshingData& data)
{
    ASSERT_FALSE(data.points.empty());
    for (const UBP* point : data.points) {
        EXPECT_EQ(data.shapes.count(point->GetShape()), 1u) << "point " << point;
        EXPECT_EQ(data.points.count(point->GetRealUBP()), 1u) << "point " << point;
        for (const UBP* merged : point->GetMergedUBPs())
            EXPECT_EQ(data.points.count(merged), 1u) << "merged into " << point;
        for (const UBP* neighbour : {point->GetPrevUBP(), point->GetNextUBP()})
            EXPECT_TRUE(!neighbour || data.points.count(neighbour) == 1u) << "beside " << point;
    }
    const vec2* vertices = pattern.GetPosition2DArray();
    for (const Segment* segment : data.segments)
        for (const UBPOnSegment* entry : segment->GetUBPOnSegmentList()) {
            ASSERT_EQ(data.points.count(entry->GetUBP()), 1u);
            ASSERT_EQ(data.points.count(entry->GetRealUBP()), 1u);
            if (segment->IsOutSide())
                continue;
            ASSERT_LT(entry->GetUBPIndex(), pattern.GetVertexCount2D());
            const vec2& vertex = vertices[entry->GetUBPIndex()];
            EXPECT_NEAR(vertex.x, entry->GetUBPPosition().x, 1e-3f);
            EXPECT_NEAR(vertex.y, entry->GetUBPPosition().y, 1e-3f);
        }
}

} // namespace

class PatternEditorMeshingPatternsTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void TearDown() override
    {
        tee->DeleteSegmentLists();
        EditorTestFixtures::TeeEditorFixture::TearDown();
    }

    bool MeshTee()
    {
        return editor->MeshingPatterns_(true, editor->patternList, editor->seamLinePairGroupList,
                                        false, false);
    }
};

TEST_F(PatternEditorMeshingPatternsTest, TheSewnTeeIsMeshedWithMatchingSeams)
{
    const std::vector<Shape2D*> frontInner = tee->front.GetInnerShapeList();
    const unsigned frontChildren = tee->front.GetChildCount();
    ASSERT_TRUE(MeshTee());
    for (Pattern* panel : {&tee->front, &tee->back}) {
        EXPECT_FALSE(panel->IsMeshingFailed());
        EXPECT_GT(panel->GetTriangleCount2D(), 100u);
    }
    EXPECT_EQ(tee->FrontLine(EditorTestFixtures::kTeeRightSide)->GetMeshPointIndexList().size(),
              tee->BackLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size());
    EXPECT_EQ(tee->FrontLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size(),
              tee->BackLine(EditorTestFixtures::kTeeRightSide)->GetMeshPointIndexList().size());
    // Nothing temporary is left on the patterns.
    EXPECT_EQ(tee->front.GetInnerShapeList(), frontInner);
    EXPECT_EQ(tee->front.GetInnerShapes().size(), frontInner.size());
    EXPECT_EQ(tee->front.GetChildCount(), frontChildren);
}

TEST_F(PatternEditorMeshingPatternsTest, PatternsWithoutSewingsAreMeshedToo)
{
    const SeamLinePairGroupList none(false);
    for (bool wholeGarment : {true, false}) {
        SCOPED_TRACE(wholeGarment);
        ASSERT_TRUE(
            editor->MeshingPatterns_(wholeGarment, editor->patternList, none, false, false));
        for (Pattern* panel : {&tee->front, &tee->back}) {
            EXPECT_FALSE(panel->IsMeshingFailed());
            EXPECT_GT(panel->GetTriangleCount2D(), 100u);
        }
    }
}

TEST_F(PatternEditorMeshingPatternsTest, APatternThatCannotBeTriangulatedFailsTheRunAfterTheOthers)
{
    // An open outline is prepared like the others but has no inside to triangulate.
    Pattern open;
    open.Shape2D::Create({{0, -300}, {200, -300}, {200, -100}}, nullptr, false, false, false);
    open.UpdateLengthParam(true);
    open.ReflectShapeModification(true, false);
    PatternList patterns(false);
    patterns.push_back(&open);
    patterns.push_back(&tee->front);
    const SeamLinePairGroupList none(false);
    EXPECT_FALSE(editor->MeshingPatterns_(true, patterns, none, false, false));
    EXPECT_TRUE(open.IsMeshingFailed());
    EXPECT_FALSE(tee->front.IsMeshingFailed());
    EXPECT_GT(tee->front.GetTriangleCount2D(), 100u);
    open.DeleteSegmentList();
}

TEST_F(PatternEditorMeshingPatternsTest, RegularMeshGuideLinesPlaceVerticesAndAreRemoved)
{
    // Guide lines 35 mm apart from the bounding rectangle's corner (-200, 0): one crossing
    // at (-200 + 7 * 35, 5 * 35) lies well inside the front's body.
    const vec2 crossing(-200.0f + 7 * 35.0f, 5 * 35.0f);
    tee->front.SetParticleDistance(50.0f);
    tee->front.SetRegularMesh(true);
    const std::vector<Shape2D*> frontInner = tee->front.GetInnerShapeList();
    const unsigned frontChildren = tee->front.GetChildCount();

    ASSERT_TRUE(MeshTee());
    EXPECT_FALSE(tee->front.IsMeshingFailed());
    EXPECT_EQ(VerticesNear(tee->front, crossing, 0.05f), 1u);
    EXPECT_EQ(tee->front.GetInnerShapeList(), frontInner);
    EXPECT_EQ(tee->front.GetInnerShapes().size(), frontInner.size());
    EXPECT_EQ(tee->front.GetChildCount(), frontChildren);

    // Without the regular mesh no vertex is put on that crossing.
    tee->front.SetRegularMesh(false);
    ASSERT_TRUE(MeshTee());
    EXPECT_EQ(VerticesNear(tee->front, crossing, 0.05f), 0u);
}

TEST_F(PatternEditorMeshingPatternsTest, RemovedGuideShapesLeaveNoSegmentSetOrBoundaryPoint)
{
    // The front is meshed regularly (guide lines 35 mm apart) with its hem and its neck
    // seam-taped (guide strips); the back's hem is taped too.
    tee->front.SetParticleDistance(50.0f);
    tee->front.SetRegularMesh(true);
    for (Line* taped :
         {tee->FrontLine(EditorTestFixtures::kTeeHem), tee->BackLine(EditorTestFixtures::kTeeHem),
          tee->FrontLine(EditorTestFixtures::kTeeNeck)}) {
        taped->SetLineToSeamTaping(true);
        taped->SetSeamTapingWidth(20.0f);
    }
    const std::vector<Shape2D*> frontInner = tee->front.GetInnerShapeList();

    // Twice: the second run starts from what the first one left.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(MeshTee());
        ASSERT_EQ(tee->front.GetInnerShapeList(), frontInner);
        // The guides were there: a crossing of guide lines carries a vertex, and the strips
        // collected the triangles along the taped lines.
        EXPECT_EQ(VerticesNear(tee->front, vec2(-200.0f + 7 * 35.0f, 5 * 35.0f), 0.05f), 1u);
        EXPECT_EQ(tee->front.GetTriangleListPairs().size(), 2u);
        EXPECT_EQ(tee->back.GetTriangleListPairs().size(), 1u);

        std::set<const Segment*> liveSegments;
        for (Pattern* panel : {&tee->front, &tee->back}) {
            SCOPED_TRACE(panel == &tee->front ? "front" : "back");
            const PanelMeshingData data = MeshingDataOf(*panel);
            ExpectNoBoundaryPointOfARemovedShape(*panel, data);
            liveSegments.insert(data.segments.begin(), data.segments.end());
        }
        // Every set of the editor's list is made of live segments only, and knows them.
        ASSERT_FALSE(editor->GetSegmentSetList().empty());
        for (SegmentSet* set : editor->GetSegmentSetList()) {
            ASSERT_NE(set, nullptr);
            EXPECT_FALSE(set->empty());
            for (Segment* segment : *set) {
                ASSERT_EQ(liveSegments.count(segment), 1u) << "segment " << segment;
                EXPECT_EQ(segment->GetSegmentSet(), set);
            }
        }
        // A later recount walks the sets and their segments.
        editor->ComputeBoundaryPointCount(editor->patternList);
        EXPECT_EQ(tee->FrontLine(EditorTestFixtures::kTeeRightSide)->GetMeshPointIndexList().size(),
                  tee->BackLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size());
    }
    editor->ClearLineToSeamTapingMap();
}

TEST_F(PatternEditorMeshingPatternsTest, AVeryShortLineStopsMeshingUnlessOnAPipingPattern)
{
    struct Case {
        const char* what;
        bool piping;
        bool messageShown;
    };
    const Case cases[] = {{"plain pattern", false, true}, {"piping pattern", true, false}};
    // An inner line 0.05 mm long on the front, which also uses the regular mesh so that
    // guide lines are removed on the early return too.
    auto* speck = new Shape2D({{100, 100}, {100.05f, 100}}, nullptr, false, false, false);
    tee->front.AddInnerShape(speck);
    tee->front.UpdateLengthParam(true);
    tee->front.ReflectShapeModification(true, false);
    tee->front.SetParticleDistance(50.0f);
    tee->front.SetRegularMesh(true);
    const std::vector<Shape2D*> frontInner = tee->front.GetInnerShapeList();
    library->SetShowMessageBox(true);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tee->front.SetPipingPattern(c.piping);
        tee->front.DeleteSegmentList();
        QorTestSupport::DialogDriver driver("OK");
        const bool meshed = MeshTee();
        bool crossedMessage = false;
        for (const QorTestSupport::DialogDriver::Seen& seen : driver.SeenDialogs())
            crossedMessage =
                crossedMessage ||
                seen.message.contains(QStringLiteral("Two continuous points are "
                                                     "crossed. Please remove a point."));
        EXPECT_EQ(crossedMessage, c.messageShown);
        if (c.messageShown) {
            // It names the pattern and the two points of the line.
            ASSERT_FALSE(driver.SeenDialogs().empty());
            EXPECT_TRUE(driver.SeenDialogs().front().message.endsWith(
                QStringLiteral("(Pattern: %1, Points: 0 and 1)").arg(tee->front.GetIndex())))
                << driver.SeenDialogs().front().message.toStdString();
            EXPECT_FALSE(meshed);
            // Stopped before the outline was cut into segments.
            EXPECT_TRUE(tee->front.GetSegmentList().empty());
        } else {
            EXPECT_FALSE(tee->front.GetSegmentList().empty());
        }
        EXPECT_EQ(tee->front.GetInnerShapeList(), frontInner);
    }
    library->SetShowMessageBox(false);
}

TEST_F(PatternEditorMeshingPatternsTest, AFailedPreparationRemovesTheGuideLinesToo)
{
    // A hole whose lower edge lies on the hem: the proximity step refuses the front.
    auto* hole =
        new Shape2D({{100, 0}, {200, 0}, {200, 50}, {100, 50}}, nullptr, true, true, false);
    tee->front.AddInnerShape(hole);
    tee->front.UpdateLengthParam(true);
    tee->front.ReflectShapeModification(true, false);
    tee->front.SetParticleDistance(50.0f);
    tee->front.SetRegularMesh(true);
    const std::vector<Shape2D*> frontInner = tee->front.GetInnerShapeList();
    const unsigned frontChildren = tee->front.GetChildCount();
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");

    EXPECT_FALSE(MeshTee());
    library->SetShowMessageBox(false);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_TRUE(driver.SeenDialogs().front().message.startsWith(
        QStringLiteral("Pattern segments are too close.")));
    EXPECT_EQ(tee->front.GetInnerShapeList(), frontInner);
    EXPECT_EQ(tee->front.GetInnerShapes().size(), frontInner.size());
    EXPECT_EQ(tee->front.GetChildCount(), frontChildren);
    // The segments went, and with them the sets naming them; no point names a guide line.
    EXPECT_TRUE(editor->GetSegmentSetList().empty());
    const PanelMeshingData data = MeshingDataOf(tee->front);
    EXPECT_TRUE(data.segments.empty());
    for (const UBP* point : data.points)
        EXPECT_EQ(data.shapes.count(point->GetShape()), 1u) << "point " << point;
}

TEST_F(PatternEditorMeshingPatternsTest, AShapeWithItsOwnFabricGetsTheTrianglesUnderIt)
{
    tee->pocket->SetUseSameFabricAsPattern(false);
    ASSERT_TRUE(MeshTee());
    const std::vector<unsigned>& under = tee->pocket->GetShapeFabricTriangleList();
    ASSERT_FALSE(under.empty());
    for (unsigned triangle : under) {
        const vec2 centre = TriangleCentre(tee->front, triangle);
        EXPECT_TRUE(centre.x > 320 && centre.x < 440 && centre.y > 300 && centre.y < 420)
            << "triangle " << triangle << " at " << centre.x << ", " << centre.y;
    }
    // The pocket is 120 mm square: its triangles cover it (within the meshing's slack).
    float area = 0.0f;
    const unsigned* corners = tee->front.GetTriangleToVertexIndex2D();
    const vec2* p = tee->front.GetPosition2DArray();
    for (unsigned triangle : under) {
        const vec2 a = p[corners[3 * triangle]];
        const vec2 b = p[corners[3 * triangle + 1]];
        const vec2 c = p[corners[3 * triangle + 2]];
        area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    EXPECT_NEAR(area, 120.0f * 120.0f, 1.0f);
    // The label uses the pattern's fabric and keeps no list.
    EXPECT_TRUE(tee->label->GetShapeFabricTriangleList().empty());
}

// Giving a shape of a meshed pattern a fabric of its own finds the triangles under it at
// once, the same ones a meshing finds.
TEST_F(PatternEditorMeshingPatternsTest, AShapeGivenItsOwnFabricFindsItsTrianglesWithoutRemeshing)
{
    ASSERT_TRUE(MeshTee());
    ASSERT_TRUE(tee->pocket->GetShapeFabricTriangleList().empty());
    tee->pocket->SetUseSameFabricAsPattern(false);
    const std::vector<unsigned> found = tee->pocket->GetShapeFabricTriangleList();
    ASSERT_FALSE(found.empty());
    ASSERT_TRUE(MeshTee());
    EXPECT_EQ(tee->pocket->GetShapeFabricTriangleList(), found);
}

TEST_F(PatternEditorMeshingPatternsTest, ProximityPointsAppearWhereAnInnerLineLiesOnTheOutline)
{
    // A line on the front's sewn right side seam, between two of its boundary points; the
    // back is meshed finer, so the seam's synchronisation moves points on that side.
    const vec2 low(500, 110);
    const vec2 high(500, 290);
    auto* onSide = new Shape2D({low, high}, nullptr, false, false, false);
    tee->front.AddInnerShape(onSide);
    tee->front.UpdateLengthParam(true);
    tee->front.ReflectShapeModification(true, false);
    tee->back.SetParticleDistance(15.0f);

    ASSERT_TRUE(MeshTee());
    ASSERT_FALSE(tee->front.IsMeshingFailed());
    const vec2* positions = tee->front.GetPosition2DArray();
    const Line* side = tee->FrontLine(EditorTestFixtures::kTeeRightSide);
    // Heights of the side's mesh points from low to high, and of the line's boundary points.
    std::vector<float> onSideSeam;
    for (unsigned vertex : side->GetMeshPointIndexList())
        if (positions[vertex].y > low.y - 0.01f && positions[vertex].y < high.y + 0.01f)
            onSideSeam.push_back(positions[vertex].y);
    std::vector<float> onLine;
    for (Segment* segment : onSide->GetSegmentList())
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList()) {
            EXPECT_NEAR(entry->GetUBPPosition().x, 500.0f, 1e-3f);
            if (onLine.empty() || std::fabs(onLine.back() - entry->GetUBPPosition().y) > 1e-3f)
                onLine.push_back(entry->GetUBPPosition().y);
        }
    std::sort(onSideSeam.begin(), onSideSeam.end());
    std::sort(onLine.begin(), onLine.end());
    // The side got points where the line ends, and the two carry the same points between,
    // each one vertex of the mesh.
    ExpectTheSamePointsAlong(tee->front, onLine, onSideSeam, low.y, high.y,
                             [](float y) { return vec2(500, y); });
    // The seam still matches its other side.
    EXPECT_EQ(side->GetMeshPointIndexList().size(),
              tee->BackLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size());
}

TEST_F(PatternEditorMeshingPatternsTest, AClosedShapeLyingAlongTheOutlineSharesItsPoints)
{
    // A patch whose edge lies on a stretch of the front's outline: on the sewn right side
    // seam (whose back side is meshed finer), then another on the hem; the first stays. Their
    // corners there fall between the outline's own points.
    struct Case {
        const char* where;
        unsigned line;  // the outline's line under the patch
        bool vertical;  // the stretch runs along y (at x = fixed), else along x
        float fixed;    // the stretch's x (vertical) or y
        float from, to; // its ends along the stretch
        vec2 low, high; // the patch's corners
    };
    const Case cases[] = {
        {"on the side seam",
         EditorTestFixtures::kTeeRightSide,
         true,
         500,
         113,
         257,
         {440, 113},
         {500, 257}},
        {"on the hem", EditorTestFixtures::kTeeHem, false, 0, 61, 187, {61, 0}, {187, 70}},
    };
    tee->back.SetParticleDistance(15.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto at = [&c](float along) {
            return c.vertical ? vec2(c.fixed, along) : vec2(along, c.fixed);
        };
        const auto alongOf = [&c](const vec2& p) { return c.vertical ? p.y : p.x; };
        const auto acrossOf = [&c](const vec2& p) { return c.vertical ? p.x : p.y; };

        // Without the patch the outline has no point at the stretch's ends.
        ASSERT_TRUE(MeshTee());
        EXPECT_EQ(VerticesNear(tee->front, at(c.from), 0.05f), 0u);
        EXPECT_EQ(VerticesNear(tee->front, at(c.to), 0.05f), 0u);

        Shape2D* patch = EditorTestFixtures::MakeTeeRectangle(c.low.x, c.low.y, c.high.x, c.high.y);
        tee->front.AddInnerShape(patch);
        tee->front.UpdateLengthParam(true);
        tee->front.ReflectShapeModification(true, false);
        ASSERT_TRUE(MeshTee());
        ASSERT_FALSE(tee->front.IsMeshingFailed());

        // The patch's boundary points on the stretch, and the outline line's mesh points there.
        std::vector<float> onPatch;
        for (Segment* segment : patch->GetSegmentList())
            for (UBPOnSegment* entry : segment->GetUBPOnSegmentList()) {
                const vec2 p = entry->GetUBPPosition();
                if (std::fabs(acrossOf(p) - c.fixed) < 1e-3f)
                    onPatch.push_back(alongOf(p));
            }
        std::sort(onPatch.begin(), onPatch.end());
        onPatch.erase(std::unique(onPatch.begin(), onPatch.end(),
                                  [](float a, float b) { return std::fabs(a - b) < 1e-3f; }),
                      onPatch.end());
        const vec2* positions = tee->front.GetPosition2DArray();
        std::vector<float> onOutline;
        for (unsigned vertex : tee->FrontLine(c.line)->GetMeshPointIndexList()) {
            const float along = alongOf(positions[vertex]);
            if (along > c.from - 0.01f && along < c.to + 0.01f)
                onOutline.push_back(along);
        }
        std::sort(onOutline.begin(), onOutline.end());

        // Proximity points at the patch's corners, and the same points between, each one
        // vertex shared by the patch and the outline.
        ExpectTheSamePointsAlong(tee->front, onPatch, onOutline, c.from, c.to, at);
        // The sewn seams still match their other sides.
        EXPECT_EQ(tee->FrontLine(EditorTestFixtures::kTeeRightSide)->GetMeshPointIndexList().size(),
                  tee->BackLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size());
        EXPECT_EQ(tee->FrontLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size(),
                  tee->BackLine(EditorTestFixtures::kTeeRightSide)->GetMeshPointIndexList().size());
    }
}

TEST_F(PatternEditorMeshingPatternsTest,
       RegularGuideLinesAreSpacedAtSevenTenthsOfTheParticleDistance)
{
    struct Expected {
        vec2 from;
        vec2 to;
    };
    const Expected expected[] = {{{0, 0}, {0, 5}},
                                 {{3.5f, 0}, {3.5f, 5}},
                                 {{7, 0}, {7, 5}},
                                 {{0, 0}, {10, 0}},
                                 {{0, 3.5f}, {10, 3.5f}}};
    // The lines lie in the pattern's own frame wherever the pattern is placed.
    for (const vec2& placed : {vec2(0, 0), vec2(1000, -300)}) {
        SCOPED_TRACE(placed.x);
        Pattern pattern;
        pattern.Shape2D::Create({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, nullptr, true, false, false);
        pattern.SetTranslation(placed);
        pattern.UpdateBR(true, false);
        pattern.SetParticleDistance(5.0f);
        Shape2DList made(true);
        pattern.AddRegularInnerShapes(made);
        ASSERT_EQ(made.size(), std::size(expected));
        for (size_t i = 0; i < made.size(); ++i) {
            SCOPED_TRACE(i);
            Shape2D* line = made[i];
            EXPECT_EQ(line->GetParentPattern(), &pattern);
            EXPECT_FALSE(line->IsClosed());
            ASSERT_EQ(line->GetPointList().size(), 2u);
            const vec2 from = line->GetPointList()[0]->GetPosition();
            const vec2 to = line->GetPointList()[1]->GetPosition();
            EXPECT_NEAR(from.x, expected[i].from.x, 1e-4f);
            EXPECT_NEAR(from.y, expected[i].from.y, 1e-4f);
            EXPECT_NEAR(to.x, expected[i].to.x, 1e-4f);
            EXPECT_NEAR(to.y, expected[i].to.y, 1e-4f);
        }
        // Only the caller's list grows.
        EXPECT_TRUE(pattern.GetInnerShapeList().empty());
        EXPECT_TRUE(pattern.GetInnerShapes().empty());
    }
}

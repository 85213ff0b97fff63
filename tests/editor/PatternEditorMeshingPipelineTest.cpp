// The meshing preparation on the sewn tee: the sides of every seam carry the same boundary
// points, inner lines ending on other lines share their vertex with them, and every segment
// keeps the count of its inner points.
#include "TeeGarment.h"

#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "meshing/UBPOnSegment.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroupList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace Tessaline;

namespace {

std::vector<Shape2D*> ShapesOf(Pattern& pattern)
{
    std::vector<Shape2D*> shapes{&pattern};
    for (Shape2D* inner : pattern.GetInnerShapeList())
        shapes.push_back(inner);
    return shapes;
}

// Mesh vertices of the pattern within 0.05 mm of position (world coordinates).
unsigned VerticesAt(const Pattern& pattern, const vec2& position)
{
    unsigned count = 0;
    const vec2* vertices = pattern.GetPosition2DArray();
    for (unsigned i = 0; vertices && i < pattern.GetVertexCount2D(); ++i)
        if (std::hypot(vertices[i].x - position.x, vertices[i].y - position.y) < 0.05f)
            ++count;
    return count;
}

} // namespace

class PatternEditorMeshingPipelineTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    void TearDown() override
    {
        tee->DeleteSegmentLists();
        EditorTestFixtures::TeeEditorFixture::TearDown();
    }

    bool Prepare(bool wholeGarment)
    {
        return editor->PrepareForMeshing(wholeGarment, editor->patternList,
                                         editor->seamLinePairGroupList);
    }

    void MeshBothPanels()
    {
        for (Pattern* panel : {&tee->front, &tee->back}) {
            panel->InitializeMeshingFlag();
            panel->Meshing(false, false);
        }
    }

    // Every segment of every shape counts the points between its two ends.
    void ExpectCountsAreInnerPoints()
    {
        for (Pattern* panel : {&tee->front, &tee->back})
            for (Shape2D* shape : ShapesOf(*panel))
                for (Segment* s : shape->GetSegmentList()) {
                    const size_t entries = s->GetUBPOnSegmentList().size();
                    ASSERT_GE(entries, 2u);
                    EXPECT_EQ(s->GetBoundaryPointCount(), entries - 2);
                }
    }
};

TEST_F(PatternEditorMeshingPipelineTest, BothSidesOfEverySeamCarryTheSamePoints)
{
    ASSERT_TRUE(Prepare(true));
    ASSERT_EQ(editor->seamLinePairGroupList.size(), 2u);
    for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList) {
        for (SeamLinePair* pair : sewing->GetSeamLinePairList()) {
            ASSERT_TRUE(pair->IsValid(true, true));
            const std::vector<Segment*>& a = pair->GetSeamLine(0).GetSegmentList();
            const std::vector<Segment*>& b = pair->GetSeamLine(1).GetSegmentList();
            ASSERT_FALSE(a.empty());
            ASSERT_EQ(a.size(), b.size());
            size_t pointsA = 0;
            size_t pointsB = 0;
            for (size_t k = 0; k < a.size(); ++k) {
                EXPECT_EQ(a[k]->GetSegmentSet(), b[k]->GetSegmentSet()) << "segment " << k;
                EXPECT_EQ(a[k]->GetUBPOnSegmentList().size(), b[k]->GetUBPOnSegmentList().size())
                    << "segment " << k;
                pointsA += a[k]->GetUBPOnSegmentList().size();
                pointsB += b[k]->GetUBPOnSegmentList().size();
            }
            EXPECT_EQ(pointsA, pointsB);
            // A 450 mm side seam at the 20 mm particle distance has many points.
            EXPECT_GT(pointsA, 10u);
        }
    }
    ExpectCountsAreInnerPoints();

    // The prepared panels mesh, and the two sides of a seam end in as many mesh points.
    MeshBothPanels();
    EXPECT_FALSE(tee->front.IsMeshingFailed());
    EXPECT_FALSE(tee->back.IsMeshingFailed());
    EXPECT_EQ(tee->FrontLine(EditorTestFixtures::kTeeRightSide)->GetMeshPointIndexList().size(),
              tee->BackLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size());
    EXPECT_EQ(tee->FrontLine(EditorTestFixtures::kTeeLeftSide)->GetMeshPointIndexList().size(),
              tee->BackLine(EditorTestFixtures::kTeeRightSide)->GetMeshPointIndexList().size());
}

TEST_F(PatternEditorMeshingPipelineTest, InnerLinesEndingOnOtherLinesShareOneVertex)
{
    // One open line from the hem up to the pocket's left edge, one from the pocket's right
    // edge out to a free end.
    struct Case {
        const char* where;
        vec2 position;
    };
    const Case cases[] = {
        {"on the hem", {250, 0}},
        {"on the pocket's left edge", {320, 360}},
        {"on the pocket's right edge", {440, 340}},
    };
    tee->front.AddInnerShape(
        new Shape2D({cases[0].position, cases[1].position}, nullptr, false, false, false));
    tee->front.AddInnerShape(
        new Shape2D({cases[2].position, {480, 340}}, nullptr, false, false, false));
    tee->front.UpdateLengthParam(true);
    tee->front.ReflectShapeModification(true, false);

    ASSERT_TRUE(Prepare(true));
    ExpectCountsAreInnerPoints();
    MeshBothPanels();
    ASSERT_FALSE(tee->front.IsMeshingFailed());
    for (const Case& c : cases)
        EXPECT_EQ(VerticesAt(tee->front, c.position), 1u) << c.where;
    // The free end is a vertex of its own too.
    EXPECT_EQ(VerticesAt(tee->front, {480, 340}), 1u);
}

TEST_F(PatternEditorMeshingPipelineTest, PartialPreparationLeavesTheSewingsOut)
{
    ASSERT_TRUE(Prepare(false));
    ExpectCountsAreInnerPoints();
    MeshBothPanels();
    EXPECT_FALSE(tee->front.IsMeshingFailed());
    EXPECT_FALSE(tee->back.IsMeshingFailed());
}

TEST_F(PatternEditorMeshingPipelineTest, SegmentSetListIsRemadeOneSetPerSegment)
{
    ASSERT_TRUE(Prepare(true));
    editor->UpdateSegmentSetList(editor->patternList);
    std::vector<Segment*> inOrder;
    for (Pattern* panel : {&tee->front, &tee->back})
        for (Shape2D* shape : ShapesOf(*panel))
            for (Segment* s : shape->GetSegmentList())
                inOrder.push_back(s);
    const SegmentSetList& sets = editor->GetSegmentSetList();
    ASSERT_EQ(sets.size(), inOrder.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        ASSERT_EQ(sets[i]->size(), 1u) << "set " << i;
        EXPECT_EQ(*sets[i]->begin(), inOrder[i]) << "set " << i;
        EXPECT_EQ(inOrder[i]->GetSegmentSet(), sets[i]) << "set " << i;
    }
}

TEST_F(PatternEditorMeshingPipelineTest, BoundaryPointCountsFollowTheParticleDistance)
{
    SeamLinePairGroupList virtualSewings(true);
    SeamLinePairGroupList meshingSewings(false);
    ASSERT_TRUE(editor->MakeSegmentSetList(
        false, editor->patternList, editor->seamLinePairGroupList, virtualSewings, meshingSewings));
    tee->front.SetParticleDistance(20.0f);
    editor->ComputeBoundaryPointCount(editor->patternList);
    const float distance = tee->front.GetMeshingParticleDistance();
    for (Shape2D* shape : ShapesOf(tee->front))
        for (Segment* s : shape->GetSegmentList()) {
            const unsigned plain = unsigned(s->GetLength(false) / distance);
            const bool curved = s->GetLine() && s->GetLine()->IsCurve();
            EXPECT_EQ(s->GetBoundaryPointCount(), curved && plain == 0 ? 1u : plain);
        }
    // The 500 mm hem: 25 points at 20 mm.
    const Line* hem = tee->FrontLine(EditorTestFixtures::kTeeHem);
    unsigned hemPoints = 0;
    for (Segment* s : tee->front.GetSegmentList())
        if (s->GetLine() == hem)
            hemPoints += s->GetBoundaryPointCount();
    EXPECT_EQ(hemPoints, 25u);
}

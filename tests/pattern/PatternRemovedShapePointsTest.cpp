// The boundary points of an inner shape about to be deleted leave the pattern's list while
// the mesh's view of the other shapes stays as it was.
#include "support/PatternMeshingPreparation.h"

#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "meshing/UBPOnSegment.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Tessaline;

TEST(PatternRemovedShapePointsTest, AGroupWhoseRealPointGoesKeepsItsPlaceAndVertex)
{
    // Two inner lines meeting end to start at (50, 50): the second line's first point joins
    // the first line's last one, which is real.
    Pattern square;
    square.Shape2D::Create({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, nullptr, true, false, false);
    auto* first = new Shape2D({{20, 50}, {50, 50}}, nullptr, false, false, false);
    auto* second = new Shape2D({{50, 50}, {80, 50}}, nullptr, false, false, false);
    square.AddInnerShape(first);
    square.AddInnerShape(second);
    square.UpdateLengthParam(true);
    square.ReflectShapeModification(true, false);
    QorTestSupport::PatternMeshingPreparation(square).Prepare(10.0f);
    square.Meshing(false, false);
    ASSERT_FALSE(square.IsMeshingFailed());

    UBP* const former = first->GetSegmentList().back()->GetUBPOnSegmentList().back()->GetUBP();
    UBP* const joined = second->GetSegmentList().front()->GetUBPOnSegmentList().front()->GetUBP();
    ASSERT_NE(former, joined);
    ASSERT_TRUE(former->IsReal());
    ASSERT_EQ(joined->GetRealUBP(), former);
    const uint32_t vertex = former->GetIndex();
    const vec2* positions = square.GetPosition2DArray();
    ASSERT_NEAR(positions[vertex].x, 50.0f, 1e-4f);
    ASSERT_NEAR(positions[vertex].y, 50.0f, 1e-4f);
    const size_t before = square.GetUBPList().size();
    size_t onFirst = 0;
    for (const UBP* point : square.GetUBPList())
        onFirst += point->GetShape() == first ? 1 : 0;
    ASSERT_GE(onFirst, 2u);

    square.DeleteUBPsOfShapes({first});

    const std::set<const UBP*> points(square.GetUBPList().begin(), square.GetUBPList().end());
    EXPECT_EQ(points.size(), before - onFirst);
    for (const UBP* point : points) {
        EXPECT_NE(point->GetShape(), first);
        EXPECT_EQ(points.count(point->GetRealUBP()), 1u);
        for (const UBP* merged : point->GetMergedUBPs())
            EXPECT_EQ(points.count(merged), 1u);
        for (const UBP* neighbour : {point->GetPrevUBP(), point->GetNextUBP()})
            EXPECT_TRUE(!neighbour || points.count(neighbour) == 1u);
    }
    // The joined point took over the place, the vertex and the validity.
    EXPECT_TRUE(joined->IsReal());
    EXPECT_TRUE(joined->IsValid());
    EXPECT_EQ(joined->GetIndex(), vertex);
    EXPECT_NEAR(joined->GetRealPosition().x, 50.0f, 1e-4f);
    EXPECT_NEAR(joined->GetRealPosition().y, 50.0f, 1e-4f);
    // Every entry of the remaining shapes still finds its vertex.
    for (Shape2D* shape : {static_cast<Shape2D*>(&square), second})
        for (const Segment* segment : shape->GetSegmentList())
            for (const UBPOnSegment* entry : segment->GetUBPOnSegmentList()) {
                ASSERT_EQ(points.count(entry->GetRealUBP()), 1u);
                const vec2& at = positions[entry->GetUBPIndex()];
                EXPECT_NEAR(at.x, entry->GetUBPPosition().x, 1e-4f);
                EXPECT_NEAR(at.y, entry->GetUBPPosition().y, 1e-4f);
            }
    first->DeleteSegmentList();
}

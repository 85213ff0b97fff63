// The region meshes of thick lines after the rest-position step: the line and the list pass
// the step to every region, count their meshes' vertices, triangles and quads, and give the
// regions half the pattern's thickness; the hit tests that only stitch regions answer.
#include "ParametricLineTestSupport.h"
#include "PatternGridMesh.h"

#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickRegionProperty.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

// A line over the middle of the square's bottom edge with two property strips inside.
struct LineWithStrips {
    LineWithStrips(Pattern& pattern, float from, float to)
    {
        line.Create(&pattern, LineAt(pattern, 0), LineAt(pattern, 0), from, to, true);
        line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
        line.CreateRegion(new ThickRegionProperty(4.0f), THICK_REGION_POSITION_OPPOSITE_SIDE, 5.0f,
                          true);
        line.CreateRegion(new ThickRegionProperty(3.0f), THICK_REGION_POSITION_OPPOSITE_SIDE, 12.0f,
                          true);
    }
    ThickParametricLine line;
};

} // namespace

TEST(ThickParametricLineRegionMesh, TheRestPositionStepReachesEveryRegionAndTheCountsAddUp)
{
    auto pattern = MakePattern(SquareCorners(), true);
    GridMesh mesh(*pattern, {-5, -5}, {105, 105}, 4.0f);
    LineWithStrips first(*pattern, 0.2f, 0.8f);
    LineWithStrips second(*pattern, 0.1f, 0.4f);
    ThickParametricLineList list;
    list.push_back(&first.line);
    list.push_back(nullptr); // null entries are skipped
    list.push_back(&second.line);
    EXPECT_EQ(list.GetVertexCountOfAllRegion(), 0u);

    list.SetRestPosition(mesh.triangles, mesh.voxel);
    unsigned lineVertices[2] = {0, 0};
    unsigned lineTriangles[2] = {0, 0};
    const ThickParametricLine* lines[2] = {&first.line, &second.line};
    for (int i = 0; i < 2; ++i) {
        for (const ThickRegion* region : lines[i]->GetThickRegionList()) {
            EXPECT_GT(region->GetTriangleCount2D(), 0u) << i;
            lineVertices[i] += region->GetVertexCount2D();
            lineTriangles[i] += region->GetTriangleCount2D();
        }
        EXPECT_EQ(lines[i]->GetVertexCountOfAllRegion(), lineVertices[i]);
        EXPECT_EQ(lines[i]->GetTriangleCountOfAllRegion(), lineTriangles[i]);
        EXPECT_EQ(lines[i]->GetQuadCountOfAllRegion(), 0u);
    }
    EXPECT_EQ(list.GetVertexCountOfAllRegion(), lineVertices[0] + lineVertices[1]);
    EXPECT_EQ(list.GetTriangleCountOfAllRegion(), lineTriangles[0] + lineTriangles[1]);
    EXPECT_EQ(list.GetQuadCountOfAllRegion(), 0u);
    // The longer line's strips are the larger meshes.
    EXPECT_GT(lineTriangles[0], lineTriangles[1]);
    EXPECT_EQ(ThickParametricLineList().GetTriangleCountOfAllRegion(), 0u);

    // Every meshed region gets its per-vertex arrays from the half thickness.
    first.line.SetHalfThickness();
    for (const ThickRegion* region : first.line.GetThickRegionList())
        EXPECT_NE(region->GetRenderPositions(), nullptr);
}

TEST(ThickParametricLineRegionMesh, OnlyStitchRegionsAnswerTheHitTests)
{
    auto pattern = MakePattern(SquareCorners(), true);
    LineWithStrips strips(*pattern, 0.2f, 0.8f);
    float distance = -1.0f;
    Line* hit = nullptr;
    // On the property strip, but property strips are not picked as stitches.
    EXPECT_FALSE(strips.line.IsInsideThickParametricLine(vec2(50, 7), 1.0f, distance, hit));
    EXPECT_EQ(hit, nullptr);
    EXPECT_EQ(strips.line.GetSelectedTypeFromPosition(vec2(20, 0), 5.0f), SELECTED_ALL);
    ThickParametricLine bare;
    EXPECT_EQ(bare.GetSelectedTypeFromPosition(vec2(0, 0), 5.0f), SELECTED_ALL);
    // The strips lie inside the square and in the band above the bottom edge.
    EXPECT_TRUE(strips.line.IsThickregionsAllIncludedInShape(pattern.get()));
    EXPECT_TRUE(strips.line.IsThickregionsAllIncludedInBR(vec2(100, 20), vec2(0, 0)));
    EXPECT_FALSE(strips.line.IsThickregionsAllIncludedInBR(vec2(0, 0), vec2(100, 10)));
    EXPECT_TRUE(bare.IsThickregionsAllIncludedInBR(vec2(0, 0), vec2(1, 1)));
    EXPECT_TRUE(bare.IsThickregionsAllIncludedInShape(pattern.get()));
}

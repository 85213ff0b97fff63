#include "mathsim/MeshBoundary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Loop 10..17 with segment points at positions 0, 3 and 5; the edge leaving vertex i lies on
// cut line (i < 3 ? 7 : i < 5 ? 8 : 9).
MeshBoundary ThreeSegmentLoop()
{
    MeshBoundary b;
    b.Set({10, 11, 12, 13, 14, 15, 16, 17}, {true, false, false, true, false, true, false, false},
          {7, 7, 7, 8, 8, 9, 9, 9});
    return b;
}

} // namespace

TEST(MeshBoundary, SegmentsAndSignature)
{
    const MeshBoundary b = ThreeSegmentLoop();
    EXPECT_EQ(b.GetSegmentPointOffsetList(), (std::vector<unsigned>{0, 3, 5}));
    EXPECT_EQ(b.GetBoundarySignature(), (std::vector<int>{7, 8, 9}));
    const struct {
        int offset, span;
        std::vector<unsigned> vertices;
    } cases[] = {
        {0, 1, {10, 11, 12, 13}},
        {1, 1, {13, 14, 15}},
        {2, 1, {15, 16, 17, 10}},
        {1, 2, {13, 14, 15, 16, 17, 10}},
        {0, 3, {10, 11, 12, 13, 14, 15, 16, 17, 10}},
        {4, 0, {13}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(b.GetMeshPointIndexListWithOffsetAndSpan(c.offset, c.span), c.vertices)
            << c.offset << " " << c.span;
    MeshBoundary plain;
    plain.Set({1, 2, 3}, {}, {});
    EXPECT_TRUE(plain.GetMeshPointIndexListWithOffsetAndSpan(0, 1).empty());
    EXPECT_EQ(plain.GetCutLineIndexList(), (std::vector<int>{-1, -1, -1}));
}

TEST(MeshBoundary, RearrangeKeepsEachEdgeWithItsCutLine)
{
    MeshBoundary forward = ThreeSegmentLoop();
    forward.Rearrange(1, true);
    EXPECT_EQ(forward.GetVertexIndexList(),
              (std::vector<unsigned>{13, 14, 15, 16, 17, 10, 11, 12}));
    EXPECT_EQ(forward.GetBoundarySignature(), (std::vector<int>{8, 9, 7}));
    MeshBoundary backward = ThreeSegmentLoop();
    backward.Rearrange(1, false);
    EXPECT_EQ(backward.GetVertexIndexList(),
              (std::vector<unsigned>{13, 12, 11, 10, 17, 16, 15, 14}));
    EXPECT_EQ(backward.GetCutLineIndexList(), (std::vector<int>{7, 7, 7, 9, 9, 9, 8, 8}));
    EXPECT_EQ(backward.GetBoundarySignature(), (std::vector<int>{7, 9, 8}));
    MeshBoundary untouched = ThreeSegmentLoop();
    untouched.Rearrange(3, true);
    EXPECT_EQ(untouched.GetVertexIndexList(), ThreeSegmentLoop().GetVertexIndexList());
}

TEST(MeshBoundary, SignatureMatchGivesShiftAndDirection)
{
    const MeshBoundary b = ThreeSegmentLoop();
    const struct {
        std::vector<int> signature;
        bool match;
        int shift;
        bool reversed;
    } cases[] = {
        {{7, 8, 9}, true, 0, false}, {{9, 7, 8}, true, 2, false}, {{7, 9, 8}, true, 1, true},
        {{9, 8, 7}, true, 0, true},  {{7, 8}, false, 0, false},   {{7, 7, 9}, false, 0, false},
    };
    for (const auto& c : cases) {
        int shift = -5;
        bool reversed = false;
        ASSERT_EQ(b.HasSameBoundarySignature(c.signature, shift, reversed), c.match);
        if (!c.match)
            continue;
        EXPECT_EQ(shift, c.shift);
        EXPECT_EQ(reversed, c.reversed);
        MeshBoundary copy = b;
        copy.Rearrange(shift, !reversed);
        EXPECT_EQ(copy.GetBoundarySignature(), c.signature);
    }
}

TEST(MeshBoundary, CollapsedInfoListsOuterThenHolesAndCopiesDeeply)
{
    MeshBoundary outer = ThreeSegmentLoop();
    MeshBoundary hole;
    hole.Set({1, 2, 3}, {true, false, false}, {4, 4, 4});
    outer.GetChildList().push_back(hole);
    MeshBoundary copy = outer;
    copy.GetChildList()[0].GetVertexIndexList()[0] = 99;
    EXPECT_EQ(outer.GetChildList()[0].GetVertexIndexList()[0], 1u);

    std::vector<std::vector<unsigned>> loops;
    std::vector<std::vector<bool>> straight;
    std::vector<std::vector<int>> cutLines;
    std::vector<bool> flags;
    outer.GetCollapsedInfo(loops, straight, cutLines, flags);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[1], (std::vector<unsigned>{1, 2, 3}));
    EXPECT_EQ(straight[0], outer.GetSegmentPointFlagList());
    EXPECT_EQ(cutLines[1], (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(flags, (std::vector<bool>{true, true}));
}

// Which parts of a parametric line lie on an outline segment, measured as fractions along the
// line, and which segment of a list holds a fraction.
#include "ParametricLineTestSupport.h"

#include "geometry2d/SegmentList.h"
#include "meshing/UBPList.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

// A 400 mm square pattern with one segment per outline line, their mesh ranges given by two
// boundary point entries each.
struct SegmentedSquare {
    SegmentedSquare() : pattern(MakePattern(SquareCorners(), true))
    {
        for (unsigned i = 0; i < 4; ++i) {
            const float a = 0.25f * float(i), b = 0.25f * float(i + 1);
            auto* segment =
                new Segment(a, b, LineAt(*pattern, i), true, pattern.get(), pattern.get());
            for (float p : {a, b}) {
                UBP* ubp = points.Add(vec2(0, 0), pattern.get(), segment);
                segment->GetUBPOnSegmentList().Add(ubp, false)->SetLengthParamForMesh(p);
            }
            segments.push_back(segment);
        }
    }

    ParametricLine& Make(unsigned startLine, float startRatio, unsigned endLine, float endRatio,
                         bool forward)
    {
        line.Create(pattern.get(), LineAt(*pattern, startLine), LineAt(*pattern, endLine),
                    startRatio, endRatio, forward);
        return line;
    }

    std::unique_ptr<Pattern> pattern;
    UBPList points;
    SegmentList segments;
    ParametricLine line;
};

} // namespace

TEST(SegmentOverlapTest, OverlapsAreFractionsAlongTheLine)
{
    struct Case {
        const char* what;
        unsigned startLine;
        float startRatio;
        unsigned endLine;
        float endRatio;
        bool forward;
        unsigned segment;
        std::vector<float> starts;
        std::vector<float> ends;
    };
    const Case cases[] = {
        {"forward, the first half on the segment", 1, 0.5f, 2, 0.5f, true, 1, {0.0f}, {0.5f}},
        {"backward, the second half", 2, 0.5f, 1, 0.5f, false, 1, {0.5f}, {1.0f}},
        {"over the closing point", 3, 0.5f, 0, 0.5f, true, 0, {0.5f}, {1.0f}},
        {"before the closing point", 3, 0.5f, 0, 0.5f, true, 3, {0.0f}, {0.5f}},
        {"not on the segment", 1, 0.5f, 2, 0.5f, true, 3, {}, {}},
        {"the whole segment inside", 0, 0.5f, 2, 0.5f, true, 1, {0.25f}, {0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SegmentedSquare square;
        ParametricLine& line =
            square.Make(c.startLine, c.startRatio, c.endLine, c.endRatio, c.forward);
        std::vector<float> starts, ends;
        square.segments[c.segment]->ComputeOverlapAlphaListWithParametricLine(&line, starts, ends);
        ASSERT_EQ(starts.size(), c.starts.size());
        for (size_t i = 0; i < starts.size(); ++i) {
            EXPECT_NEAR(starts[i], c.starts[i], 1e-5f);
            EXPECT_NEAR(ends[i], c.ends[i], 1e-5f);
        }
    }
}

TEST(SegmentOverlapTest, LinesOnAnotherShapeOverlapNothing)
{
    SegmentedSquare square;
    auto other = MakePattern(SquareCorners(), true);
    ParametricLine line;
    line.Create(other.get(), LineAt(*other, 0), LineAt(*other, 3), 0.0f, 1.0f, true);
    std::vector<float> starts, ends;
    square.segments[0]->ComputeOverlapAlphaListWithParametricLine(&line, starts, ends);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(square.segments.GetSegmentIndexWithParametricLineAlpha(&line, 0.1f), 0xFFFFFFFFu);
}

TEST(SegmentOverlapTest, AFractionMatchesFromJustBeforeItsStartToJustBeforeItsEnd)
{
    SegmentedSquare square;
    ParametricLine& line = square.Make(1, 0.5f, 2, 0.5f, true); // (0, 0.5) on segment 1
    const Segment* segment = square.segments[1];
    float start = 0.0f, end = 0.0f;
    EXPECT_TRUE(segment->ComputeOverlapWithParametricLine(&line, 0.25f, start, end));
    EXPECT_FLOAT_EQ(start, 0.0f);
    EXPECT_FLOAT_EQ(end, 0.5f);
    EXPECT_TRUE(segment->ComputeOverlapWithParametricLine(&line, -0.5e-5f, start, end));
    EXPECT_FALSE(segment->ComputeOverlapWithParametricLine(&line, 0.5f - 0.5e-5f, start, end));
    EXPECT_EQ(start, -1.0f);
    EXPECT_EQ(end, -1.0f);

    EXPECT_EQ(square.segments.GetSegmentIndexWithParametricLineAlpha(&line, 0.25f), 1u);
    EXPECT_EQ(square.segments.GetSegmentIndexWithParametricLineAlpha(&line, 0.75f), 2u);
    EXPECT_EQ(square.segments.GetSegmentIndexWithParametricLineAlpha(&line, 1.0f), 0xFFFFFFFFu);
}

// The parametric line's model: canonical ends, validity and loops, covered shares, lengths
// and fractions along straight and curved outlines, the tests along the outline and the edits.
#include "ParametricLineTestSupport.h"

#include "scene/LinkedPrimitive.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

// A line on a 400 mm square outline (four lines of 100 mm).
struct SquareLine {
    explicit SquareLine(bool closed = true) : pattern(MakePattern(SquareCorners(), closed)) {}

    ParametricLine& Make(unsigned startLine, float startRatio, unsigned endLine, float endRatio,
                         bool forward)
    {
        line.Create(pattern.get(), LineAt(*pattern, startLine), LineAt(*pattern, endLine),
                    startRatio, endRatio, forward);
        return line;
    }

    std::unique_ptr<Pattern> pattern;
    ParametricLine line;
};

} // namespace

TEST(ParametricLineTest, NewLineIsEmptyAndNamedAfterItsIdentity)
{
    ParametricLine line;
    EXPECT_EQ(line.GetShape2D(), nullptr);
    EXPECT_TRUE(line.GetLoopFlag());
    EXPECT_EQ(line.GetSelectionState(), 0);
    EXPECT_EQ(line.GetName(), QStringLiteral("ParamLine_") + line.GetID());
    EXPECT_FALSE(line.IsValid(false));
    EXPECT_EQ(line.GetLength(false), 0.0f);
}

TEST(ParametricLineTest, EndsAreMadeCanonical)
{
    struct Case {
        const char* what;
        bool closed;
        unsigned startLine;
        float startRatio;
        unsigned endLine;
        float endRatio;
        bool forward;
        unsigned wantStartLine;
        float wantStartRatio;
        unsigned wantEndLine;
        float wantEndRatio;
    };
    const Case cases[] = {
        {"forward start near 1 moves to the next line", true, 0, 0.9995f, 2, 0.5f, true, 1, 0.0f, 2,
         0.5f},
        {"forward start at 1 on the last open line stays", false, 2, 0.9995f, 2, 0.2f, true, 2,
         1.0f, 2, 0.2f},
        {"forward start at 1 on the last closed line wraps", true, 3, 1.0f, 1, 0.5f, true, 0, 0.0f,
         1, 0.5f},
        {"backward end at 1 moves to the following line", true, 2, 0.5f, 0, 1.0f, false, 2, 0.5f, 1,
         0.0f},
        {"backward start at 0 moves to the previous line", true, 2, 0.0f, 0, 0.5f, false, 1, 1.0f,
         0, 0.5f},
        {"forward end at 0 moves to the previous line", true, 0, 0.5f, 2, 0.0004f, true, 0, 0.5f, 1,
         1.0f},
        {"forward end at 0 of the first open line stays", false, 0, 0.5f, 0, 0.0f, true, 0, 0.5f, 0,
         0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquareLine square(c.closed);
        ParametricLine& line =
            square.Make(c.startLine, c.startRatio, c.endLine, c.endRatio, c.forward);
        EXPECT_EQ(line.GetStartLine(), LineAt(*square.pattern, c.wantStartLine));
        EXPECT_FLOAT_EQ(line.GetStartRatio(), c.wantStartRatio);
        EXPECT_EQ(line.GetEndLine(), LineAt(*square.pattern, c.wantEndLine));
        EXPECT_FLOAT_EQ(line.GetEndRatio(), c.wantEndRatio);
    }
}

TEST(ParametricLineTest, SharesAndLengthsAlongTheOutline)
{
    struct Case {
        unsigned startLine;
        float startRatio;
        unsigned endLine;
        float endRatio;
        bool forward;
        float share;
        float length;
    };
    const Case cases[] = {
        {0, 0.5f, 0, 0.75f, true, 0.0625f, 25.0f},  // within one line
        {0, 0.5f, 2, 0.5f, true, 0.5f, 200.0f},     // across a whole line
        {2, 0.5f, 0, 0.5f, false, 0.5f, 200.0f},    // the same backward
        {3, 0.6f, 0, 0.4f, true, 0.2f, 80.0f},      // across the outline's seam
        {0, 0.4f, 3, 0.6f, false, 0.2f, 80.0f},     // the seam backward
        {1, 0.5f, 1, 0.25f, true, 0.9375f, 375.0f}, // end behind start: round the outline
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startLine << ":" << c.startRatio << " -> " << c.endLine
                                        << ":" << c.endRatio);
        SquareLine square;
        ParametricLine& line =
            square.Make(c.startLine, c.startRatio, c.endLine, c.endRatio, c.forward);
        EXPECT_TRUE(line.IsValid(false));
        EXPECT_NEAR(line.GetDiffLengthParam(false), c.share, 1e-5f);
        EXPECT_NEAR(line.GetLength(false), c.length, 1e-3f);
        EXPECT_NEAR(line.GetCurrentLength(), c.length, 1e-3f);
        EXPECT_NEAR(line.GetLengthOnRestPosition(), c.length, 1e-3f);
    }
}

TEST(ParametricLineTest, LoopsOnClosedOutlinesOnly)
{
    SquareLine closed;
    ParametricLine& loop = closed.Make(1, 0.5f, 1, 0.5f, true);
    EXPECT_TRUE(loop.IsValid(false));
    EXPECT_TRUE(loop.IsLoop(false));
    EXPECT_FLOAT_EQ(loop.GetDiffLengthParam(false), 1.0f);
    EXPECT_NEAR(loop.GetLength(false), 400.0f, 1e-3f);
    for (float lp : {0.0f, 0.3f, 0.375f, 0.9f, 1.0f})
        EXPECT_TRUE(loop.IsOnside(lp, false, false)) << lp;

    loop.SetLoopFlag(false);
    EXPECT_FALSE(loop.IsValid(false));
    EXPECT_FALSE(loop.IsLoop(false));
    EXPECT_EQ(loop.GetLength(false), 0.0f);

    // From the outline's start round to its end: the same point.
    ParametricLine& whole = closed.Make(0, 0.0f, 3, 1.0f, true);
    EXPECT_TRUE(whole.IsLoop(false));
    whole.SetLoopFlag(false);
    EXPECT_FALSE(whole.IsValid(false));

    for (bool flag : {true, false}) {
        SquareLine open(false);
        ParametricLine& same = open.Make(1, 0.5f, 1, 0.5f, true);
        same.SetLoopFlag(flag);
        EXPECT_FALSE(same.IsValid(false)) << flag;
        EXPECT_FALSE(same.IsLoop(false)) << flag;
    }
}

TEST(ParametricLineTest, StretchOverTheSeamContainsBothSides)
{
    SquareLine square;
    // Length parameter 0.9 (line 3 at 0.6) to 0.1 (line 0 at 0.4).
    ParametricLine& line = square.Make(3, 0.6f, 0, 0.4f, true);
    EXPECT_NEAR(line.GetDiffLengthParam(false), 0.2f, 1e-5f);
    EXPECT_TRUE(line.IsOnside(0.95f, false, false));
    EXPECT_TRUE(line.IsOnside(0.05f, false, false));
    EXPECT_FALSE(line.IsOnside(0.5f, true, false));
    EXPECT_TRUE(line.IsOnside(0.0f, true, false));
    EXPECT_TRUE(line.IsOnside(1.0f, true, false));

    // A stretch that starts at the outline's start accepts 1.0 as its start point.
    ParametricLine& fromStart = square.Make(0, 0.0f, 1, 0.2f, true);
    EXPECT_TRUE(fromStart.IsOnside(1.0f, true, false));
    EXPECT_FALSE(fromStart.IsOnside(1.0f, false, false));
    SquareLine open(false);
    ParametricLine& openStart = open.Make(0, 0.0f, 1, 0.2f, true);
    EXPECT_FALSE(openStart.IsOnside(1.0f, true, false));
}

TEST(ParametricLineTest, FractionsMapToLengthParametersAndBack)
{
    SquareLine square;
    ParametricLine& line = square.Make(3, 0.6f, 0, 0.4f, true);
    const float s = line.GetLengthParamStart(false);
    const float e = line.GetLengthParamEnd(false);
    EXPECT_EQ(line.GetLengthParam(0.0005f, false), s);
    EXPECT_EQ(line.GetLengthParam(0.9995f, false), e);
    // The middle is the outline's seam: 0 and 1 are the same point.
    EXPECT_NEAR(std::fmod(line.GetLengthParam(0.5f, false), 1.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(line.GetLengthParam(0.75f, false), 0.05f, 1e-5f);
    EXPECT_NEAR(line.GetAlpha(0.05f), 0.75f, 1e-4f);
    EXPECT_NEAR(line.GetAlpha(0.95f), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(line.GetAlpha(0.5f), 1.0f); // clamped

    Line* found = nullptr;
    float ratio = -1.0f;
    line.GetLineAndRatioFromSubAlpha(0.75f, found, ratio);
    EXPECT_EQ(found, LineAt(*square.pattern, 0));
    EXPECT_NEAR(ratio, 0.2f, 1e-4f);
    const vec2 middle = line.GetLocalPosition(0.25f);
    EXPECT_NEAR(middle.x, 0.0f, 1e-3f);
    EXPECT_NEAR(middle.y, 20.0f, 1e-3f);

    ParametricLine& backward = square.Make(0, 0.4f, 3, 0.6f, false);
    EXPECT_NEAR(backward.GetLengthParam(0.25f, false), 0.05f, 1e-5f);
    EXPECT_NEAR(backward.GetAlpha(0.95f), 0.75f, 1e-4f);
}

TEST(ParametricLineTest, RatiosAlongACurvedLineFollowItsArcLength)
{
    // An arc from (0, 0) through (50, 50) to (100, 0) closed by a straight line.
    auto pattern = MakePattern({{0, 0}, {50, 50}, {100, 0}}, true, {0, 4, 0});
    ASSERT_EQ(pattern->GetLineList().size(), 2u);
    Line* arc = LineAt(*pattern, 0);
    const float arcLength = arc->Get2DLength(pattern->GetLtoW());
    EXPECT_NEAR(arcLength, 50.0f * 3.14159265f, 0.5f);

    ParametricLine line;
    line.Create(pattern.get(), arc, arc, 0.25f, 0.75f, true);
    EXPECT_NEAR(line.GetLength(false), arcLength / 2.0f, 0.05f);
    // The middle of the stretch is the top of the arc.
    const vec2 top = line.GetLocalPosition(0.5f);
    EXPECT_NEAR(top.x, 50.0f, 0.2f);
    EXPECT_NEAR(top.y, 50.0f, 0.2f);
    // 1/4 of the arc from its start lies at 45 degrees on the circle.
    const vec2 start = line.GetStartPosition();
    EXPECT_NEAR((start - vec2(50, 0)).norm(), 50.0f, 0.2f);
    EXPECT_NEAR(start.x, 50.0f - 50.0f * std::cos(3.14159265f / 4.0f), 0.3f);

    Line* found = nullptr;
    float ratio = 0.0f;
    line.GetLineAlphaFromStartPoint(arcLength / 4.0f, found, ratio);
    EXPECT_EQ(found, arc);
    EXPECT_NEAR(ratio, 0.5f, 1e-3f);
    line.GetLineAlphaFromEndPoint(arcLength / 4.0f, found, ratio);
    EXPECT_NEAR(ratio, 0.5f, 1e-3f);
    line.GetLineAlphaFromStartPoint(arcLength / 4.0f, found, ratio, false);
    EXPECT_NEAR(ratio, 0.0f, 1e-3f);
}

TEST(ParametricLineTest, NormalsPointAcrossTheOutline)
{
    SquareLine square;
    ParametricLine& line = square.Make(0, 0.2f, 1, 0.5f, true);
    const vec2 onBottom = line.GetNormalFromParametricLineAlpha(0.3f);
    EXPECT_NEAR(std::fabs(onBottom.y), 1.0f, 1e-4f);
    EXPECT_NEAR(onBottom.x, 0.0f, 1e-4f);
    const vec2 onRight = line.GetNormalFromParametricLineAlpha(1.0f);
    EXPECT_NEAR(std::fabs(onRight.x), 1.0f, 1e-4f);
    ParametricLine empty;
    EXPECT_EQ(empty.GetNormalFromParametricLineAlpha(0.5f), vec2(0.0f, 0.0f));
}

TEST(ParametricLineTest, TranslateWrapsOnClosedAndStopsOnOpenOutlines)
{
    SquareLine closed;
    // Start at 0.8 (line 3 at 0.2).
    ParametricLine& line = closed.Make(3, 0.2f, 2, 0.5f, true);
    line.Translate(true, false, 0.3f, false);
    EXPECT_NEAR(line.GetLengthParamStart(false), 0.1f, 1e-5f);
    EXPECT_EQ(line.GetStartLine(), LineAt(*closed.pattern, 0));

    SquareLine open(false);
    // Three lines: 0.8 lies on the last line at 0.4.
    ParametricLine& openLine = open.Make(0, 0.2f, 2, 0.4f, true);
    openLine.Translate(false, true, 0.3f, false);
    EXPECT_FLOAT_EQ(openLine.GetLengthParamEnd(false), 1.0f);
    EXPECT_EQ(openLine.GetEndLine(), LineAt(*open.pattern, 2));
}

TEST(ParametricLineTest, ReverseKeepsTheCoveredPoints)
{
    SquareLine square;
    ParametricLine& line = square.Make(3, 0.6f, 0, 0.4f, true);
    const float length = line.GetLength(false);
    line.Reverse(false);
    EXPECT_FALSE(line.GetDirection());
    EXPECT_EQ(line.GetStartLine(), LineAt(*square.pattern, 0));
    EXPECT_NEAR(line.GetLength(false), length, 1e-3f);
    EXPECT_TRUE(line.IsOnside(0.95f, false, false));
    EXPECT_FALSE(line.IsOnside(0.5f, false, false));
}

TEST(ParametricLineTest, OverlapsAndIntersectedLines)
{
    SquareLine square;
    ParametricLine& line = square.Make(0, 0.5f, 2, 0.5f, true);
    ParametricLine other;
    other.Create(square.pattern.get(), LineAt(*square.pattern, 2), LineAt(*square.pattern, 3),
                 0.25f, 0.5f, true);
    EXPECT_TRUE(line.IsOverlapped(&other, false));
    other.Create(square.pattern.get(), LineAt(*square.pattern, 2), LineAt(*square.pattern, 3), 0.5f,
                 0.5f, true);
    EXPECT_FALSE(line.IsOverlapped(&other, false)); // touching at one end only

    EXPECT_TRUE(line.IsOverlapped(square.pattern.get(), LineAt(*square.pattern, 1)));
    EXPECT_TRUE(line.IsOverlapped(square.pattern.get(), LineAt(*square.pattern, 0)));
    EXPECT_FALSE(line.IsOverlapped(square.pattern.get(), LineAt(*square.pattern, 3)));

    EXPECT_TRUE(line.IsIntersectedWithLine(LineAt(*square.pattern, 1)));
    EXPECT_FALSE(line.IsIntersectedWithLine(LineAt(*square.pattern, 3)));
    ParametricLine& backward = square.Make(0, 0.5f, 2, 0.5f, false);
    EXPECT_TRUE(backward.IsIntersectedWithLine(LineAt(*square.pattern, 3)));
    EXPECT_FALSE(backward.IsIntersectedWithLine(LineAt(*square.pattern, 1)));
    Line stranger;
    EXPECT_FALSE(backward.IsIntersectedWithLine(&stranger));
}

TEST(ParametricLineTest, PointTestsUseWorldEnds)
{
    SquareLine square;
    ParametricLine& line = square.Make(0, 0.5f, 1, 0.5f, true);
    EXPECT_EQ(line.IsInside(vec2(50, 0.5f), 0.6f, 1.0f, false), 1);
    EXPECT_EQ(line.IsInside(vec2(100, 50.5f), 0.6f, 1.0f, false), 2);
    EXPECT_EQ(line.IsInside(vec2(30, 30), 0.2f, 1.0f, false), 3);
    EXPECT_EQ(line.IsInside(vec2(30, 30), 0.6f, 1.0f, false), 0);
    EXPECT_TRUE(line.IsIncluded(vec2(40, -1), vec2(101, 60)));
    EXPECT_FALSE(line.IsIncluded(vec2(60, -1), vec2(101, 60)));
    EXPECT_TRUE(line.IsInside(0.15f, 0.3f, false));
    EXPECT_FALSE(line.IsInside(0.15f, 0.5f, false));
}

TEST(ParametricLineTest, SymmetricChangesReachTheTwin)
{
    SquareLine left;
    SquareLine right;
    ParametricLine& line = left.Make(0, 0.2f, 1, 0.4f, true);
    ParametricLine twin;
    EXPECT_FALSE(twin.SymmetricSet(line)); // the shape has no twin yet
    EXPECT_EQ(twin.GetShape2D(), nullptr);

    left.pattern->LinkSymmetry(right.pattern.get());
    for (unsigned i = 0; i < 4; ++i)
        LineAt(*left.pattern, i)->SetSymmetry(LineAt(*right.pattern, i));
    ASSERT_TRUE(twin.SymmetricSet(line));
    EXPECT_EQ(twin.GetShape2D(), right.pattern.get());
    EXPECT_EQ(twin.GetEndLine(), LineAt(*right.pattern, 1));
    EXPECT_FLOAT_EQ(twin.GetEndRatio(), 0.4f);

    line.LinkSymmetry(&twin);
    line.SetDirection(false, true);
    EXPECT_FALSE(line.GetDirection());
    EXPECT_FALSE(twin.GetDirection());
    line.SetDirection(true, false);
    EXPECT_FALSE(twin.GetDirection());

    line.Set(left.pattern.get(), LineAt(*left.pattern, 2), LineAt(*left.pattern, 3), 0.1f, 0.9f,
             true, true);
    EXPECT_EQ(twin.GetStartLine(), LineAt(*right.pattern, 2));
    EXPECT_FLOAT_EQ(twin.GetEndRatio(), 0.9f);

    line.LinkSymmetry(nullptr);
    twin.LinkSymmetry(nullptr);
    for (unsigned i = 0; i < 4; ++i)
        LineAt(*left.pattern, i)->SetSymmetry(nullptr);
    left.pattern->LinkSymmetry(nullptr);
    right.pattern->LinkSymmetry(nullptr);
}

TEST(ParametricLineTest, EndPointMovesReopenAHalfMadeStretch)
{
    SquareLine square;
    ParametricLine& line = square.Make(1, 0.5f, 1, 0.5f, true);
    line.SetLoopFlag(false);
    line.SetEndPointPosition(false, LineAt(*square.pattern, 1), 0.5f);
    EXPECT_FALSE(line.GetLoopFlag()); // the same place
    line.SetEndPointPosition(false, LineAt(*square.pattern, 2), 0.0f);
    EXPECT_TRUE(line.GetLoopFlag());
    // Made canonical: the end at the start of line 2 is the end of line 1.
    EXPECT_EQ(line.GetEndLine(), LineAt(*square.pattern, 1));
    EXPECT_FLOAT_EQ(line.GetEndRatio(), 1.0f);
}

TEST(ParametricLineTest, MeshEndParametersOnClosedOutlinesAvoidTheWrongEnd)
{
    SquareLine square;
    ParametricLine& forward = square.Make(0, 0.5f, 1, 0.5f, true);
    forward.SetStartLengthParamForMesh(1.0f);
    forward.SetEndLengthParamForMesh(0.0f);
    EXPECT_EQ(forward.GetLengthParamStart(true), 0.0f);
    EXPECT_EQ(forward.GetLengthParamEnd(true), 1.0f);
    ParametricLine& backward = square.Make(0, 0.5f, 1, 0.5f, false);
    backward.SetStartLengthParamForMesh(0.0f);
    backward.SetEndLengthParamForMesh(1.0f);
    EXPECT_EQ(backward.GetLengthParamStart(true), 1.0f);
    EXPECT_EQ(backward.GetLengthParamEnd(true), 0.0f);
    SquareLine open(false);
    ParametricLine& onOpen = open.Make(0, 0.5f, 1, 0.5f, true);
    onOpen.SetStartLengthParamForMesh(1.0f);
    EXPECT_EQ(onOpen.GetLengthParamStart(true), 1.0f);
}

TEST(ParametricLineTest, SelectionStateAndPicking)
{
    SquareLine square;
    ParametricLine& line = square.Make(0, 0.5f, 1, 0.5f, true);
    line.ForceSelect();
    EXPECT_EQ(line.GetSelectionState(), 3);
    line.Unselect();
    EXPECT_FALSE(line.IsSelected());
    line.SetSelectionState(1);
    EXPECT_TRUE(line.IsSelected()); // an end counts

    ParametricLine other;
    std::vector<ParametricLine*> picked{&line, &other};
    ParametricLine::SelectAfterPicking(picked, false, false);
    EXPECT_EQ(line.GetSelectionState(), 3);
    EXPECT_EQ(other.GetSelectionState(), 3);
    ParametricLine::SelectAfterPicking({&line}, true, false);
    EXPECT_FALSE(line.IsSelected());
    ParametricLine::SelectAfterPicking({&line}, true, false);
    EXPECT_TRUE(line.IsSelected());
}

TEST(ParametricLineTest, CounterpartInAnotherPatternList)
{
    auto a = MakePattern(SquareCorners(), true);
    auto b = MakePattern(SquareCorners(), true);
    auto copyA = MakePattern(SquareCorners(), true);
    auto copyB = MakePattern(SquareCorners(), true);
    PatternList from(false), to(false);
    from.push_back(a.get());
    from.push_back(b.get());
    to.push_back(copyA.get());
    to.push_back(copyB.get());
    ParametricLine source;
    source.Create(b.get(), LineAt(*b, 1), LineAt(*b, 3), 0.3f, 0.6f, false);
    ParametricLine copy;
    ASSERT_TRUE(copy.Create(from, &source, to));
    EXPECT_EQ(copy.GetShape2D(), copyB.get());
    EXPECT_EQ(copy.GetStartLine(), LineAt(*copyB, 1));
    EXPECT_EQ(copy.GetEndLine(), LineAt(*copyB, 3));
    EXPECT_FLOAT_EQ(copy.GetStartRatio(), 0.3f);
    EXPECT_FALSE(copy.GetDirection());
    PatternList shorter(false);
    shorter.push_back(copyA.get());
    EXPECT_FALSE(copy.Create(from, &source, shorter));
}

TEST(ParametricLineTest, RebuildingAfterACut)
{
    SquareLine old;
    ParametricLine& source = old.Make(0, 0.0f, 1, 1.0f, true); // 200 mm
    auto piece = MakePattern(SquareCorners(), true);
    ParametricLine rebuilt;
    // Less than 1 mm of the old line: no room for the probes.
    EXPECT_FALSE(rebuilt.CreateAfterCutting(piece.get(), &source, 0.5f, 0.5049f, true, false));
    ASSERT_TRUE(rebuilt.CreateAfterCutting(piece.get(), &source, 0.25f, 0.75f, true, false));
    EXPECT_EQ(rebuilt.GetStartLine(), LineAt(*piece, 0));
    EXPECT_NEAR(rebuilt.GetStartRatio(), 0.5f, 1e-3f);
    EXPECT_EQ(rebuilt.GetEndLine(), LineAt(*piece, 1));
    EXPECT_NEAR(rebuilt.GetEndRatio(), 0.5f, 1e-3f);
    EXPECT_NEAR(rebuilt.GetLength(false), 100.0f, 0.1f);
    EXPECT_TRUE(source.GetDirectionAfterCutting(true, false, true));
    EXPECT_FALSE(source.GetDirectionAfterCutting(false, false, true));
    EXPECT_TRUE(source.GetDirectionAfterCutting(false, true, true));
}

TEST(ParametricLineTest, SimulationMeshQueriesWithoutMeshPoints)
{
    SquareLine square;
    ParametricLine& line = square.Make(0, 0.5f, 1, 0.5f, true);
    std::vector<vec3> positions;
    line.Get3DPositionWithGivenNumber(positions, 0);
    EXPECT_TRUE(positions.empty());
    vec3 start(7, 7, 7), end(8, 8, 8);
    line.GetBothEndPts(start, end, true);
    EXPECT_EQ(start, vec3(7, 7, 7));
    EXPECT_EQ(end, vec3(8, 8, 8));
}

TEST(ParametricLineTest, MeshSegmentsAndSubRatiosOfARatio)
{
    Line line;
    line.GetMeshPointIndexList() = {0, 1, 2, 3};
    line.GetMeshPointAlphaList() = {0.0f, 0.25f, 0.5f, 1.0f};
    line.GetMeshPointMeshAlphaList() = {0.0f, 0.3f, 0.6f, 1.0f};
    struct Case {
        float ratio;
        bool use2D;
        unsigned segment;
        float sub;
    };
    const Case cases[] = {
        {0.1f, false, 0, 0.4f}, {0.25f, false, 1, 0.0f}, {0.75f, false, 2, 0.5f},
        {1.0f, false, 2, 1.0f}, {0.45f, true, 1, 0.5f},  {0.0f, true, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << (c.use2D ? " 2D" : " 3D"));
        const unsigned segment = ParametricLine::GetMeshPointIndexToAlpha(c.ratio, &line, c.use2D);
        EXPECT_EQ(segment, c.segment);
        EXPECT_NEAR(ParametricLine::GetAlphaToMeshPointIndex(segment, &line, c.ratio, c.use2D),
                    c.sub, 1e-5f);
    }
    Line empty;
    EXPECT_EQ(ParametricLine::GetMeshPointIndexToAlpha(0.5f, &empty, true), 0u);
    EXPECT_EQ(ParametricLine::GetAlphaToMeshPointIndex(0, &empty, 0.5f, true), 0.0f);
}

TEST(ParametricLineTest, RestLengthFollowsMeshEdgesThatLeaveTheLine)
{
    auto pattern = MakePattern(SquareCorners(), true);
    // The rest positions of the inner shape's boundary vertices: vertex 1 lies off the
    // bottom line, so both halves of that line are sqrt(34) long at rest.
    std::vector<vec2> rest{{0, 0}, {5, 3}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<vec3> draped(rest.size());
    std::vector<unsigned int> triangles{0, 1, 2, 0, 2, 3, 0, 3, 4};
    pattern->MakeMesh(draped, rest, triangles);
    Shape2D inner(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, nullptr, true, false,
                  false);
    inner.SetParentPattern(pattern.get());
    inner.UpdateLengthParam(false);
    const std::vector<std::vector<unsigned>> points{{0, 1, 2}, {2, 3}, {3, 4}, {4, 0}};
    const std::vector<std::vector<float>> alphas{{0, 0.5f, 1}, {0, 1}, {0, 1}, {0, 1}};
    const std::vector<std::vector<bool>> onLine{{false, false}, {true}, {true}, {true}};
    for (unsigned i = 0; i < 4; ++i) {
        Line* line = LineAt(inner, i);
        line->GetMeshPointIndexList() = points[i];
        line->GetMeshPointAlphaList() = alphas[i];
        line->GetMeshPointMeshAlphaList() = alphas[i];
        line->GetMeshEdgeFlagList() = onLine[i];
    }
    const float half = std::sqrt(34.0f);
    struct Case {
        const char* what;
        unsigned startLine;
        float startRatio;
        unsigned endLine;
        float endRatio;
        bool forward;
        float length;
    };
    const Case cases[] = {
        {"inside one mesh edge", 0, 0.1f, 0, 0.4f, true, 0.6f * half},
        {"over a mesh point and on to the next line", 0, 0.25f, 1, 0.5f, true,
         0.5f * half + half + 5.0f},
        {"backward over the same", 1, 0.5f, 0, 0.25f, false, 0.5f * half + half + 5.0f},
        // Back on its first line before the end edge: the drawn length stands.
        {"round the outline", 0, 0.75f, 0, 0.25f, true, 35.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParametricLine line;
        line.Create(&inner, LineAt(inner, c.startLine), LineAt(inner, c.endLine), c.startRatio,
                    c.endRatio, c.forward);
        EXPECT_NEAR(line.GetLengthOnRestPosition(), c.length, 1e-3f);
    }
    // With every mesh edge on its line the drawn length stands.
    LineAt(inner, 0)->GetMeshEdgeFlagList() = {true, true};
    ParametricLine drawn;
    drawn.Create(&inner, LineAt(inner, 0), LineAt(inner, 1), 0.25f, 0.5f, true);
    EXPECT_NEAR(drawn.GetLengthOnRestPosition(), 12.5f, 1e-3f);
}

TEST(ParametricLineTest, EndLengthParametersOfALineAndThickCopies)
{
    SquareLine square;
    ParametricLine& line = square.Make(0, 0.5f, 2, 0.5f, true);
    std::vector<float> from, to;
    line.GetTempLengthParam(LineAt(*square.pattern, 0), from, to);
    line.GetTempLengthParam(LineAt(*square.pattern, 2), from, to);
    ParametricLine& single = square.Make(1, 0.2f, 1, 0.6f, true);
    single.GetTempLengthParam(LineAt(*square.pattern, 1), from, to);
    ASSERT_EQ(from.size(), 3u);
    EXPECT_FLOAT_EQ(from[0], 0.125f);
    EXPECT_EQ(to[0], -1.0f);
    EXPECT_EQ(from[1], -1.0f);
    EXPECT_FLOAT_EQ(to[1], 0.625f);
    EXPECT_FLOAT_EQ(from[2], 0.3f);
    EXPECT_FLOAT_EQ(to[2], 0.4f);

    std::unique_ptr<ThickParametricLine> thick(single.ConvertToThickParamLine());
    EXPECT_EQ(thick->GetShape2D(), square.pattern.get());
    EXPECT_EQ(thick->GetStartLine(), LineAt(*square.pattern, 1));
    EXPECT_FLOAT_EQ(thick->GetEndRatio(), 0.6f);
    EXPECT_EQ(thick->GetThickLineType(), ThickParametricLine::THICK_LINE_NONE);
    thick->SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
    EXPECT_EQ(thick->GetName(), QStringLiteral("Hem_") + thick->GetID());
    EXPECT_EQ(thick->GetElementType(), ElementType::HemLine);
}

TEST(ParametricLineTest, AClosedOutlineOfOneLineIsItsOwnNeighbour)
{
    auto pattern = MakePattern({{0, 0}, {100, 0}, {50, 80}}, true, {0, 2, 2});
    ASSERT_EQ(pattern->GetLineList().size(), 1u);
    ASSERT_TRUE(pattern->GetLineList().IsClosed());
    Line* only = LineAt(*pattern, 0);
    ParametricLine line;
    line.Create(pattern.get(), only, only, 1.0f, 0.5f, true);
    EXPECT_EQ(line.GetStartLine(), only);
    EXPECT_EQ(line.GetStartRatio(), 0.0f);
    line.Create(pattern.get(), only, only, 0.5f, 0.0f, true);
    EXPECT_EQ(line.GetEndLine(), only);
    EXPECT_EQ(line.GetEndRatio(), 1.0f);
    EXPECT_NEAR(line.GetDiffLengthParam(false), 0.5f, 1e-5f);
}

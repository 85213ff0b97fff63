// Curve evaluation: draw points of each kind, lengths and the arc-length alpha, checked
// against analytic references (straight lines, circular arcs) and dense sampling (quadratic,
// Bezier, spline).
#include "LineTestSupport.h"

#include "mathsim/GeometryCurves.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace Tessaline;
using LineTestSupport::LineBuilder;
using LineTestSupport::PolylineLength;

namespace {

// A dense sampling of a parametric curve, with its running arc length.
struct DenseCurve {
    std::vector<vec2> points;
    std::vector<double> arc;

    DenseCurve(const std::function<vec2(double)>& f, int samples = 20000)
    {
        for (int i = 0; i <= samples; ++i) {
            points.push_back(f(double(i) / samples));
            arc.push_back(i == 0 ? 0.0 : arc.back() + (points[i] - points[i - 1]).norm());
        }
    }
    double Length() const { return arc.back(); }
    // The point at the given share of the length.
    vec2 AtShare(double share) const
    {
        const double target = share * Length();
        size_t i = 1;
        while (i + 1 < arc.size() && arc[i] < target)
            ++i;
        const double t = (target - arc[i - 1]) / std::max(1e-12, arc[i] - arc[i - 1]);
        return points[i - 1] + float(t) * (points[i] - points[i - 1]);
    }
};

vec2 Bernstein3(const vec2* c, double t)
{
    const double s = 1 - t;
    return float(s * s * s) * c[0] + float(3 * t * s * s) * c[1] + float(3 * t * t * s) * c[2] +
           float(t * t * t) * c[3];
}

// The spline through the points, densely, from the math layer's coefficients.
DenseCurve DenseSpline(const std::vector<vec2>& p)
{
    std::vector<vec2> x, y, z;
    ComputeCubicSplineCoefficient(p, x, y, z);
    const size_t segments = p.size() - 1;
    return DenseCurve(
        [&](double u) {
            const size_t k = std::min(segments - 1, size_t(u * segments));
            const float a = float(u * segments - double(k));
            return p[k] + x[k] * (a * a * (3 - 2 * a)) + y[k] * (a * (a - 1) * (a - 1)) +
                   z[k] * (a * a * (a - 1));
        },
        40000);
}

// The polyline length from the start to alpha, from the split query.
float LengthUpTo(Line* line, float alpha)
{
    std::vector<vec2> pieces;
    line->GetDrawCurvePoint(0.0f, alpha, pieces);
    float length = 0.0f;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        length += (pieces[i + 1] - pieces[i]).norm();
    return length;
}

void ExpectNear(const vec2& a, const vec2& b, float tolerance)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

// Checks a line against a dense reference: length, positions at shares of the length, and
// splits consistent with the length.
void ExpectMatchesReference(Line* line, const DenseCurve& reference, float positionTolerance)
{
    const float length = line->Get2DLength(mat3());
    EXPECT_NEAR(length, reference.Length(), 1e-3 * reference.Length());
    for (float alpha : {0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        SCOPED_TRACE(alpha);
        ExpectNear(line->GetPositionFromAlpha(alpha), reference.AtShare(alpha), positionTolerance);
        EXPECT_NEAR(LengthUpTo(line, alpha), alpha * length, 1e-3f * length);
    }
}

} // namespace

TEST(LineCurveTest, StraightLineIsEvaluatedFromItsEndPoints)
{
    LineBuilder b;
    Line* line = b.Straight({10, 10}, {40, 50});
    EXPECT_FLOAT_EQ(line->Get2DLength(mat3()), 50.0f);
    ExpectNear(line->GetPositionFromAlpha(0.3f), vec2(19, 22), 1e-5f);
    // Alphas are not clamped: 1.2 lies 20 percent of the length beyond the end.
    ExpectNear(line->GetPositionFromAlpha(1.2f), vec2(46, 58), 1e-4f);
    ExpectNear(line->GetTangentFromAlpha(0.5f, true), vec2(0.6f, 0.8f), 1e-6f);
    ExpectNear(line->GetTangentFromAlpha(0.5f, false), vec2(-0.6f, -0.8f), 1e-6f);
    ExpectNear(line->GetNormalFromAlpha(0.5f), vec2(-0.8f, 0.6f), 1e-6f);
    mat3 scale;
    scale(0, 0) = 2.0f;
    scale(1, 1) = 2.0f;
    EXPECT_FLOAT_EQ(line->Get2DLength(scale), 100.0f);
}

TEST(LineCurveTest, QuadraticDrawPointCountsFollowCurvature)
{
    LineBuilder b;
    struct Case {
        vec2 end;
        vec2 control;
        size_t count;
    } cases[] = {
        {{0.5f, 0}, {0.2f, 3}, 2},  // ends within 1 mm
        {{1000, 0}, {500, 0}, 20},  // flat: length / 50
        {{2000, 0}, {1000, 0}, 30}, // flat, capped at 30
        {{60, 0}, {30, 0}, 2},      // flat, at least 2
    };
    for (const Case& c : cases) {
        Line* line = b.Curve({0, 0}, {c.control}, c.end, LINE_TYPE_QUADRATIC);
        EXPECT_EQ(line->GetDrawCurvePoints().size(), c.count) << c.end.x;
    }
}

TEST(LineCurveTest, BentPieceGetsTheSmallestCountWithinTheChordError)
{
    // Quarter circles through their four samples. m chords of a sector lose the area
    // e(m) = A - m r^2 sin(T/m) / 2: the count is the smallest m with e(m) <= 0.1, 30 when
    // no m up to 30 is enough.
    const auto quarter = [](float r) {
        return Line::ComputeDrawPointCount(
            {r, 0}, {r * std::cos(0.5235988f), r * std::sin(0.5235988f)},
            {r * std::cos(1.0471976f), r * std::sin(1.0471976f)}, {0, r});
    };
    const auto error = [](double r, double m) {
        const double k = 1.0 / r;
        const double turn = 3 * 2 * r * std::sin(M_PI / 12) * k;
        return 0.5 * turn * r * r - 0.5 * m * r * r * std::sin(turn / m);
    };
    const unsigned count = quarter(10.0f);
    EXPECT_LE(error(10, count), 0.1);
    EXPECT_GT(error(10, count - 1), 0.1);
    EXPECT_EQ(quarter(100.0f), 30u);
    EXPECT_GT(error(100, 30), 0.1);
}

TEST(LineCurveTest, QuadraticMatchesDenseSampling)
{
    LineBuilder b;
    const vec2 p0(0, 0), p1(150, 200), p2(300, 0);
    Line* line = b.Curve(p0, {p1}, p2, LINE_TYPE_QUADRATIC);
    const DenseCurve reference([&](double t) {
        const double s = 1 - t;
        return float(s * s) * p0 + float(2 * t * s) * p1 + float(t * t) * p2;
    });
    ExpectMatchesReference(line, reference, 0.3f);
}

TEST(LineCurveTest, HalfCircleArcIsSampledEveryTwoMillimetres)
{
    LineBuilder b;
    Line* arc = b.Curve({100, 0}, {{0, 100}}, {-100, 0}, LINE_TYPE_ARC);
    ASSERT_EQ(arc->GetDrawCurvePoints().size(), 158u);
    EXPECT_NEAR(arc->Get2DLength(mat3()), M_PI * 100, 0.01);
    for (float alpha : {0.1f, 0.25f, 0.5f, 0.8f}) {
        const double angle = alpha * M_PI;
        ExpectNear(arc->GetPositionFromAlpha(alpha),
                   vec2(float(100 * std::cos(angle)), float(100 * std::sin(angle))), 0.01f);
        EXPECT_NEAR(LengthUpTo(arc, alpha), alpha * M_PI * 100, 0.01);
    }
    for (const Point* p : arc->GetDrawCurvePoints())
        EXPECT_NEAR(p->GetPosition().norm(), 100.0f, 1e-3f);
}

TEST(LineCurveTest, ClockwiseArcTurnsTheOtherWay)
{
    LineBuilder b;
    // A quarter circle round the origin from (0, 50) clockwise to (50, 0).
    Line* arc = b.Curve({0, 50}, {{35.355339f, 35.355339f}}, {50, 0}, LINE_TYPE_ARC);
    EXPECT_NEAR(arc->Get2DLength(mat3()), M_PI * 25, 0.01);
    ExpectNear(arc->GetPositionFromAlpha(0.5f), vec2(35.355339f, 35.355339f), 0.01f);
    // The major arc: the control point lies on the far side of the chord.
    Line* major = b.Curve({0, 50}, {{-50, 0}}, {50, 0}, LINE_TYPE_ARC);
    EXPECT_NEAR(major->Get2DLength(mat3()), M_PI * 75, 0.02);
    ExpectNear(major->GetPositionFromAlpha(0.5f), vec2(-35.355339f, -35.355339f), 0.02f);
}

// Three collinear points have no circle: the arc keeps no draw points and is measured and
// evaluated along its chord, never as NaN.
TEST(LineCurveTest, CollinearArcIsReadAsItsChord)
{
    LineBuilder b;
    for (const vec2& control : {vec2(5, 0), vec2(20, 0), vec2(0, 0)}) {
        Line* arc = b.Curve({0, 0}, {control}, {10, 0}, LINE_TYPE_ARC);
        EXPECT_TRUE(arc->GetDrawCurvePoints().empty());
        EXPECT_FLOAT_EQ(arc->Get2DLength(mat3()), 10.0f);
        ExpectNear(arc->GetPositionFromAlpha(0.5f), vec2(5, 0), 1e-6f);
        vec2 closest;
        float alpha = -1.0f;
        EXPECT_FLOAT_EQ(arc->GetClosestPositionAndAlpha({3, 4}, closest, alpha), 4.0f);
        EXPECT_FLOAT_EQ(alpha, 0.3f);
    }
}

// A control point just off the extension of the chord makes the arc most of a circle of
// kilometres: it gets a bounded number of draw points and stays finite.
TEST(LineCurveTest, NearlyCollinearMajorArcIsBounded)
{
    LineBuilder b;
    Line* arc = b.Curve({0, 0}, {{20, 0.001f}}, {10, 0}, LINE_TYPE_ARC);
    ASSERT_FALSE(arc->GetDrawCurvePoints().empty());
    EXPECT_LE(arc->GetDrawCurvePoints().size(), 20001u);
    const float length = arc->Get2DLength(mat3());
    EXPECT_TRUE(std::isfinite(length));
    EXPECT_GT(length, 1000.0f);
    EXPECT_EQ(arc->GetDrawCurvePoints().back()->GetPosition(), vec2(10, 0));
}

TEST(LineCurveTest, CubicBezierMatchesDenseSampling)
{
    LineBuilder b;
    const vec2 c[4] = {{0, 0}, {50, 120}, {200, -80}, {250, 40}};
    Line* line = b.Curve(c[0], {c[1], c[2]}, c[3], LINE_TYPE_BEZIER);
    const DenseCurve reference([&](double t) { return Bernstein3(c, t); });
    ExpectMatchesReference(line, reference, 0.3f);
}

TEST(LineCurveTest, BezierChainIsSampledPerSegmentWithSharedJoints)
{
    LineBuilder b;
    const vec2 first[4] = {{0, 0}, {30, 60}, {70, 60}, {100, 0}};
    const vec2 second[4] = {{100, 0}, {130, -60}, {170, -60}, {200, 0}};
    Line* chain = b.Curve(first[0], {first[1], first[2], first[3], second[1], second[2]}, second[3],
                          LINE_TYPE_BEZIER);
    std::vector<vec2> a, c;
    Line::GetDrawCurvePosition({first, first + 4}, a, true);
    Line::GetDrawCurvePosition({second, second + 4}, c, true);
    ASSERT_EQ(chain->GetDrawCurvePoints().size(), a.size() + c.size() - 1);
    const DenseCurve refA([&](double t) { return Bernstein3(first, t); });
    const DenseCurve refC([&](double t) { return Bernstein3(second, t); });
    EXPECT_NEAR(chain->Get2DLength(mat3()), refA.Length() + refC.Length(),
                2e-3 * (refA.Length() + refC.Length()));
    // The joint anchor is a draw point, exactly.
    EXPECT_EQ(chain->GetDrawCurvePoints()[a.size() - 1]->GetPosition(), vec2(100, 0));
}

TEST(LineCurveTest, SplinePassesThroughItsControlPointsAndMatchesDenseSampling)
{
    LineBuilder b;
    const std::vector<vec2> points{{0, 0}, {60, 80}, {140, 40}, {200, 120}, {260, 0}};
    Line* spline =
        b.Curve(points.front(), {points[1], points[2], points[3]}, points.back(), LINE_TYPE_SPLINE);
    for (size_t k = 1; k + 1 < points.size(); ++k) {
        vec2 closest;
        float alpha = 0.0f;
        EXPECT_LT(spline->GetClosestPositionAndAlpha(points[k], closest, alpha), 1e-3f);
    }
    ExpectMatchesReference(spline, DenseSpline(points), 0.3f);
}

TEST(LineCurveTest, SplineControlPointOnTheEndPointIsCountedOnce)
{
    LineBuilder b;
    Line* spline = b.Curve({0, 0}, {{50, 40}, {100, 0}}, {100, 0}, LINE_TYPE_SPLINE);
    const DenseCurve reference = DenseSpline({{0, 0}, {50, 40}, {100, 0}});
    EXPECT_NEAR(spline->Get2DLength(mat3()), reference.Length(), 1e-3 * reference.Length());
    const PointList& draw = spline->GetDrawCurvePoints();
    EXPECT_NE(draw[draw.size() - 2]->GetPosition(), draw.back()->GetPosition());

    Line* single = b.Curve({0, 0}, {{100, 0}}, {100, 0}, LINE_TYPE_SPLINE);
    EXPECT_TRUE(single->GetDrawCurvePoints().empty());
}

TEST(LineCurveTest, AlphasRiseFromZeroToExactlyOne)
{
    LineBuilder b;
    Line* line = b.Curve({0, 0}, {{33, 71}}, {97, 13}, LINE_TYPE_QUADRATIC);
    const std::vector<float>& alphas = line->GetDrawCurvePointAlphaList();
    ASSERT_EQ(alphas.size(), line->GetDrawCurvePoints().size());
    EXPECT_EQ(alphas.front(), 0.0f);
    EXPECT_EQ(alphas.back(), 1.0f);
    for (size_t i = 1; i < alphas.size(); ++i)
        EXPECT_GT(alphas[i], alphas[i - 1]);
}

// A curve of zero length gives its draw points defined alphas (spread by order), and its
// positions and tangents stay finite.
TEST(LineCurveTest, ZeroLengthCurveHasDefinedAlphas)
{
    LineBuilder b;
    Point* p = b.MakePoint({5, 5});
    Line* line = b.Curve(p, {{5, 5}}, p, LINE_TYPE_QUADRATIC);
    ASSERT_EQ(line->GetDrawCurvePoints().size(), 2u);
    EXPECT_EQ(line->GetDrawCurvePointAlphaList(), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(line->Get2DLength(mat3()), 0.0f);
    const vec2 at = line->GetPositionFromAlpha(0.4f);
    EXPECT_EQ(at, vec2(5, 5));
    const vec2 normal = line->GetAccurateNormalFromAlpha(0.4f);
    EXPECT_FALSE(std::isnan(normal.x) || std::isnan(normal.y));
}

TEST(LineCurveTest, SplitInReverseStartsAtTheFirstAlpha)
{
    LineBuilder b;
    Line* arc = b.Curve({100, 0}, {{0, 100}}, {-100, 0}, LINE_TYPE_ARC);
    std::vector<vec2> pieces;
    arc->GetDrawCurvePoint(0.7f, 0.2f, pieces);
    ASSERT_GE(pieces.size(), 4u);
    ExpectNear(pieces.front(), arc->GetPositionFromAlpha(0.7f), 1e-5f);
    ExpectNear(pieces.back(), arc->GetPositionFromAlpha(0.2f), 1e-5f);
    float length = 0.0f;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        length += (pieces[i + 1] - pieces[i]).norm();
        if (i + 2 < pieces.size()) {
            EXPECT_EQ(pieces[i + 1], pieces[i + 2]);
        }
    }
    EXPECT_NEAR(length, 0.5f * arc->Get2DLength(mat3()), 0.01f);
}

TEST(LineCurveTest, LengthParametersMapAlphasOntoTheRange)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {10, 0});
    line->SetLengthParam(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(line->GetLengthParam(0.5f), 0.375f);
    EXPECT_EQ(line->GetLengthParam(1.0f), 0.5f);
    EXPECT_EQ(line->GetLengthParam(0.0f), 0.25f);
    EXPECT_FLOAT_EQ(line->GetAlpha(0.375f), 0.5f);
    EXPECT_TRUE(line->IsInside(0.3f, 0.4f, false));
    EXPECT_FALSE(line->IsInside(0.2f, 0.4f, false));

    // The last line of a closed outline holds parameter 0 too, as does the first.
    line->SetLengthParam(0.75f, 1.0f);
    EXPECT_TRUE(line->IsInLine(0.0f));
    EXPECT_TRUE(line->IsInLine(0.8f));
    line->SetLengthParam(0.25f, 0.5f);
    EXPECT_FALSE(line->IsInLine(0.0f));
    // A line of zero length holds one parameter.
    line->SetLengthParam(0.5f, 0.5f);
    EXPECT_EQ(line->GetAlpha(0.5f), 0.0f);
}

TEST(LineCurveTest, MeshPointParameterisation)
{
    LineBuilder b;
    Line* line = b.Straight({0, 0}, {30, 0});
    int i0 = 0, i1 = 0;
    float sub = 0.0f;
    const vec2 none = line->GetWorldPositionAndIndexAndSubAlphaFromAlpha(
        0.5f, static_cast<const vec2*>(nullptr), i0, i1, sub, false);
    EXPECT_EQ(i0, -1);
    EXPECT_EQ(i1, -1);
    EXPECT_EQ(sub, -FLT_MAX);
    EXPECT_EQ(none, vec2());

    const vec2 mesh[] = {{99, 99}, {0, 0}, {10, 0}, {20, 0}, {30, 0}};
    line->GetMeshPointIndexList() = {1, 2, 3, 4};
    line->GetMeshEdgeFlagList() = {true, true, true, true};
    line->GetMeshPointAlphaList() = {0.0f, 1.0f / 3, 2.0f / 3, 1.0f};
    const vec2 at =
        line->GetWorldPositionAndIndexAndSubAlphaFromAlpha(0.5f, mesh, i0, i1, sub, false);
    EXPECT_EQ(i0, 2);
    EXPECT_EQ(i1, 3);
    EXPECT_NEAR(sub, 0.5f, 1e-5f);
    ExpectNear(at, vec2(15, 0), 1e-4f);
    line->GetWorldPositionAndIndexAndSubAlphaFromAlpha(1.0f, mesh, i0, i1, sub, false);
    EXPECT_EQ(i1, 4);
    EXPECT_EQ(sub, 1.0f);
    int vertex = 3;
    EXPECT_EQ(line->GetMPIndexIndexFromMPIndex(vertex), 2);
    vertex = 0;
    EXPECT_EQ(line->GetMPIndexIndexFromMPIndex(vertex), -1);
    const vec3 mesh3[] = {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}};
    EXPECT_FLOAT_EQ(line->Get3DLength(mesh3), 30.0f);
    line->GetMeshEdgeFlagList()[1] = false;
    EXPECT_FLOAT_EQ(line->Get3DLength(mesh3), 20.0f);
}

TEST(LineCurveTest, SplineSegmentIndexOfAPosition)
{
    LineBuilder b;
    Line* spline = b.Curve({0, 0}, {{50, 40}, {100, 0}}, {150, 40}, LINE_TYPE_SPLINE);
    unsigned long segment = 99;
    spline->GetCubicPositionSegmentIndex({75, 25}, segment);
    EXPECT_EQ(segment, 1u);
    spline->GetCubicPositionSegmentIndex({20, 15}, segment);
    EXPECT_EQ(segment, 0u);
    Line* quadratic = b.Curve({0, 0}, {{50, 40}}, {100, 0}, LINE_TYPE_QUADRATIC);
    segment = 99;
    quadratic->GetCubicPositionSegmentIndex({20, 15}, segment);
    EXPECT_EQ(segment, 99u);
}

TEST(LineCurveTest, InterpolatedPositionsEveryStep)
{
    std::vector<vec2> out;
    GetInterpolatePositionList({0, 0}, {10, 0}, 3.0f, out);
    EXPECT_EQ(out, (std::vector<vec2>{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {10, 0}}));
    out.clear();
    GetInterpolatePositionList({0, 0}, {10, 0}, 0.0f, out);
    EXPECT_EQ(out.size(), 2u);
}

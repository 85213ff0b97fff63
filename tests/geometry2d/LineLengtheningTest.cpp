// Lengthening lines, length-keeping spline points and curvature-adapted refitting.
#include "geometry2d/Line.h"

#include "geometry2d/UndoLine.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Tessaline;

namespace {

// A shape holding one line from a to b over the given control positions.
class OneLineShape {
  public:
    OneLineShape(const vec2& a, const std::vector<vec2>& controls, const vec2& b, int kind)
    {
        shape.AddPoint(new Point(a, false), true);
        shape.AddPoint(new Point(b, false), true);
        PointList& p = shape.GetPointList();
        line = controls.empty() ? new Line(p[0], p[1], nullptr, false, CombinationGID())
                                : new Line(p[0], p[1], nullptr, controls, kind, false,
                                           CombinationGID(), CombinationGID());
        shape.GetLineList().push_back(line);
        shape.UpdateIndex();
        Refresh();
    }
    void Refresh() { shape.ReflectShapeModification(false, false); }
    float Length() const { return line->Get2DLength(mat3()); }

    Shape2D shape;
    Line* line = nullptr;
};

// The distance from p to a polyline.
float DistanceToPolyline(const vec2& p, const std::vector<vec2>& poly)
{
    float best = INFINITY;
    for (size_t i = 0; i + 1 < poly.size(); ++i) {
        const vec2 d = poly[i + 1] - poly[i];
        const vec2 r = p - poly[i];
        const float len2 = d.sq_norm();
        const float along = r.x * d.x + r.y * d.y;
        const float t = len2 > 0 ? std::clamp(along / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (p - (poly[i] + d * t)).norm());
    }
    return best;
}

std::vector<vec2> DrawPositions(const Line* line)
{
    std::vector<vec2> out;
    for (const Point* p : line->GetDrawCurvePoints())
        out.push_back(p->GetPosition());
    return out;
}

TEST(LineLengthenTest, StraightLineMovesItsEndsAlongTheLine)
{
    struct Case {
        int side;
        vec2 start, end;
    } cases[] = {{1, {-5, 0}, {105, 0}}, {2, {0, 0}, {110, 0}}, {0, {-10, 0}, {100, 0}}};
    for (const Case& c : cases) {
        OneLineShape s({0, 0}, {}, {100, 0}, LINE_TYPE_STRAIGHT);
        s.line->Lengthen(&s.shape, 10.0f, c.side);
        EXPECT_EQ(s.line->GetStartPt()->GetPosition(), c.start) << c.side;
        EXPECT_EQ(s.line->GetEndPt()->GetPosition(), c.end) << c.side;
    }
}

TEST(LineLengthenTest, QuadraticAndArcLinesKeepTheirLength)
{
    for (int kind : {LINE_TYPE_QUADRATIC, LINE_TYPE_ARC}) {
        OneLineShape s({0, 0}, {{50, 30}}, {100, 0}, kind);
        const float before = s.Length();
        s.line->Lengthen(&s.shape, 10.0f, 2);
        s.Refresh();
        EXPECT_FLOAT_EQ(s.Length(), before) << kind;
        EXPECT_EQ(s.line->GetEndPt()->GetPosition(), vec2(100, 0));
    }
}

// Every lengthening kind and side reaches the target length.
TEST(LineLengthenTest, CurvedLinesReachTheTargetLength)
{
    struct Case {
        int kind;
        std::vector<vec2> controls;
        float delta;
    } cases[] = {
        {LINE_TYPE_SPLINE, {{30, 20}, {70, 20}}, 1.0f},
        {LINE_TYPE_SPLINE, {{30, 20}, {70, 20}}, 8.0f},
        {LINE_TYPE_SPLINE, {{30, 20}, {70, 20}}, 50.0f},
        {LINE_TYPE_BEZIER, {{20, 40}, {80, 40}}, 1.0f},
        {LINE_TYPE_BEZIER, {{20, 40}, {80, 40}}, 30.0f},
    };
    for (const Case& c : cases) {
        for (int side : {0, 1, 2}) {
            OneLineShape s({0, 0}, c.controls, {100, 0}, c.kind);
            const float target = s.Length() + c.delta;
            s.line->Lengthen(&s.shape, c.delta, side);
            s.Refresh();
            EXPECT_NEAR(s.Length(), target, 0.1f)
                << "kind " << c.kind << " side " << side << " delta " << c.delta;
        }
    }
}

TEST(LineLengthenTest, SplineControlPointsFollowTheExtension)
{
    const std::vector<vec2> controls = {{30, 20}, {70, 20}};
    {
        OneLineShape s({0, 0}, controls, {100, 0}, LINE_TYPE_SPLINE);
        s.line->Lengthen(&s.shape, 1.0f, 2);
        EXPECT_EQ(s.line->GetPureControlPointCount(), 2u);
        EXPECT_EQ(s.line->GetStartPt()->GetPosition(), vec2(0, 0));
    }
    {
        // A nearly straight end: the old end point stays behind as a control point.
        OneLineShape s({0, 0}, {{30, 0.5f}, {60, 0.5f}}, {100, 0}, LINE_TYPE_SPLINE);
        s.line->Lengthen(&s.shape, 50.0f, 2);
        ASSERT_EQ(s.line->GetPureControlPointCount(), 3u);
        EXPECT_EQ(s.line->GetControlPointList()[2]->GetPosition(), vec2(100, 0));
        EXPECT_GT(s.line->GetEndPt()->GetPosition().x, 140.0f);
    }
    {
        // A tightly curved end: positions are stepped along the extrapolated curve.
        OneLineShape s({0, 0}, {{20, 0}, {23, 1}}, {24, 4}, LINE_TYPE_SPLINE);
        const float target = s.Length() + 50.0f;
        s.line->Lengthen(&s.shape, 50.0f, 2);
        EXPECT_GT(s.line->GetPureControlPointCount(), 3u);
        s.Refresh();
        EXPECT_NEAR(s.Length(), target, 0.1f);
        // The extension runs on away from the old end, never back over itself.
        float reach = 0.0f;
        for (unsigned long i = 3; i <= s.line->GetPureControlPointCount(); ++i) {
            const float d = (s.line->GetPointToIndex(i)->GetPosition() - vec2(24, 4)).norm();
            EXPECT_GE(d, reach) << i;
            reach = d;
        }
        EXPECT_GT((s.line->GetEndPt()->GetPosition() - vec2(24, 4)).norm(), reach);
    }
}

TEST(LineLengthenTest, BezierAtItsStartKeepsItsEndAndItsCurve)
{
    OneLineShape s({0, 0}, {{20, 40}, {80, 40}}, {100, 0}, LINE_TYPE_BEZIER);
    const std::vector<vec2> before = DrawPositions(s.line);
    const float target = s.Length() + 20.0f;
    s.line->Lengthen(&s.shape, 20.0f, 0);
    s.Refresh();
    EXPECT_EQ(s.line->GetEndPt()->GetPosition(), vec2(100, 0));
    EXPECT_NEAR(s.Length(), target, 0.05f);
    // The old curve is a part of the new one.
    const std::vector<vec2> after = DrawPositions(s.line);
    for (const vec2& p : before)
        EXPECT_LT(DistanceToPolyline(p, after), 0.2f);
}

TEST(LineLengthKeepingTest, SplinePointsKeepTheLineLength)
{
    OneLineShape s({0, 0}, {{0, 60}, {100, 60}}, {100, 0}, LINE_TYPE_BEZIER);
    PointList out(true);
    s.line->GetControlPointListKeepingOriginalLength(mat3(), mat3(), 1.0f, 5, out);
    ASSERT_GE(out.size(), 1u);
    std::vector<vec2> spline = {vec2(0, 0)};
    for (const Point* p : out) {
        spline.push_back(p->GetPosition());
        EXPECT_EQ(p->GetPointType(), LINE_TYPE_SPLINE);
    }
    spline.push_back(vec2(100, 0));
    EXPECT_NEAR(Line::GetLengthForCubicSpline(spline), s.Length(), 1.0f);
}

// ---- refitting ----

TEST(MakeRightCurveTest, ShortInputsComeBackUnchanged)
{
    for (const std::vector<vec2>& in :
         {std::vector<vec2>{}, std::vector<vec2>{{3, 4}}, std::vector<vec2>{{0, 0}, {5, 5}}}) {
        std::vector<vec2> out;
        Line::MakeRightCurve(in, out, 1.0f);
        EXPECT_EQ(out, in);
    }
}

TEST(MakeRightCurveTest, StraightPolylineKeepsItsEndsAndSevenEvenPositions)
{
    std::vector<vec2> in;
    for (int i = 0; i <= 1000; ++i)
        in.emplace_back(float(i), 0.0f);
    std::vector<vec2> out;
    Line::MakeRightCurve(in, out, 1.0f);
    ASSERT_EQ(out.size(), 9u);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i].x, 125.0f * float(i), 0.01f) << i;
        EXPECT_NEAR(out[i].y, 0.0f, 1e-4f) << i;
    }
}

// The worst distance from the samples to the spline through the fitted positions.
float FitError(const std::vector<vec2>& samples, const std::vector<vec2>& fit)
{
    std::vector<vec2> fitted;
    Line::GetDrawCurvePosition(fit, fitted, false);
    float worst = 0.0f;
    for (const vec2& p : samples)
        worst = std::max(worst, DistanceToPolyline(p, fitted));
    return worst;
}

// Dense samples of smooth curves. At quality 1 a position stands for at most about a
// fifth of pi of turning, which keeps the spline within 1% of the curve's length of it;
// quality 4 allows a quarter of that turning per position and stays within 0.2 mm.
TEST(MakeRightCurveTest, FitErrorIsBoundedOnSampledCurves)
{
    struct Curve {
        const char* name;
        vec2 (*at)(float);
        float length;
    } curves[] = {
        {"half circle r 100",
         [](float t) {
             return vec2(100 * std::cos(t * float(M_PI)), 100 * std::sin(t * float(M_PI)));
         },
         314.0f},
        {"sine wave", [](float t) { return vec2(400 * t, 30 * std::sin(t * 4 * float(M_PI))); },
         480.0f},
        {"tight circle r 15",
         [](float t) {
             return vec2(15 * std::cos(t * 1.5f * float(M_PI)),
                         15 * std::sin(t * 1.5f * float(M_PI)));
         },
         70.0f},
    };
    for (const Curve& c : curves) {
        std::vector<vec2> in;
        const int n = int(c.length); // about one sample per millimetre
        for (int i = 0; i <= n; ++i)
            in.push_back(c.at(float(i) / float(n)));
        std::vector<vec2> out, fine;
        Line::MakeRightCurve(in, out, 1.0f);
        Line::MakeRightCurve(in, fine, 4.0f);
        ASSERT_GE(out.size(), 3u) << c.name;
        EXPECT_LT(out.size(), in.size() / 4) << c.name;
        EXPECT_EQ(out.front(), in.front()) << c.name;
        EXPECT_EQ(out.back(), in.back()) << c.name;
        const float coarse = FitError(in, out);
        EXPECT_LT(coarse, 0.01f * c.length) << c.name;
        EXPECT_GE(fine.size(), out.size()) << c.name;
        const float close = FitError(in, fine);
        EXPECT_LE(close, coarse) << c.name;
        EXPECT_LT(close, 0.2f) << c.name;
    }
}

TEST(OptimizeCurveFitTest, ThinsADenseSplineAndUndoRestoresIt)
{
    std::vector<vec2> controls;
    for (int i = 1; i < 100; ++i) {
        const float t = float(i) / 100.0f * float(M_PI);
        controls.emplace_back(100 - 100 * std::cos(t), 100 * std::sin(t));
    }
    OneLineShape s({0, 0}, controls, {200, 0}, LINE_TYPE_SPLINE);
    const std::vector<Point*> before(s.line->GetControlPointList().begin(),
                                     s.line->GetControlPointList().end());
    std::vector<UndoLine*> undos;
    std::set<Shape2D*> changed;
    s.line->OptimizeCurveFit(&s.shape, undos, changed, false);
    ASSERT_EQ(undos.size(), 1u);
    EXPECT_EQ(changed.count(&s.shape), 1u);
    EXPECT_LT(s.line->GetPureControlPointCount(), 30u);
    EXPECT_GE(s.line->GetPureControlPointCount(), 1u);
    undos[0]->Swap(true);
    EXPECT_EQ(std::vector<Point*>(s.line->GetControlPointList().begin(),
                                  s.line->GetControlPointList().end()),
              before);
    delete undos[0];
}

TEST(OptimizeCurveFitTest, LeavesASplineThatWouldNotShrink)
{
    OneLineShape s({0, 0}, {{30, 20}, {70, 20}}, {100, 0}, LINE_TYPE_SPLINE);
    std::vector<UndoLine*> undos;
    std::set<Shape2D*> changed;
    s.line->OptimizeCurveFit(&s.shape, undos, changed, false);
    s.line->OptimizeCurveFit(&s.shape, undos, changed, true); // not selected
    EXPECT_TRUE(undos.empty());
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(s.line->GetPureControlPointCount(), 2u);
}

TEST(BezierExportTest, InnerPositionsLieOnTheCurveAndADegenerateLineGivesNone)
{
    OneLineShape s({0, 0}, {{20, 40}, {80, 40}}, {100, 0}, LINE_TYPE_BEZIER);
    std::vector<vec2> inner;
    s.line->GetCubicCurvePositionList(inner);
    ASSERT_FALSE(inner.empty());
    const std::vector<vec2> curve = DrawPositions(s.line);
    for (const vec2& p : inner)
        EXPECT_LT(DistanceToPolyline(p, curve), 0.05f);
    // A Bezier line with a single draw point: a defined, empty result.
    s.line->DeleteDrawCurvePointList();
    std::vector<vec2> single = {{5, 5}};
    s.line->MakeDrawCurvePoints(single);
    std::vector<vec2> none, sized;
    s.line->GetCubicCurvePositionList(none);
    s.line->GetCubicCurvePositionList(sized, 0, true);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(sized.empty());
}

} // namespace

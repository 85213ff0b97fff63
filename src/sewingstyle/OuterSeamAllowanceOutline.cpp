#include "sewingstyle/OuterSeamAllowanceOutline.h"

#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "mathsim/GeometryIntersections.h"
#include "shape/Shape2D.h"
#include "sewingstyle/ThickParametricLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tessaline {

namespace {

// Points closer than this are one point; a line shorter than this has no length.
constexpr float kAllowancePointMerge = 1e-4f;
// Consecutive outline segments whose directions' dot product is below this turn back.
constexpr float kAllowanceReversalDot = -0.9999f;
// Largest angle one step of a convex join's arc spans, in radians (5 degrees).
constexpr float kAllowanceArcStep = 0.0872665f;
// Tolerance of the parameter tests at the ends of the pieces.
constexpr float kAllowanceParamTolerance = 1e-5f;
// An unlinked end is cut along its neighbour only at corners below this angle (degrees).
constexpr float kAllowanceFitAngleLimit = 175.0f;
constexpr float kAllowanceQuarterTurn = 1.57079633f;
constexpr float kAllowanceDegreesPerRadian = 57.2957795f;
// Rays whose directions' cross product is below this are taken as parallel.
constexpr float kAllowanceParallelCross = 1e-3f;

float AllowancePolarAngle(vec2 v)
{
    v.normalize();
    float degrees = std::atan2(v.y, v.x) * kAllowanceDegreesPerRadian;
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees;
}

vec2 AllowanceRotated(const vec2& v, float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    return vec2(c * v.x - s * v.y, s * v.x + c * v.y);
}

vec2 AllowanceDirection(const vec2& from, const vec2& to)
{
    vec2 d = to - from;
    d.normalize();
    return d;
}

// The points with repeats dropped.
std::vector<vec2> AllowanceDistinctPoints(const std::vector<vec2>& points)
{
    std::vector<vec2> out;
    for (const vec2& p : points) {
        if (out.empty() || (p - out.back()).norm() > kAllowancePointMerge)
            out.push_back(p);
    }
    return out;
}

bool AllowanceAllFinite(const std::vector<vec2>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// A line's outline points from start to end: its drawn curve, or its two end points.
std::vector<vec2> AllowanceOutlinePoints(const Line& line, const mat3& localToWorld)
{
    std::vector<vec2> out;
    const PointList& drawn = line.GetDrawCurvePoints();
    if (line.IsCurve() && drawn.size() >= 2) {
        for (const Point* p : drawn)
            out.push_back(localToWorld * p->GetPosition());
        return out;
    }
    out.push_back(localToWorld * line.GetStartPt()->GetPosition());
    out.push_back(localToWorld * line.GetEndPt()->GetPosition());
    return out;
}

// Two pieces of the polyline that are not neighbours meet.
bool AllowanceCrossesItself(const std::vector<vec2>& polyline)
{
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        for (std::size_t k = i + 2; k + 1 < polyline.size(); ++k) {
            vec2 x;
            if (GetSegToSegIntersection(polyline[i], polyline[i + 1], polyline[k], polyline[k + 1],
                                        x))
                return true;
        }
    }
    return false;
}

float AllowanceSignedArea(const std::vector<OuterSeamAllowanceOutline::Side>& sides)
{
    double area = 0.0;
    for (const auto& side : sides) {
        for (std::size_t i = 0; i + 1 < side.outline.size(); ++i)
            area += double(cross(side.outline[i], side.outline[i + 1]));
    }
    return float(area * 0.5);
}

} // namespace

float OuterSeamAllowanceOutline::GetAngle(const vec2& a, const vec2& b)
{
    float angle = AllowancePolarAngle(b) - AllowancePolarAngle(a);
    if (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

bool OuterSeamAllowanceOutline::IsDegenerate(const std::vector<vec2>& outline)
{
    const std::vector<vec2> points = AllowanceDistinctPoints(outline);
    if (points.size() < 2 || !AllowanceAllFinite(points))
        return true;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const vec2 before = AllowanceDirection(points[i - 1], points[i]);
        const vec2 after = AllowanceDirection(points[i], points[i + 1]);
        if (dot(before, after) < kAllowanceReversalDot)
            return true;
    }
    return false;
}

vec2 OuterSeamAllowanceOutline::Outward(const vec2& direction) const
{
    // Outside lies to the right of a counter-clockwise outline, to the left of a clockwise one.
    return m_bCounterClockwise ? vec2(direction.y, -direction.x) : vec2(-direction.y, direction.x);
}

const OuterSeamAllowanceOutline::Strip* OuterSeamAllowanceOutline::Previous(std::size_t side) const
{
    if (side == 0 && !m_bClosed)
        return nullptr;
    const std::size_t index = (side + m_Sides.size() - 1) % m_Sides.size();
    return index == side ? nullptr : &m_Sides[index];
}

const OuterSeamAllowanceOutline::Strip* OuterSeamAllowanceOutline::Next(std::size_t side) const
{
    if (side + 1 == m_Sides.size() && !m_bClosed)
        return nullptr;
    const std::size_t index = (side + 1) % m_Sides.size();
    return index == side ? nullptr : &m_Sides[index];
}

bool OuterSeamAllowanceOutline::HasAllowance(std::size_t side) const
{
    return side < m_Sides.size() && m_Sides[side].present;
}

TS_OuterSeamAllowanceType OuterSeamAllowanceOutline::GetStartKind(std::size_t side) const
{
    return side < m_Sides.size() ? m_Sides[side].side.startKind : TS_OSA_NOT_APPLICABLE;
}

TS_OuterSeamAllowanceType OuterSeamAllowanceOutline::GetEndKind(std::size_t side) const
{
    return side < m_Sides.size() ? m_Sides[side].side.endKind : TS_OSA_NOT_APPLICABLE;
}

std::vector<vec2> OuterSeamAllowanceOutline::GetPolyline(std::size_t side, bool withEnds) const
{
    if (!HasAllowance(side) || m_Sides[side].chain.empty())
        return {};
    const Strip& strip = m_Sides[side];
    std::vector<vec2> out;
    if (withEnds && !IsOuterSeamAllowanceJoinedKind(strip.side.startKind))
        out.push_back(strip.side.outline.front());
    out.insert(out.end(), strip.chain.begin(), strip.chain.end());
    if (withEnds && !IsOuterSeamAllowanceJoinedKind(strip.side.endKind))
        out.push_back(strip.side.outline.back());
    return out;
}

void OuterSeamAllowanceOutline::Build(std::vector<Side> sides, bool closed)
{
    m_bClosed = closed;
    m_bCounterClockwise = AllowanceSignedArea(sides) >= 0.0f;
    m_Sides.clear();
    for (Side& side : sides) {
        Strip strip;
        side.outline = AllowanceDistinctPoints(side.outline);
        strip.present = side.width > 0.0f && !IsDegenerate(side.outline);
        strip.side = std::move(side);
        m_Sides.push_back(std::move(strip));
    }
    for (Strip& strip : m_Sides) {
        if (strip.present)
            BuildChain(strip);
        // A strip that would cross itself (a bend sharper than the allowance is wide can
        // take) is left out rather than drawn across the pattern.
        if (strip.present &&
            (!AllowanceAllFinite(strip.chain) || AllowanceCrossesItself(strip.chain))) {
            strip.present = false;
            strip.chain.clear();
        }
    }
    NormaliseKinds();
    for (std::size_t i = 0; i < m_Sides.size(); ++i) {
        Strip& strip = m_Sides[i];
        const Strip* next = Next(i);
        if (strip.present && next && next->present)
            JoinCorner(strip, m_Sides[(i + 1) % m_Sides.size()], strip.side.endKind);
    }
    for (std::size_t i = 0; i < m_Sides.size(); ++i) {
        Strip& strip = m_Sides[i];
        if (!strip.present)
            continue;
        const Strip* prev = Previous(i);
        const Strip* next = Next(i);
        const int start = strip.side.startKind;
        const int end = strip.side.endKind;
        if (prev && !prev->present && (start == 0 || start == 2))
            FitStart(strip, *prev, start == 2);
        if (next && !next->present && (end == 0 || end == 2))
            FitEnd(strip, *next, end == 2);
    }
}

void OuterSeamAllowanceOutline::NormaliseKinds()
{
    // A linked end takes a corner kind (3 when it holds an end kind), an unlinked end an
    // end kind (0 when it holds a corner kind); a kind that still does not fit becomes 9.
    const auto normalise = [](TS_OuterSeamAllowanceType kind, bool linked) {
        int value = kind;
        if (linked && value < TS_OSA_CORNER_CROSS)
            value = TS_OSA_CORNER_CROSS;
        if (!linked && IsOuterSeamAllowanceCornerKind(value))
            value = TS_OSA_END_ALONG_NEIGHBOUR;
        const bool fits =
            linked ? IsOuterSeamAllowanceCornerKind(value) : IsOuterSeamAllowanceEndKind(value);
        return fits ? TS_OuterSeamAllowanceType(value) : TS_OSA_NOT_APPLICABLE;
    };
    for (std::size_t i = 0; i < m_Sides.size(); ++i) {
        Strip& strip = m_Sides[i];
        if (!strip.present)
            continue;
        const Strip* prev = Previous(i);
        const Strip* next = Next(i);
        strip.side.startKind = normalise(strip.side.startKind, prev && prev->present);
        strip.side.endKind = normalise(strip.side.endKind, next && next->present);
    }
    // The two sides of a linked corner that disagree both become a cross corner.
    for (std::size_t i = 0; i < m_Sides.size(); ++i) {
        Strip& strip = m_Sides[i];
        const Strip* next = Next(i);
        if (!strip.present || !next || !next->present)
            continue;
        Strip& second = m_Sides[(i + 1) % m_Sides.size()];
        if (strip.side.endKind != second.side.startKind) {
            strip.side.endKind = TS_OSA_CORNER_CROSS;
            second.side.startKind = TS_OSA_CORNER_CROSS;
        }
    }
}

void OuterSeamAllowanceOutline::BuildChain(Strip& strip) const
{
    const std::vector<vec2>& points = strip.side.outline;
    const float w = strip.side.width;
    std::vector<vec2>& chain = strip.chain;
    chain.clear();
    vec2 previousNormal = Outward(AllowanceDirection(points[0], points[1]));
    chain.push_back(points[0] + previousNormal * w);
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const vec2 normal = Outward(AllowanceDirection(points[i], points[i + 1]));
        const float turn = cross(previousNormal, normal);
        const bool outwardTurn = m_bCounterClockwise ? turn > 0.0f : turn < 0.0f;
        if (outwardTurn) {
            // The strips of the two segments open a gap: close it with an arc about the
            // outline point, every point of it at the allowance's distance.
            const float angle = std::acos(std::clamp(dot(previousNormal, normal), -1.0f, 1.0f));
            const int steps = std::max(1, int(std::ceil(angle / kAllowanceArcStep)));
            const float signedStep = (turn < 0.0f ? -angle : angle) / float(steps);
            for (int s = 0; s <= steps; ++s)
                chain.push_back(points[i] +
                                AllowanceRotated(previousNormal, signedStep * float(s)) * w);
        } else {
            // The strips overlap: they meet where both offset lines cross.
            const float denominator = 1.0f + dot(previousNormal, normal);
            chain.push_back(points[i] + (previousNormal + normal) * (w / denominator));
        }
        previousNormal = normal;
    }
    chain.push_back(points.back() + previousNormal * w);
    chain = AllowanceDistinctPoints(chain);
}

void OuterSeamAllowanceOutline::JoinCorner(Strip& first, Strip& second, int kind)
{
    if (first.chain.size() < 2 || second.chain.size() < 2)
        return;
    if (kind == TS_OSA_CORNER_CROSS) {
        if (!JoinByCrossing(first, second) && !JoinByRays(first, second))
            first.chain.push_back(second.chain.front()); // closing piece
        return;
    }
    if (kind >= TS_OSA_CORNER_SQUARE_STEP_FIRST && kind <= TS_OSA_CORNER_STRAIGHT_SECOND) {
        if (JoinRightAngled(first, second, kind))
            return;
        // Left to the generic joining: cut where the strips cross, else bridge the gap.
        if (!JoinByCrossing(first, second))
            first.chain.push_back(second.chain.front());
    }
    // 8 and above: each strip ends by itself.
}

bool OuterSeamAllowanceOutline::JoinByCrossing(Strip& first, Strip& second)
{
    std::vector<vec2>& a = first.chain;
    std::vector<vec2>& b = second.chain;
    for (std::size_t s = 0; s + 1 < b.size(); ++s) {
        for (std::size_t f = a.size() - 1; f >= 1; --f) {
            vec2 x;
            if (!GetSegToSegIntersection(a[f - 1], a[f], b[s], b[s + 1], x))
                continue;
            a.resize(f);
            a.push_back(x);
            b.erase(b.begin(), b.begin() + std::ptrdiff_t(s + 1));
            b.insert(b.begin(), x);
            first.chain = AllowanceDistinctPoints(a);
            second.chain = AllowanceDistinctPoints(b);
            return true;
        }
    }
    return false;
}

bool OuterSeamAllowanceOutline::JoinByRays(Strip& first, Strip& second)
{
    std::vector<vec2>& a = first.chain;
    std::vector<vec2>& b = second.chain;
    const vec2 a0 = a[a.size() - 2], a1 = a.back();
    const vec2 b0 = b[0], b1 = b[1];
    const vec2 da = AllowanceDirection(a0, a1), db = AllowanceDirection(b1, b0);
    if (std::fabs(cross(da, db)) < kAllowanceParallelCross)
        return false;
    vec2 x;
    if (!GetRayToRayInstersection(a0, a1 + da * 0.1f, b1, b0 + db * 0.1f, x))
        return false;
    a.back() = x;
    b.front() = x;
    return true;
}

namespace {

// Where the line q0-q1 (a tangent at the corner) meets a strip: the junction piece (the
// strip's piece at the corner, open towards the corner) wins as soon as it is met, else
// the piece met whose corner-side end lies nearest the anchor. atEnd: the junction piece
// is the strip's last (the strip ends at the corner), else its first. Returns the piece
// index, or the piece count when none is met.
std::size_t FindAllowanceTangentCut(const std::vector<vec2>& strip, bool atEnd, const vec2& q0,
                                    const vec2& q1, const vec2& anchor, vec2& cut)
{
    const std::size_t pieces = strip.size() - 1;
    const std::size_t junction = atEnd ? pieces - 1 : 0;
    float best = std::numeric_limits<float>::max();
    std::size_t found = pieces;
    for (std::size_t k = 0; k < pieces; ++k) {
        // u runs from the piece's end away from the corner to its end towards it.
        const vec2 s0 = atEnd ? strip[k] : strip[k + 1];
        const vec2 s1 = atEnd ? strip[k + 1] : strip[k];
        float t = 0.0f, u = 0.0f;
        if (!GetLineToLineInstersection(q0, q1, s0, s1, t, u))
            continue;
        const bool isJunction = k == junction;
        if (!(isJunction ? u >= -kAllowanceParamTolerance : (u >= 0.0f && u <= 1.0f)))
            continue;
        const float distance = (anchor - s1).norm();
        if (distance < best) {
            best = distance;
            found = k;
            cut = s0 + (s1 - s0) * u;
        }
        if (isJunction && !atEnd)
            break;
    }
    return found;
}

// The square step: where the piece ending at `end` (coming from `before`), run on, meets
// the line through the corner point along the normal. False when it does not, ahead.
bool AllowanceSquareStepPoint(const vec2& end, const vec2& before, const vec2& corner,
                              const vec2& normal, vec2& step)
{
    float s = 0.0f, t = 0.0f;
    if (!GetLineToLineInstersection(end, end + (end - before), corner, corner + normal, s, t) ||
        s < 0.0f)
        return false;
    step = end + (end - before) * s;
    return true;
}

} // namespace

bool OuterSeamAllowanceOutline::JoinRightAngled(Strip& first, Strip& second, int kind)
{
    std::vector<vec2>& a = first.chain;
    std::vector<vec2>& b = second.chain;
    const vec2 a0 = a[a.size() - 2], a1 = a.back();
    const vec2 b0 = b[0], b1 = b[1];
    const float angle =
        m_bCounterClockwise ? GetAngle(b1 - b0, a0 - a1) : GetAngle(a0 - a1, b1 - b0);
    if (angle >= 180.0f)
        return false;
    const bool firstBased =
        kind == TS_OSA_CORNER_SQUARE_STEP_FIRST || kind == TS_OSA_CORNER_STRAIGHT_FIRST;
    const bool squareStep =
        kind == TS_OSA_CORNER_SQUARE_STEP_FIRST || kind == TS_OSA_CORNER_SQUARE_STEP_SECOND;
    // The tangent of the line the corner is built on, at the corner, cuts the other strip.
    const std::vector<vec2>& h = firstBased ? first.side.outline : second.side.outline;
    const vec2 q0 = firstBased ? h[h.size() - 2] : h[1];
    const vec2 q1 = firstBased ? h.back() : h.front();
    vec2 corner;
    const std::size_t found = FindAllowanceTangentCut(firstBased ? b : a, !firstBased, q0, q1,
                                                      firstBased ? b0 : a1, corner);
    if (found + 1 >= (firstBased ? b : a).size())
        return false;

    vec2 step;
    if (firstBased) {
        b.erase(b.begin(), b.begin() + std::ptrdiff_t(found));
        b.front() = corner;
        const vec2 before = a[a.size() - 2];
        if (squareStep &&
            AllowanceSquareStepPoint(a.back(), before, corner,
                                     Outward(AllowanceDirection(before, a.back())), step))
            a.back() = step;
        a.push_back(corner);
    } else {
        a.resize(found + 1);
        a.push_back(corner);
        if (squareStep &&
            AllowanceSquareStepPoint(b.front(), b[1], corner,
                                     Outward(AllowanceDirection(b.front(), b[1])), step))
            b.front() = step;
        b.insert(b.begin(), corner);
    }
    first.chain = AllowanceDistinctPoints(a);
    second.chain = AllowanceDistinctPoints(b);
    return true;
}

namespace {

// Cuts a chain's start along the outline line that arrives at the corner k from u (or along
// that line mirrored about the perpendicular to the own line, whose next point is t), when
// the corner is below the fitting limit: the piece met nearest the chain's start is cut
// there and the pieces before it go.
void FitAllowanceChainStart(std::vector<vec2>& chain, const vec2& k, const vec2& t, vec2 u,
                            bool mirror, bool counterClockwise)
{
    const float angle = counterClockwise ? OuterSeamAllowanceOutline::GetAngle(t - k, u - k)
                                         : OuterSeamAllowanceOutline::GetAngle(u - k, t - k);
    if (angle >= kAllowanceFitAngleLimit)
        return;
    if (mirror) {
        vec2 w = AllowanceRotated(t - k, counterClockwise ? kAllowanceQuarterTurn
                                                          : -kAllowanceQuarterTurn);
        w.normalize();
        const vec2 p = k + w * dot(u - k, w);
        u = p * 2.0f - u;
    }
    const vec2 f0 = chain.front();
    float best = std::numeric_limits<float>::max();
    std::size_t found = chain.size();
    vec2 cut;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        float along = 0.0f, onPiece = 0.0f; // along U to K; along the piece's end to start
        if (!GetLineToLineInstersection(u, k, chain[i + 1], chain[i], along, onPiece))
            continue;
        const bool accepted =
            along >= -kAllowanceParamTolerance &&
            (i == 0 ? onPiece >= -kAllowanceParamTolerance : (onPiece >= 0.0f && onPiece <= 1.0f));
        if (!accepted)
            continue;
        const float distance = (chain[i] - f0).norm();
        if (distance < best) {
            best = distance;
            found = i;
            cut = u + (k - u) * along;
        }
    }
    if (found == chain.size())
        return;
    chain.erase(chain.begin(), chain.begin() + std::ptrdiff_t(found));
    chain.front() = cut;
    chain = AllowanceDistinctPoints(chain);
}

} // namespace

void OuterSeamAllowanceOutline::FitStart(Strip& strip, const Strip& neighbour, bool mirror)
{
    const std::vector<vec2>& own = strip.side.outline;
    const std::vector<vec2>& nb = neighbour.side.outline;
    if (strip.chain.size() < 2 || nb.size() < 2 || IsDegenerate(nb))
        return;
    FitAllowanceChainStart(strip.chain, own.front(), own[1], nb[nb.size() - 2], mirror,
                           m_bCounterClockwise);
}

void OuterSeamAllowanceOutline::FitEnd(Strip& strip, const Strip& neighbour, bool mirror)
{
    const std::vector<vec2>& own = strip.side.outline;
    const std::vector<vec2>& nb = neighbour.side.outline;
    if (strip.chain.size() < 2 || nb.size() < 2 || IsDegenerate(nb))
        return;
    // The end is the start of the chain walked backwards, round an outline of the other
    // orientation.
    std::reverse(strip.chain.begin(), strip.chain.end());
    FitAllowanceChainStart(strip.chain, own.back(), own[own.size() - 2], nb[1], mirror,
                           !m_bCounterClockwise);
    std::reverse(strip.chain.begin(), strip.chain.end());
}

void OuterSeamAllowanceOutline::Build(Shape2D& shape, float width)
{
    BuildOnShape(shape, [width](const ThickParametricLine&) { return width; });
}

void OuterSeamAllowanceOutline::Build(Shape2D& shape)
{
    BuildOnShape(shape, [](const ThickParametricLine& allowance) {
        return std::fabs(allowance.GetOuterSeamAllowanceLineOffset());
    });
}

void OuterSeamAllowanceOutline::BuildOnShape(
    Shape2D& shape, const std::function<float(const ThickParametricLine&)>& widthOf)
{
    const mat3 localToWorld = shape.GetLtoW();
    std::vector<Side> sides;
    std::vector<ThickParametricLine*> lines;
    for (Line* line : shape.GetLineList()) {
        Side side;
        side.outline = AllowanceOutlinePoints(*line, localToWorld);
        ThickParametricLine* allowance = shape.GetOuterSeamAllowance(line);
        if (allowance) {
            side.width = widthOf(*allowance);
            side.startKind = allowance->GetRealStartOuterSeamAllowanceType();
            side.endKind = allowance->GetRealEndOuterSeamAllowanceType();
        }
        sides.push_back(std::move(side));
        lines.push_back(allowance);
    }
    Build(std::move(sides), shape.IsClosed());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i] || !m_Sides[i].present)
            continue;
        lines[i]->SetRealStartOuterSeamAllowanceType(m_Sides[i].side.startKind);
        lines[i]->SetRealEndOuterSeamAllowanceType(m_Sides[i].side.endKind);
    }
}

} // namespace Tessaline

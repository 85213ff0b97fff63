#include "core/geometry/OutlinePointList.h"

#include "core/system/Assertion.h"

#include "mathsim/GeometryCurves.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Angles (radians) of the four points on the axes through the centre, and of the full turn.
constexpr float kAxisAngles[] = {0.0f, kPi / 2.0f, kPi, 3.0f * kPi / 2.0f, 2.0f * kPi};
constexpr float kAxisAngleTolerance = 0.00001f;

// Points closer than this (first to last, or one corner to the next along the outline)
// count as the same point.
constexpr float kSamePointDistance = 0.1f;

// The radius of curvature taken for a run that is practically straight.
constexpr float kFlatCurvature = 0.001f;
constexpr float kFlatRadius = 999.99994f;

constexpr float kMinDensity = 1.0f;
constexpr float kMaxDensity = 100.0f;

constexpr int kCornerType = 0;
constexpr int kSplineType = 2;

// The number of points of a round outline of the given size; a NaN size counts as large.
int GetRoundPointCount(float size)
{
    if (size < 5.0f)
        return 12;
    if (size < 10.0f)
        return 16;
    return 20;
}

bool IsOnAxis(float angle)
{
    for (const float axis : kAxisAngles) {
        if (std::fabs(angle - axis) < kAxisAngleTolerance)
            return true;
    }
    return false;
}

// Appends the round outline c + (rx cos(t + pi/2), ry sin(t + pi/2)) with the point count
// of the size; the points on the axes become corners.
void AppendRoundOutline(const vec2& center, float radiusX, float radiusY, float size,
                        std::vector<vec2>& points, std::vector<int>& types)
{
    const int count = GetRoundPointCount(size);
    const float step = 360.0f / float(count) / 180.0f * kPi;
    for (int k = 0; k < count; ++k) {
        const float angle = float(k) * step;
        points.push_back(center + vec2(radiusX * std::cos(angle + kPi / 2.0f),
                                       radiusY * std::sin(angle + kPi / 2.0f)));
        types.push_back(IsOnAxis(angle) ? kCornerType : kSplineType);
    }
}

// The density brought into [1, 100]; NaN counts as the lowest density.
float ClampDensity(float density)
{
    if (!(density >= kMinDensity))
        return kMinDensity;
    return density > kMaxDensity ? kMaxDensity : density;
}

// The mean absolute curvature at the inner points of points[start..end].
float GetMeanCurvature(const std::vector<vec2>& points, std::size_t start, std::size_t end)
{
    float sum = 0.0f;
    for (std::size_t j = start + 1; j < end; ++j)
        sum += std::fabs(GetCurvature(points[j - 1], points[j], points[j + 1]));
    return sum / float(end - start - 1);
}

// The number of even pieces of the given spacing that cover the length, rounded up. 0 when
// the length is zero (all points of the run coincide) or the quotient is no number or too
// large to count, so that no points are added.
unsigned GetPieceCount(float length, float spacing)
{
    const float pieces = std::ceil(length / spacing);
    constexpr float kCountLimit = 4294967296.0f; // 2^32
    if (!(pieces >= 1.0f && pieces < kCountLimit))
        return 0;
    return unsigned(pieces);
}

// Appends pieces - 1 spline points at the arc lengths length * m / pieces along the polyline
// points[start..end], stopping should rounding carry one past points[end].
void AppendEvenlySpacedPoints(const std::vector<vec2>& points, std::size_t start, std::size_t end,
                              float length, unsigned pieces, std::vector<vec2>& outputPoints,
                              std::vector<int>& outputTypes)
{
    std::size_t segment = start;
    float passed = 0.0f; // the length of the whole segments walked over
    for (unsigned m = 1; m < pieces; ++m) {
        float remaining = length * float(m) / float(pieces) - passed;
        float segmentLength = 0.0f;
        for (; segment < end; ++segment) {
            segmentLength = (points[segment + 1] - points[segment]).getDistance();
            if (remaining <= segmentLength)
                break;
            remaining -= segmentLength;
            passed += segmentLength;
        }
        if (segment >= end)
            return;
        // A point that lands on a zero-length segment lies at its start.
        const float fraction = segmentLength > 0.0f ? remaining / segmentLength : 0.0f;
        outputPoints.push_back(points[segment] +
                               (points[segment + 1] - points[segment]) * fraction);
        outputTypes.push_back(kSplineType);
    }
}

// Replaces the curve points between the corners points[start] and points[end] (at least
// one lies between) by evenly spaced spline points; returns how many were appended.
std::size_t AppendSmoothRun(const std::vector<vec2>& points, std::size_t start, std::size_t end,
                            float length, float density, std::vector<vec2>& outputPoints,
                            std::vector<int>& outputTypes)
{
    const float curvature = GetMeanCurvature(points, start, end);
    const float radius = curvature < kFlatCurvature ? kFlatRadius : 1.0f / curvature;
    const unsigned pieces = GetPieceCount(length, radius / density);
    if (pieces <= 1)
        return 0;
    const std::size_t before = outputPoints.size();
    AppendEvenlySpacedPoints(points, start, end, length, pieces, outputPoints, outputTypes);
    return outputPoints.size() - before;
}

} // namespace

namespace Tessaline {

void CreateCircleShapeData(const vec2& center, float radius, std::vector<vec2>& points,
                           std::vector<int>& types)
{
    AppendRoundOutline(center, radius, radius, radius, points, types);
}

void CreateEllipseShapeData(const vec2& p1, const vec2& p2, std::vector<vec2>& points,
                            std::vector<int>& types, bool circle)
{
    const vec2 center = (p1 + p2) / 2.0f;
    const vec2 half = p2 - center;
    if (!circle) {
        AppendRoundOutline(center, half.x, half.y, half.getDistance(), points, types);
        return;
    }
    const float radius = std::fmax(std::fabs(half.x), std::fabs(half.y));
    const vec2 circleCenter =
        p1 + vec2(p2.x > p1.x ? radius : -radius, p2.y > p1.y ? radius : -radius);
    AppendRoundOutline(circleCenter, radius, radius, radius, points, types);
}

void GetValidPositionList(std::vector<vec2>& points, std::vector<int>& types,
                          std::vector<std::vector<vec2>>& gradingPositions, bool& closed)
{
    if (points.empty() || types.empty())
        return;
    types.front() = kCornerType;
    // A single point is not a closed outline: it has no duplicate end to drop.
    const bool endsMeet =
        points.size() >= 2 && (points.front() - points.back()).getDistance() < kSamePointDistance;
    if (endsMeet) {
        closed = true;
        const bool controlPoint = types.back() == 1 || types.back() == 3;
        if (!controlPoint) {
            if (!gradingPositions.empty() && gradingPositions.size() == points.size())
                gradingPositions.pop_back();
            points.pop_back();
            types.pop_back();
        }
    }
    if (!closed)
        types.back() = kCornerType;
}

void MakeSmoothPointListAndPointTypeList(std::vector<vec2>& inputPoints,
                                         std::vector<int>& inputTypes,
                                         std::vector<vec2>& outputPoints,
                                         std::vector<int>& outputTypes, float density, bool closed)
{
    density = ClampDensity(density);
    if (inputPoints.empty() || inputTypes.empty())
        return;
    tsAssert(inputPoints.size() == inputTypes.size(), "src/core/geometry/OutlinePointList.cpp",
             __LINE__);
    if (inputPoints.size() != inputTypes.size())
        return; // the check ends the program; never read past the shorter list

    // A closed outline is walked back to its first point.
    std::vector<vec2> points = inputPoints;
    std::vector<int> types = inputTypes;
    if (closed) {
        points.push_back(inputPoints.front());
        types.push_back(inputTypes.front());
    }

    outputPoints.push_back(points.front());
    outputTypes.push_back(types.front());
    std::size_t appended = 1;
    std::size_t start = 0;    // the last corner
    float accumulated = 0.0f; // the outline's length from it to the point before
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float length = (points[i] - points[i - 1]).getDistance() + accumulated;
        if (types[i] != kCornerType) {
            accumulated = length;
            continue;
        }
        if (i - start >= 2)
            appended +=
                AppendSmoothRun(points, start, i, length, density, outputPoints, outputTypes);
        if (length > kSamePointDistance) {
            outputPoints.push_back(points[i]);
            outputTypes.push_back(kCornerType);
            ++appended;
        }
        accumulated = 0.0f;
        start = i;
    }

    // The closing copy of the first point leaves the output again. When the first point
    // is a curve point the walk never emits that copy, and the outline's first point alone
    // is no copy: then nothing is removed, so that no real point is lost.
    if (closed && inputTypes.front() == kCornerType && appended >= 2) {
        outputPoints.pop_back();
        outputTypes.pop_back();
    }
}

} // namespace Tessaline

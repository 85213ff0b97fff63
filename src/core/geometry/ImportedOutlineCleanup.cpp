#include "core/geometry/ImportedOutlineCleanup.h"

#include "cloth/DirectionAngle.h"
#include "core/system/Assertion.h"
#include "core/geometry/Geometry2DUtility.h"
#include "exchange/DXFPoint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr int kCornerPointType = 0;
constexpr int kCurvePointType = 2;

// A curve is a chain of pieces shorter than this that turns by less than kMaxTurnChange at
// each point, and turns steadily: each turn differs by less than kMaxTurnChange from the last.
constexpr float kMaxCurvePieceLength = 20.0f;
constexpr float kMaxTurnChange = 30.0f;

// Output ends closer than this count as the same point.
constexpr float kCoincidentPointDistance = 0.1f;

// The pieces of the outline around point i: from the point before, to the next point and
// from there to the one after. A repeated point adds no piece, so the next and the after
// point are the first ones further on at another position.
struct Neighbours {
    std::size_t prev;
    std::size_t next;
    std::size_t after;
};

// A piece shorter than this has no direction (the vector normalises to zero).
constexpr float kMinDirectionLength = 1e-5f;

bool HasNoDirection(const vec2& piece)
{
    return !(piece.getDistance() >= kMinDirectionLength);
}

// The first point after from, cyclically, that does not repeat it (from + 1 when all do).
std::size_t GetNextDistinct(const std::vector<Tessaline::DXFPoint>& points, std::size_t from)
{
    const std::size_t n = points.size();
    for (std::size_t step = 1; step < n; ++step) {
        const std::size_t j = (from + step) % n;
        if (!HasNoDirection(points[j].GetPosition() - points[from].GetPosition()))
            return j;
    }
    return (from + 1) % n;
}

Neighbours GetNeighbours(const std::vector<Tessaline::DXFPoint>& points, std::size_t i)
{
    const std::size_t n = points.size();
    const std::size_t next = GetNextDistinct(points, i);
    return {(i + n - 1) % n, next, GetNextDistinct(points, next)};
}

// True when point i lies on the point before it: the piece to it has no direction to test.
bool IsRepeatOfPrevious(const std::vector<Tessaline::DXFPoint>& points, std::size_t i)
{
    return HasNoDirection(points[i].GetPosition() - points[i - 1].GetPosition());
}

// Whether the corner i (incoming type 0) lies on a curve; turn receives its turn angle.
// inRun tells that the point before became a curve point, lastTurn that point's turn.
bool IsDetectedCurvePoint(const std::vector<Tessaline::DXFPoint>& points, std::size_t i, bool inRun,
                          float lastTurn, float& turn)
{
    const std::size_t n = points.size();
    const Neighbours around = GetNeighbours(points, i);
    if (points[around.prev].GetPointType() != kCornerPointType ||
        points[around.next].GetPointType() != kCornerPointType)
        return false;
    const vec2 a = points[i].GetPosition() - points[around.prev].GetPosition();
    const vec2 b = points[around.next].GetPosition() - points[i].GetPosition();
    if (!(a.getDistance() < kMaxCurvePieceLength && b.getDistance() < kMaxCurvePieceLength))
        return false;
    if (!(GetAngleDifference(a, b) < kMaxTurnChange))
        return false;
    turn = GetAngle(a, b);
    if (inRun)
        return GetAngleDifference(turn, lastTurn) < kMaxTurnChange;
    // A run begins here only when the next point turns alike.
    if (i + 2 > n || points[around.after].GetPointType() != kCornerPointType)
        return false;
    const vec2 c = points[around.after].GetPosition() - points[around.next].GetPosition();
    return GetAngleDifference(GetAngle(b, c), turn) < kMaxTurnChange;
}

// The point types after corner and curve detection, from the incoming types: the first
// point is a corner, curve points stay, corners on a steadily turning chain of short pieces
// become curve points, anything else becomes a corner. A corner that repeats the point
// before it becomes a curve point, so that the thinning drops it: left a corner, it would
// stay as a second corner on the same spot. The run of detected curve points passes over
// it.
std::vector<int> DetectCurvePoints(const std::vector<Tessaline::DXFPoint>& points)
{
    std::vector<int> types(points.size(), kCornerPointType);
    bool inRun = false;
    float lastTurn = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const int incoming = points[i].GetPointType();
        if (incoming == kCurvePointType) {
            types[i] = kCurvePointType;
            inRun = false;
            continue;
        }
        if (incoming != kCornerPointType) {
            inRun = false;
            continue;
        }
        if (IsRepeatOfPrevious(points, i)) {
            types[i] = kCurvePointType;
            continue;
        }
        float turn = 0.0f;
        inRun = IsDetectedCurvePoint(points, i, inRun, lastTurn, turn);
        if (inRun) {
            types[i] = kCurvePointType;
            lastTurn = turn;
        }
    }
    return types;
}

// Thins a run (corner, curve points, corner) and appends its surviving inner points to
// output as curve points.
void EmitThinnedRun(const std::vector<Tessaline::DXFPoint>& run,
                    std::vector<Tessaline::DXFPoint>& output, std::vector<bool>& deleted,
                    float tolerance, bool pair)
{
    std::vector<Tessaline::DXFPoint> kept;
    Tessaline::DeleteCloseCurvePoint(run, kept, deleted, tolerance, pair);
    for (std::size_t k = 1; k + 1 < kept.size(); ++k) {
        output.push_back(kept[k]);
        output.back().SetPointType(kCurvePointType);
    }
}

// The distance of two points: in the base size, or the least over it and the first
// gradingCount graded sizes that both points have.
float GetPointDistance(const Tessaline::DXFPoint& p, const std::vector<vec2>& pGrading,
                       const Tessaline::DXFPoint& q, const std::vector<vec2>& qGrading,
                       std::size_t gradingCount)
{
    float distance = (p.GetPosition() - q.GetPosition()).getDistance();
    const std::size_t common = std::min({gradingCount, pGrading.size(), qGrading.size()});
    for (std::size_t k = 0; k < common; ++k)
        distance = std::fmin(distance, (pGrading[k] - qGrading[k]).getDistance());
    return distance;
}

// Of the last kept point (at index kept) and the close point after it (at laterIndex; last
// is the final index), true when the kept one is dropped instead of the later one.
bool DropsEarlierPoint(const Tessaline::DXFPoint& earlier, std::size_t kept,
                       const Tessaline::DXFPoint& later, std::size_t laterIndex, std::size_t last)
{
    if (kept == 0)
        return false; // the first point is always kept
    if (laterIndex == last)
        return true; // and so is the last
    if (earlier.IsDeletable() || later.IsDeletable())
        return false;
    if (earlier.IsTurnPoint())
        return false;
    return later.IsTurnPoint();
}

} // namespace

namespace Tessaline {

void GetDeletedList(const std::vector<DXFPoint>& points, std::vector<bool>& deleted,
                    float tolerance, bool pair, bool useGrading)
{
    deleted.clear();
    const std::size_t n = points.size();
    if (n == 1 || (n == 2 && !pair)) {
        deleted.assign(n, false);
        return;
    }
    if (n == 0)
        return;

    deleted.push_back(false);
    std::vector<vec2> keptGrading =
        useGrading ? points[0].GradingPositionList() : std::vector<vec2>();
    const std::size_t gradingCount = keptGrading.size();
    std::size_t kept = 0;
    for (std::size_t j = 1; j < n; ++j) {
        std::vector<vec2> grading =
            gradingCount > 0 ? points[j].GradingPositionList() : std::vector<vec2>();
        const float distance =
            GetPointDistance(points[j], grading, points[kept], keptGrading, gradingCount);
        const bool close = distance < tolerance;
        if (close && !DropsEarlierPoint(points[kept], kept, points[j], j, n - 1)) {
            deleted.push_back(true);
            continue;
        }
        if (close)
            deleted[kept] = true;
        deleted.push_back(false);
        kept = j;
        keptGrading = std::move(grading);
    }
}

void DeleteCloseCurvePoint(const std::vector<DXFPoint>& run, std::vector<DXFPoint>& output,
                           std::vector<bool>& deleted, float tolerance, bool pair)
{
    tsAssert(run.size() > 2, "src/core/geometry/ImportedOutlineCleanup.cpp", __LINE__);
    if (run.size() <= 2)
        return; // the check ends the program; a run this short has no inner points

    std::vector<bool> marks;
    GetDeletedList(run, marks, tolerance, pair, false);
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!marks[i])
            output.push_back(run[i]);
    }
    deleted.insert(deleted.end(), marks.begin() + 1, marks.end() - 1);
}

bool MakeRightPointListAndPointTypeList(std::vector<DXFPoint>& points,
                                        std::vector<DXFPoint>& output, std::vector<bool>& deleted,
                                        bool closed, float tolerance, bool pair)
{
    deleted.clear();
    if (points.empty())
        return true;

    const std::vector<int> types = DetectCurvePoints(points);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].SetPointType(types[i]);

    // Each run of curve points is thinned between the corners that bound it; the outline's
    // last run ends at its first point.
    const std::size_t first = output.size();
    std::vector<DXFPoint> run;
    for (const DXFPoint& point : points) {
        if (point.GetPointType() != kCornerPointType) {
            run.push_back(point);
            continue;
        }
        if (run.size() >= 2) {
            run.push_back(point);
            EmitThinnedRun(run, output, deleted, tolerance, pair);
        }
        output.push_back(point);
        deleted.push_back(false);
        run.assign(1, point);
    }
    if (run.size() >= 2) {
        run.push_back(points.front());
        EmitThinnedRun(run, output, deleted, tolerance, pair);
    }

    // The ends of what this call appended.
    if (output.size() - first > 1) {
        output[first].SetPointType(kCornerPointType);
        const float endGap =
            (output[first].GetPosition() - output.back().GetPosition()).getDistance();
        if (!closed && endGap >= kCoincidentPointDistance)
            output.back().SetPointType(kCornerPointType);
    }
    return true;
}

bool MakeRightPointListAndPointTypeList(std::vector<vec2>& points, std::vector<int>& types,
                                        std::vector<vec2>& outputPoints,
                                        std::vector<int>& outputTypes, bool closed, float tolerance,
                                        bool pair)
{
    outputPoints.clear();
    outputTypes.clear();
    std::vector<DXFPoint> outline;
    outline.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A point without a type entry counts as a corner.
        const int type = i < types.size() ? types[i] : kCornerPointType;
        outline.emplace_back(points[i], type, false);
    }
    if (!outline.empty()) {
        outline.front().SetPointType(kCornerPointType);
        outline.back().SetPointType(kCornerPointType);
    }

    std::vector<DXFPoint> result;
    std::vector<bool> deleted;
    MakeRightPointListAndPointTypeList(outline, result, deleted, closed, tolerance, pair);
    for (const DXFPoint& point : result) {
        outputPoints.push_back(point.GetPosition());
        outputTypes.push_back(point.GetPointType());
    }
    return true;
}

} // namespace Tessaline

// The strip edge builder of ThickRegion: the outer edges along the drawn pattern line, their
// normals, the offset edges, joints, short-edge merging, crossings and the validity pass.
#include "sewingstyle/ThickRegion.h"

#include "core/system/Assertion.h"
#include "geometry2d/EdgeVoxel.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

namespace Tessaline {

namespace {

constexpr const char* kStripEdgeSourceFile = "ThickRegion";
// Points nearer than this are one point.
constexpr float kStripCoincidentDistance = 1e-5f;
// Edges shorter than this are merged into their neighbours.
constexpr float kStripShortEdgeLength = 0.1f;
// Below this sine two joined edges count as parallel (their ends diverge).
constexpr float kStripParallelSine = 0.001f;
// The cosine just below 0: a meeting angle over 90 degrees.
constexpr float kStripObtuseCosine = -4.371139e-8f;
// The validity pass lets an edge come this much nearer to the line than the offset.
constexpr float kStripValidityMargin = 0.1f;
// The padding of the edge boxes of the crossing grid.
constexpr float kStripCrossingBoxPad = 0.50001f;

// The index of line in the shape's line list; -1 when absent.
int FindStripLineIndex(const LineList& lines, const Line* line)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line)
            return int(i);
    return -1;
}

// The segments of one pattern line in world coordinates: one for a straight line, the
// drawn-curve segments for a curve (its end points when it has fewer than two draw points).
std::vector<std::pair<vec2, vec2>> PatternLineSegmentsInWorld(const Line* line, const mat3& toWorld)
{
    std::vector<std::pair<vec2, vec2>> segments;
    const PointList& drawn = line->GetDrawCurvePoints();
    if (line->GetLineType() == LINE_TYPE_STRAIGHT || drawn.size() < 2) {
        segments.emplace_back(toWorld * line->GetStartPt()->GetPosition(),
                              toWorld * line->GetEndPt()->GetPosition());
        return segments;
    }
    for (size_t k = 0; k + 1 < drawn.size(); ++k)
        segments.emplace_back(toWorld * drawn[k]->GetPosition(),
                              toWorld * drawn[k + 1]->GetPosition());
    return segments;
}

} // namespace

// ---- outer edges ----

ThickPoint* ThickRegion::AddPointToPointContainer(const vec2& p, std::vector<ThickPoint*>& points)
{
    for (ThickPoint* point : points)
        if ((point->m_Position - p).norm() < kStripCoincidentDistance)
            return point;
    auto* point = new ThickPoint(p, std::uint32_t(points.size()), false);
    points.push_back(point);
    return point;
}

void ThickRegion::GetOuterLineListFromDrawCurvePoint(std::vector<ThickLine*>& outerLines,
                                                     std::vector<ThickPoint*>& outerPoints,
                                                     bool unused)
{
    GetOuterLineListFromDrawCurvePoint(m_pThickParametricLine, outerLines, outerPoints, unused);
}

std::vector<ThickRegion::CoveredLineRange>
ThickRegion::GetCoveredLineRanges(ThickParametricLine* line)
{
    std::vector<CoveredLineRange> ranges;
    Shape2D* shape = line ? line->GetShape2D() : nullptr;
    tsAssert(shape != nullptr, kStripEdgeSourceFile, __LINE__);
    if (!shape)
        return ranges;
    const LineList& lines = shape->GetLineList();
    const int count = int(lines.size());
    const int startIndex = FindStripLineIndex(lines, line->GetStartLine());
    tsAssert(startIndex >= 0, kStripEdgeSourceFile, __LINE__);
    if (startIndex < 0 || count == 0)
        return ranges;
    const bool loop = line->IsLoop(false);
    const bool forward = line->GetDirection();
    const Line* endLine = line->GetEndLine();
    const float endRatio = line->GetEndRatio();
    int index = startIndex;
    float from = line->GetStartRatio();
    int endVisits = 0;
    // A walk never visits more lines than the outline has, plus the end line again.
    for (int step = 0; step <= count; ++step) {
        Line* current = lines[size_t(index)];
        float to = forward ? 1.0f : 0.0f;
        bool reachedEnd = false;
        if (current == endLine) {
            ++endVisits;
            // A loop that starts and ends on one line ends on its second visit of it, where it
            // closes at the end ratio, so that no stretch is covered twice; a loop whose end was
            // made canonical on the line before its start ends on its first visit.
            const bool mayEnd = !loop || current != line->GetStartLine() || endVisits == 2;
            const bool inRange = forward ? from <= endRatio : endRatio <= from;
            if (mayEnd && inRange) {
                to = endRatio;
                reachedEnd = true;
            }
        }
        if (from != to)
            ranges.push_back({current, std::clamp(from, 0.0f, 1.0f), std::clamp(to, 0.0f, 1.0f)});
        if (reachedEnd || (loop && count == 1))
            break;
        index = forward ? (index + 1) % count : (index - 1 + count) % count;
        from = forward ? 0.0f : 1.0f;
    }
    return ranges;
}

void ThickRegion::GetOuterLineListFromDrawCurvePoint(ThickParametricLine* line,
                                                     std::vector<ThickLine*>& outerLines,
                                                     std::vector<ThickPoint*>& outerPoints, bool)
{
    outerLines.clear();
    Shape2D* shape = line ? line->GetShape2D() : nullptr;
    // The drawn curve of every covered line, in walking order.
    std::vector<std::pair<Line*, std::vector<vec2>>> kept;
    size_t totalPoints = 0;
    for (const CoveredLineRange& range : GetCoveredLineRanges(line)) {
        std::vector<vec2> points;
        range.line->GetDrawCurvePoint(range.from, range.to, points);
        if (!points.empty()) {
            totalPoints += points.size();
            kept.emplace_back(range.line, std::move(points));
        }
    }
    tsAssert(totalPoints % 2 == 0, kStripEdgeSourceFile, __LINE__);
    if (!shape)
        return;

    const mat3 toWorld = shape->GetLtoW();
    const bool bothSides = line->IsInnerShapeTLine() && line->GetBothSideOnInnserShape();
    for (int pass = 0; pass < (bothSides ? 2 : 1); ++pass) {
        for (const auto& [patternLine, points] : kept) {
            tsAssert(patternLine != nullptr && points.size() % 2 == 0, kStripEdgeSourceFile,
                     __LINE__);
            for (size_t k = 0; k + 1 < points.size(); k += 2) {
                const ThickPoint* p = AddPointToPointContainer(toWorld * points[k], outerPoints);
                const ThickPoint* q =
                    AddPointToPointContainer(toWorld * points[k + 1], outerPoints);
                // A zero-length piece of the drawn curve has no direction and no normal.
                if (p == q)
                    continue;
                outerLines.push_back(new ThickLine(
                    p->m_Index, q->m_Index,
                    m_ThickRegionType == THICK_REGION_PROPERTY ? patternLine : nullptr));
            }
        }
    }
}

void ThickRegion::GetOuterLineListFromMeshPointIndex(std::vector<ThickLine*>& outerLines,
                                                     std::vector<ThickPoint*>& outerPoints)
{
    outerLines.clear();
    Pattern* pattern = m_pThickParametricLine ? m_pThickParametricLine->GetPattern() : nullptr;
    Shape2D* shape = GetLineShape();
    if (!pattern || !shape)
        return;
    const mat3 toWorld = shape->GetLtoW();
    if (IsLoop()) {
        const bool forward = m_pThickParametricLine->GetDirection();
        const LineList& lines = shape->GetLineList();
        for (size_t k = 0; k < lines.size(); ++k) {
            Line* line = lines[forward ? k : lines.size() - 1 - k];
            InsertOuterLineToList(line, toWorld, forward ? 0.0f : 1.0f, forward ? 1.0f : 0.0f,
                                  outerLines, outerPoints);
        }
        return;
    }
    for (const CoveredLineRange& range : GetCoveredLineRanges(m_pThickParametricLine))
        InsertOuterLineToList(range.line, toWorld, range.from, range.to, outerLines, outerPoints);
}

void ThickRegion::InsertOuterLineToList(Line* line, mat3 localToWorld, float fromRatio,
                                        float toRatio, std::vector<ThickLine*>& outerLines,
                                        std::vector<ThickPoint*>& outerPoints)
{
    Pattern* pattern = m_pThickParametricLine ? m_pThickParametricLine->GetPattern() : nullptr;
    const vec2* meshPositions =
        pattern ? static_cast<const Mesh2D*>(pattern)->GetPosition2DArray() : nullptr;
    const std::vector<unsigned>& meshPoints = line->GetMeshPointIndexList();
    if (!meshPositions || meshPoints.size() < 2)
        return;
    const auto meshPointAt = [&](float ratio) {
        return line->GetLineType() == LINE_TYPE_STRAIGHT
                   ? line->GetMeshPointIndex(ratio, false)
                   : line->GetMeshPointIndexFromAlpha(ratio, meshPositions, localToWorld);
    };
    const int from = meshPointAt(fromRatio);
    const int to = meshPointAt(toRatio);
    // The edges follow the walking direction, so that the chain runs on from line to line.
    const int step = from <= to ? 1 : -1;
    for (int k = from; k != to; k += step) {
        const ThickPoint* p =
            AddPointToPointContainer(meshPositions[meshPoints[size_t(k)]], outerPoints);
        const ThickPoint* q =
            AddPointToPointContainer(meshPositions[meshPoints[size_t(k + step)]], outerPoints);
        if (p != q)
            outerLines.push_back(new ThickLine(p->m_Index, q->m_Index, line));
    }
}

// ---- normals ----

void ThickRegion::ComputeLineListNormal(std::vector<ThickLine*>& outerLines,
                                        std::vector<ThickPoint*>& outerPoints)
{
    ComputeLineListNormal(m_pThickParametricLine, outerLines, outerPoints);
}

void ThickRegion::ComputeLineListNormal(ThickParametricLine* line,
                                        std::vector<ThickLine*>& outerLines,
                                        std::vector<ThickPoint*>& outerPoints)
{
    Shape2D* shape = line ? line->GetShape2D() : nullptr;
    if (!shape || outerLines.empty())
        return;
    const vec2 a = outerLines[0]->GetStartPosition(outerPoints);
    vec2 b = outerLines[0]->GetEndPosition(outerPoints);
    if (outerLines.size() > 2 && (b - a).norm() <= kStripCoincidentDistance)
        b = outerLines[1]->GetEndPosition(outerPoints);
    const vec2 probe = (a + b) * 0.5f + 0.01f * GetPerpendicularVectorToEdgeDirVec(a, b);
    bool inside;
    if (shape->GetLineList().IsClosed()) {
        inside = shape->IsInside(shape->GetWtoL() * probe);
    } else {
        const mat3 toWorld = shape->GetLtoW();
        inside = toWorld(0, 0) * toWorld(1, 1) < 0.0f;
    }
    const bool innerShape = line->IsInnerShapeTLine();
    const bool hole = shape->GetElementType() != ElementType::Pattern && shape->IsBoundary();
    const bool bothSides = innerShape && line->GetBothSideOnInnserShape();
    const size_t count = outerLines.size();
    for (size_t i = 0; i < count; ++i) {
        ThickLine* edge = outerLines[i];
        vec2 n = GetPerpendicularVectorToEdgeDirVec(edge->GetStartPosition(outerPoints),
                                                    edge->GetEndPosition(outerPoints));
        const bool flips[] = {!inside, hole, innerShape && line->GetSign(),
                              bothSides && i >= count / 2};
        for (bool flip : flips)
            if (flip)
                n = -n;
        edge->m_Normal = n;
    }
}

void ThickRegion::UpdateThickLineNormal(ThickLine* edge, vec2 direction) const
{
    direction.normalize();
    const vec2 d =
        edge->GetEndPosition(m_ThickPointList) - edge->GetStartPosition(m_ThickPointList);
    vec2 n(-d.y, d.x);
    n.normalize();
    if (dot(n, direction) < 0.0f)
        n = -n;
    edge->m_Normal = n;
}

// ---- offsetting ----

void ThickRegion::RemoveLineWithInterSectingNormal(std::vector<ThickLine*>& outerLines,
                                                   std::vector<ThickPoint*>& outerPoints)
{
    RemoveLineWithInterSectingNormal(outerLines, outerPoints, GetOffsetForThickLine());
}

void ThickRegion::RemoveLineWithInterSectingNormal(std::vector<ThickLine*>& outerLines,
                                                   std::vector<ThickPoint*>& outerPoints,
                                                   float offset)
{
    const size_t count = outerLines.size();
    if (count < 2)
        return;
    const bool loop = m_pThickParametricLine && IsLoop();
    std::vector<bool> marked(count, false);
    for (size_t i = 0; i < count; ++i) {
        const ThickLine* edge = outerLines[i];
        vec2 previousNormal, nextNormal;
        if (i > 0 || loop)
            previousNormal = outerLines[(i + count - 1) % count]->m_Normal;
        if (i + 1 < count || loop)
            nextNormal = outerLines[(i + 1) % count]->m_Normal;
        const vec2 startDirection = GetNormalized(previousNormal + edge->m_Normal);
        const vec2 endDirection = GetNormalized(edge->m_Normal + nextNormal);
        const vec2 a = edge->GetStartPosition(outerPoints);
        const vec2 b = edge->GetEndPosition(outerPoints);
        vec2 hit;
        if (GetSegToSegIntersection(a, a + offset * startDirection, b, b + offset * endDirection,
                                    hit))
            marked[i] = true;
    }
    for (size_t i = count; i-- > 0;) {
        if (!marked[i])
            continue;
        delete outerLines[i];
        outerLines.erase(outerLines.begin() + long(i));
    }
}

void ThickRegion::AddPotentialPointsToPointContainer(std::vector<ThickLine*>& outerLines,
                                                     std::vector<ThickPoint*>& outerPoints)
{
    AddPotentialPointsToPointContainer(outerLines, outerPoints, GetOffsetForThickLine());
}

void ThickRegion::AddPotentialPointsToPointContainer(std::vector<ThickLine*>& outerLines,
                                                     std::vector<ThickPoint*>& outerPoints,
                                                     float offset)
{
    const size_t count = outerLines.size();
    for (size_t i = 0; i < count; ++i) {
        const ThickLine* edge = outerLines[i];
        vec2 p = edge->GetStartPosition(outerPoints) + offset * edge->m_Normal;
        vec2 q = edge->GetEndPosition(outerPoints) + offset * edge->m_Normal;
        if (i == 0) {
            const ThickLine* last = outerLines.back();
            const vec2 lastStart = last->GetStartPosition(outerPoints);
            const vec2 lastEnd = last->GetEndPosition(outerPoints);
            if (cross(lastStart - lastEnd, lastEnd - p) == 0.0f)
                p = p + offset * last->m_Normal;
        }
        if (i + 1 == count) {
            const ThickLine* first = outerLines.front();
            const vec2 firstStart = first->GetStartPosition(outerPoints);
            const vec2 firstEnd = first->GetEndPosition(outerPoints);
            if (cross(firstStart - firstEnd, q - firstStart) == 0.0f)
                q = q + offset * first->m_Normal;
        }
        const std::uint32_t start = AddPointToPointContainer(p, m_ThickPointList)->m_Index;
        const std::uint32_t end = AddPointToPointContainer(q, m_ThickPointList)->m_Index;
        // An edge collapsed onto one point has no direction; the strip goes without it.
        if (start == end)
            continue;
        m_ThickLineList.push_back(new ThickLine(start, end, edge->m_Normal, edge->m_pLine));
    }
}

// ---- the pipeline ----

void ThickRegion::ComputeThickLine(std::vector<ThickLine*>& outerLines,
                                   std::vector<ThickPoint*>& outerPoints)
{
    ComputeLineListNormal(outerLines, outerPoints);
    const float offset = GetOffsetForThickLine();
    if (offset != 0.0f) {
        RemoveLineWithInterSectingNormal(outerLines, outerPoints);
        AddPotentialPointsToPointContainer(outerLines, outerPoints);
        if (m_ThickLineList.empty())
            return;
        ConnectNeighborThickLine();
        MergeShortThickLine();
        UseGridToFindIntersectingPoints();
        bool unused1 = false, unused2 = false;
        TraverseAndCheckIfValid(unused1, unused2);
        RemoveRepeatedThickLine();
    } else {
        tsAssert(m_ThickLineList.empty(), kStripEdgeSourceFile, __LINE__);
        // Indices stay valid: the points are copied in container order.
        for (const ThickPoint* point : outerPoints)
            m_ThickPointList.push_back(new ThickPoint(*point));
        for (const ThickLine* edge : outerLines)
            m_ThickLineList.push_back(new ThickLine(*edge));
    }
    // The curved joints and the extension of the ends to the outline are not built here:
    // the strip keeps the ends and joints of the offset edges.
}

// ---- joints ----

void ThickRegion::ConnectNeighborThickLine()
{
    if (m_ThickLineList.empty())
        return;
    const bool loop = IsLoop();
    const size_t pairs = loop ? m_ThickLineList.size() : m_ThickLineList.size() - 1;
    auto it = m_ThickLineList.begin();
    for (size_t pair = 0; pair < pairs; ++pair) {
        auto nextIt = std::next(it);
        const bool wraps = nextIt == m_ThickLineList.end();
        if (wraps)
            nextIt = m_ThickLineList.begin();
        ThickLine* cur = *it;
        ThickLine* next = *nextIt;
        // Edges inserted between the two go before next (after the last edge when wrapping).
        const auto insertAt = wraps ? m_ThickLineList.end() : nextIt;
        const vec2 a = cur->GetStartPosition(m_ThickPointList);
        const vec2 b = cur->GetEndPosition(m_ThickPointList);
        const vec2 c = next->GetStartPosition(m_ThickPointList);
        const vec2 d = next->GetEndPosition(m_ThickPointList);
        vec2 crossing;
        if (GetSegToSegIntersection(a, b, c, d, crossing)) {
            const std::uint32_t index =
                AddPointToPointContainer(crossing, m_ThickPointList)->m_Index;
            cur->m_EndIndex = index;
            next->m_StartIndex = index;
        } else {
            const vec2 u = GetNormalized(b - a);
            const vec2 v = GetNormalized(c - d);
            const float sine = cross(u, v);
            const float t1 = cross(c - b, v);
            const float t2 = cross(b - c, u);
            vec2 meeting;
            if (-t2 / sine > 0.0f && t1 / sine > 0.0f && std::fabs(sine) > kStripParallelSine &&
                GetLineToLineInstersection(b, b + u, c, c + v, meeting)) {
                const float k = dot(GetNormalized(b - meeting), GetNormalized(c - meeting));
                if (k < kStripObtuseCosine || !IsRightAngled()) {
                    const std::uint32_t index =
                        AddPointToPointContainer(meeting, m_ThickPointList)->m_Index;
                    cur->m_EndIndex = index;
                    next->m_StartIndex = index;
                } else {
                    const vec2 three[3] = {meeting, b, c};
                    const std::uint32_t corner =
                        AddPointToPointContainer(GetPerpendicularPoint(three), m_ThickPointList)
                            ->m_Index;
                    auto* first = new ThickLine(cur->m_EndIndex, corner, cur->m_pLine);
                    auto* second = new ThickLine(corner, next->m_StartIndex, next->m_pLine);
                    first->m_bCorner = second->m_bCorner = true;
                    UpdateThickLineNormal(first, cur->m_Normal);
                    UpdateThickLineNormal(second, next->m_Normal);
                    m_ThickLineList.insert(insertAt, first);
                    m_ThickLineList.insert(insertAt, second);
                }
            } else {
                auto* bridge = new ThickLine(cur->m_EndIndex, next->m_StartIndex,
                                             IsOutterSeamAllowance() ? cur->m_pLine : nullptr);
                UpdateThickLineNormal(bridge, GetNormalized(cur->m_Normal + next->m_Normal));
                m_ThickLineList.insert(insertAt, bridge);
            }
        }
        it = wraps ? m_ThickLineList.end() : nextIt;
    }
}

// ---- short edges ----

void ThickRegion::MergeShortThickLine()
{
    if (m_ThickLineList.size() < 2)
        return;
    const bool loop = IsLoop();
    const size_t rounds = m_ThickLineList.size();
    auto it = m_ThickLineList.begin();
    for (size_t step = 0; step < rounds && m_ThickLineList.size() >= 2; ++step) {
        if (it == m_ThickLineList.end()) {
            if (!loop)
                break;
            it = m_ThickLineList.begin();
        }
        auto nextIt = std::next(it);
        if (nextIt == m_ThickLineList.end()) {
            // The last edge of an open chain is never examined.
            if (!loop)
                break;
            nextIt = m_ThickLineList.begin();
        }
        const auto previousIt =
            it == m_ThickLineList.begin() ? std::prev(m_ThickLineList.end()) : std::prev(it);
        ThickLine* cur = *it;
        ThickLine* previous = *previousIt;
        ThickLine* next = *nextIt;
        const float length =
            (cur->GetEndPosition(m_ThickPointList) - cur->GetStartPosition(m_ThickPointList))
                .norm();
        if (length >= kStripShortEdgeLength) {
            ++it;
            continue;
        }
        const bool joinedBefore = cur->m_StartIndex == previous->m_EndIndex;
        const bool joinedAfter = cur->m_EndIndex == next->m_StartIndex;
        if (!loop && it == m_ThickLineList.begin()) {
            next->m_StartIndex = cur->m_StartIndex;
            UpdateThickLineNormal(next, next->m_Normal);
        } else if (joinedBefore && joinedAfter) {
            const vec2 middle =
                (cur->GetStartPosition(m_ThickPointList) + cur->GetEndPosition(m_ThickPointList)) *
                0.5f;
            const std::uint32_t index = AddPointToPointContainer(middle, m_ThickPointList)->m_Index;
            previous->m_EndIndex = index;
            next->m_StartIndex = index;
            UpdateThickLineNormal(previous, previous->m_Normal);
            UpdateThickLineNormal(next, next->m_Normal);
        } else if (joinedBefore) {
            previous->m_EndIndex = cur->m_EndIndex;
            UpdateThickLineNormal(previous, previous->m_Normal);
        } else if (joinedAfter) {
            next->m_StartIndex = cur->m_StartIndex;
            UpdateThickLineNormal(next, next->m_Normal);
        } else {
            tsAssert(false, kStripEdgeSourceFile, __LINE__);
            ++it;
            continue;
        }
        delete cur;
        it = m_ThickLineList.erase(it);
    }
}

// ---- crossings ----

float ThickRegion::ComputeThickLineBoundAndAvgLen(std::vector<vec2>& boundMin,
                                                  std::vector<vec2>& boundMax, float pad) const
{
    boundMin.clear();
    boundMax.clear();
    float total = 0.0f;
    for (const ThickLine* edge : m_ThickLineList) {
        const vec2 a = edge->GetStartPosition(m_ThickPointList);
        const vec2 b = edge->GetEndPosition(m_ThickPointList);
        const vec2 low(std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad);
        const vec2 high(std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad);
        boundMin.push_back(low);
        boundMax.push_back(high);
        total += (high - low).norm();
    }
    return boundMin.empty() ? 0.0f : total / float(boundMin.size());
}

void ThickRegion::UseGridToFindIntersectingPoints()
{
    std::vector<vec2> boundMin, boundMax;
    const float meanDiagonal =
        ComputeThickLineBoundAndAvgLen(boundMin, boundMax, kStripCrossingBoxPad);
    const size_t count = m_ThickLineList.size();
    tsAssert(boundMin.size() == count, kStripEdgeSourceFile, __LINE__);
    if (count == 0)
        return;
    EdgeVoxel grid;
    grid.Create(unsigned(2 * count), 10);
    grid.SetVoxelLength(meanDiagonal);
    grid.RegisterEdge(m_ThickLineList, boundMin, boundMax);

    const std::vector<ThickLine*> edges(m_ThickLineList.begin(), m_ThickLineList.end());
    std::vector<std::vector<vec2>> splitPoints(count);
    for (size_t i = 0; i < count; ++i) {
        const vec2 a = edges[i]->GetStartPosition(m_ThickPointList);
        const vec2 b = edges[i]->GetEndPosition(m_ThickPointList);
        int low[2], high[2];
        grid.GetGridIndex(boundMin[i], low);
        grid.GetGridIndex(boundMax[i], high);
        ForEachItemInCells(grid, low, high, [&](unsigned item) {
            const size_t j = item;
            if (j >= count || (i > j ? i - j : j - i) <= 1)
                return;
            ThickLine* other = edges[j];
            const vec2 c = other->GetStartPosition(m_ThickPointList);
            const vec2 d = other->GetEndPosition(m_ThickPointList);
            const std::pair<std::uint32_t, std::uint32_t> ends[] = {
                {edges[i]->m_StartIndex, other->m_StartIndex},
                {edges[i]->m_StartIndex, other->m_EndIndex},
                {edges[i]->m_EndIndex, other->m_StartIndex},
                {edges[i]->m_EndIndex, other->m_EndIndex}};
            for (const auto& [mine, theirs] : ends) {
                ThickPoint* p = m_ThickPointList[mine];
                ThickPoint* q = m_ThickPointList[theirs];
                if ((p->m_Position - q->m_Position).norm() < kStripCoincidentDistance) {
                    p->m_bCrossing = q->m_bCrossing = true;
                    return;
                }
            }
            if (GetClosestDistanceOnLine(c, d, a) < kStripCoincidentDistance) {
                splitPoints[j].push_back(a);
                m_ThickPointList[edges[i]->m_StartIndex]->m_bCrossing = true;
            } else if (GetClosestDistanceOnLine(c, d, b) < kStripCoincidentDistance) {
                splitPoints[j].push_back(b);
                m_ThickPointList[edges[i]->m_EndIndex]->m_bCrossing = true;
            } else if (GetClosestDistanceOnLine(a, b, c) < kStripCoincidentDistance) {
                splitPoints[i].push_back(c);
            } else if (GetClosestDistanceOnLine(a, b, d) < kStripCoincidentDistance) {
                splitPoints[i].push_back(d);
            } else {
                vec2 crossing;
                if (GetSegToSegIntersection(a, b, c, d, crossing))
                    splitPoints[i].push_back(crossing);
            }
        });
    }
    size_t index = 0;
    for (auto it = m_ThickLineList.begin(); it != m_ThickLineList.end(); ++index) {
        auto next = std::next(it);
        if (!splitPoints[index].empty())
            SplitThickLine(splitPoints[index], it);
        it = next;
    }
}

void ThickRegion::SplitThickLine(std::vector<vec2> splitPoints, std::list<ThickLine*>::iterator& it)
{
    if (splitPoints.empty())
        return;
    ThickLine* edge = *it;
    const vec2 start = edge->GetStartPosition(m_ThickPointList);
    std::map<float, vec2> ordered;
    for (const vec2& p : splitPoints)
        ordered.emplace((p - start).norm(), p);
    const std::uint32_t endIndex = edge->m_EndIndex;
    const vec2 normal = edge->m_Normal;
    Line* line = edge->m_pLine;
    std::uint32_t previous = edge->m_StartIndex;
    auto position = m_ThickLineList.erase(it);
    delete edge;
    auto last = m_ThickLineList.end();
    for (const auto& entry : ordered) {
        ThickPoint* point = AddPointToPointContainer(entry.second, m_ThickPointList);
        if (point->m_Index == previous ||
            (point->m_Position - m_ThickPointList[previous]->m_Position).norm() <=
                kStripCoincidentDistance)
            continue;
        point->m_bCrossing = true;
        last =
            m_ThickLineList.insert(position, new ThickLine(previous, point->m_Index, normal, line));
        previous = point->m_Index;
    }
    if (previous != endIndex)
        last = m_ThickLineList.insert(position, new ThickLine(previous, endIndex, normal, line));
    it = last == m_ThickLineList.end() ? position : last;
}

// ---- validity ----

std::vector<Line*> ThickRegion::GetValidityRangeLines() const
{
    std::vector<Line*> range;
    Shape2D* shape = GetLineShape();
    if (!shape)
        return range;
    const LineList& lines = shape->GetLineList();
    const int count = int(lines.size());
    if (count == 0)
        return range;
    const bool forward = m_pThickParametricLine->GetDirection();
    const int startIndex = FindStripLineIndex(lines, m_pThickParametricLine->GetStartLine());
    const int endIndex = FindStripLineIndex(lines, m_pThickParametricLine->GetEndLine());
    if (IsLoop() || startIndex < 0 || endIndex < 0) {
        for (int k = 0; k < count; ++k)
            range.push_back(lines[size_t(forward ? k : count - 1 - k)]);
        return range;
    }
    for (int index = startIndex, step = 0; step < count; ++step) {
        range.push_back(lines[size_t(index)]);
        if (index == endIndex)
            break;
        index = forward ? (index + 1) % count : (index - 1 + count) % count;
    }
    return range;
}

void ThickRegion::TraverseAndCheckIfValid(bool&, bool&)
{
    Shape2D* shape = GetLineShape();
    if (!shape)
        return;
    const float offset = std::fabs(GetOffsetForThickLine());
    const mat3 toWorld = shape->GetLtoW();
    for (Line* line : GetValidityRangeLines())
        line->CreateGridForDrawCurveLine(2.0f * offset, toWorld);
    for (auto it = m_ThickLineList.begin(); it != m_ThickLineList.end();) {
        ThickLine* edge = *it;
        if (!edge->m_bCorner && !IsValidEntireThickLine(edge, 0)) {
            delete edge;
            it = m_ThickLineList.erase(it);
        } else {
            ++it;
        }
    }
}

bool ThickRegion::IsValidEntireThickLine(ThickLine* edge, unsigned)
{
    return IsValidThickLine(edge->GetStartPosition(m_ThickPointList),
                            edge->GetEndPosition(m_ThickPointList));
}

bool ThickRegion::IsValidThickLine(const vec2& a, const vec2& b)
{
    Shape2D* shape = GetLineShape();
    if (!m_pThickParametricLine || !m_pThickParametricLine->GetPattern() || !shape ||
        shape->GetLineList().empty())
        return false;
    const float tolerance = std::fabs(GetOffsetForThickLine()) - kStripValidityMargin;
    const mat3 toWorld = shape->GetLtoW();
    for (const Line* line : GetValidityRangeLines()) {
        const PointList& drawn = line->GetDrawCurvePoints();
        if (line->GetLineType() == LINE_TYPE_STRAIGHT || drawn.size() < 2) {
            for (const auto& [p, q] : PatternLineSegmentsInWorld(line, toWorld))
                if (GetClosestDistanceBetweenLines(p, q, a, b) < tolerance)
                    return false;
            continue;
        }
        // Only the drawn-curve segments filed in the cells around the edge can be near it.
        const EdgeVoxel& grid = line->GetDrawCurveGrid();
        int cellA[2], cellB[2];
        grid.GetGridIndex(a, cellA);
        grid.GetGridIndex(b, cellB);
        std::vector<bool> tested(drawn.size(), false);
        const int low[2] = {std::min(cellA[0], cellB[0]) - 1, std::min(cellA[1], cellB[1]) - 1};
        const int high[2] = {std::max(cellA[0], cellB[0]) + 1, std::max(cellA[1], cellB[1]) + 1};
        bool near = false;
        ForEachItemInCells(grid, low, high, [&](unsigned segment) {
            if (near || segment + 1 >= drawn.size() || tested[segment])
                return;
            tested[segment] = true;
            const vec2 p = toWorld * drawn[segment]->GetPosition();
            const vec2 q = toWorld * drawn[segment + 1]->GetPosition();
            near = GetClosestDistanceBetweenLines(p, q, a, b) < tolerance;
        });
        if (near)
            return false;
    }
    return true;
}

// Where the outline folds back on itself (a spike), the offset edges of both sides of the
// fold are cut at their crossings and the pieces beside the fold dropped; what remains of the
// two sides can be the same piece twice. A piece is kept once per side of the strip.
void ThickRegion::RemoveRepeatedThickLine()
{
    for (auto it = m_ThickLineList.begin(); it != m_ThickLineList.end(); ++it) {
        const ThickLine* kept = *it;
        for (auto other = std::next(it); other != m_ThickLineList.end();) {
            const ThickLine* edge = *other;
            const bool samePoints =
                (edge->m_StartIndex == kept->m_StartIndex &&
                 edge->m_EndIndex == kept->m_EndIndex) ||
                (edge->m_StartIndex == kept->m_EndIndex && edge->m_EndIndex == kept->m_StartIndex);
            if (samePoints && dot(edge->m_Normal, kept->m_Normal) > 0.0f) {
                delete edge;
                other = m_ThickLineList.erase(other);
            } else {
                ++other;
            }
        }
    }
}

// ---- sharp corners (not part of the update) ----

void ThickRegion::HandleSharpCorner(bool concave, bool convex)
{
    if (m_ThickLineList.size() < 2)
        return;
    const bool loop = IsLoop();
    for (auto it = m_ThickLineList.begin(); it != m_ThickLineList.end(); ++it) {
        auto nextIt = std::next(it);
        if (nextIt == m_ThickLineList.end()) {
            if (!loop)
                break;
            nextIt = m_ThickLineList.begin();
        }
        ThickLine* cur = *it;
        ThickLine* next = *nextIt;
        if (cur->m_EndIndex != next->m_StartIndex)
            continue;
        const vec2 a = cur->GetStartPosition(m_ThickPointList);
        const vec2 p = cur->GetEndPosition(m_ThickPointList);
        const vec2 c = next->GetEndPosition(m_ThickPointList);
        const vec2 bisector = GetNormalized(cur->m_Normal + next->m_Normal);
        const vec2 inward = GetNormalized((p - a) + (p - c));
        const float side = dot(bisector, inward);
        if (dot(a - p, c - p) <= kStripObtuseCosine)
            continue;
        if ((side <= 0.0f && concave) || (side > 0.0f && convex)) {
            const vec2 three[3] = {p, a, c};
            m_ThickPointList[cur->m_EndIndex]->m_Position = GetPerpendicularPoint(three);
            UpdateThickLineNormal(cur, cur->m_Normal);
            UpdateThickLineNormal(next, next->m_Normal);
        }
    }
}

} // namespace Tessaline

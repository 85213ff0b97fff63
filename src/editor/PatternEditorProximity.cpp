#include "editor/PatternEditor.h"

#include "geometry2d/EdgeVoxel.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Segment.h"
#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "meshing/SegmentEdge.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"

#include <QtCore/QObject>

#include <algorithm>

namespace Tessaline {

namespace {

constexpr float kProximityDistance = 0.5f;
constexpr float kProximityBoxMargin = 0.50001f;
constexpr float kBoundaryTooClose = 0.00001f;
constexpr float kCornerRatio = 2.0f;
constexpr float kCrossingPointTolerance = 0.1f;
constexpr unsigned kProximityBucketChunk = 10;

// Appends one edge per pair of consecutive entries of every segment of shape; the run is
// linked into a ring when the shape's lines are closed, else it has -1 at both ends.
void AppendShapeRing(Shape2D& shape, bool boundary, std::vector<SegmentEdge>& edges)
{
    const int first = int(edges.size());
    for (Segment* segment : shape.GetSegmentList()) {
        UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
        for (size_t i = 0; i + 1 < entries.size(); ++i) {
            const int k = int(edges.size());
            edges.emplace_back(entries[i], entries[i + 1], segment, unsigned(k), k - 1, k + 1,
                               boundary);
        }
    }
    const int last = int(edges.size()) - 1;
    if (last < first)
        return;
    const bool closed = shape.GetLineList().IsClosed();
    edges[size_t(first)].SetPrevEdgeIndex(closed ? last : -1);
    edges[size_t(last)].SetNextEdgeIndex(closed ? first : -1);
}

// The outline, then the holes, then the other inner shapes.
std::vector<SegmentEdge> MakeSegmentEdgeRing(Pattern& pattern)
{
    std::vector<SegmentEdge> edges;
    AppendShapeRing(pattern, true, edges);
    for (Shape2D* inner : pattern.GetInnerShapeList())
        if (inner && inner->IsHole())
            AppendShapeRing(*inner, true, edges);
    for (Shape2D* inner : pattern.GetInnerShapeList())
        if (inner && !inner->IsHole())
            AppendShapeRing(*inner, false, edges);
    return edges;
}

void MakeSegmentEdgeGrid(std::vector<SegmentEdge>& edges, EdgeVoxel& grid)
{
    float cellLength = 0.0f;
    ComputeEdgeBounding(edges, cellLength, kProximityBoxMargin);
    grid.Clear();
    grid.Create(2 * unsigned(edges.size()), kProximityBucketChunk);
    grid.SetVoxelLength(cellLength);
    grid.RegisterEdge(edges);
}

// The distinct edge indices of one cell's bucket, in bucket order (a bucket may hold an
// edge twice, or edges of other cells).
std::vector<unsigned> EdgesOfBucket(const EdgeVoxel& grid, unsigned bucket, size_t edgeCount)
{
    std::vector<unsigned> out;
    const unsigned* items = grid.GetHashItems(bucket);
    const unsigned count = grid.GetHashItemCount(bucket);
    for (unsigned k = 0; items && k < count; ++k)
        if (items[k] < edgeCount && std::find(out.begin(), out.end(), items[k]) == out.end())
            out.push_back(items[k]);
    return out;
}

struct ProximityCandidate {
    vec2 position;
    unsigned edge;
    bool otherFirst;
};

QString TooCloseMessage(const Pattern& pattern)
{
    return QObject::tr(
               "Pattern segments are too close. Please move them further apart from each other.") +
           QObject::tr("Pattern Name: %1").arg(pattern.GetName(), 0, QChar(' '));
}

QString IntersectingMessage(const Pattern& pattern)
{
    return QObject::tr("Pattern outlines are intersecting. Please decrease the Particle Distance "
                       "of the Pattern.") +
           QObject::tr(" Pattern Name: %1").arg(pattern.GetName(), 0, QChar(' '));
}

// The candidate edges near vertex (e, atStart) at p, with the point of each nearest to p;
// false when a boundary edge lies on the vertex of another boundary edge.
bool FindProximityCandidates(std::vector<SegmentEdge>& edges, const EdgeVoxel& grid, unsigned e,
                             bool atStart, const vec2& p, UBP* real,
                             std::vector<ProximityCandidate>& candidates)
{
    int cell[2];
    grid.GetGridIndex(p, cell);
    for (unsigned c : EdgesOfBucket(grid, grid.GetBucketIndex(cell[0], cell[1]), edges.size())) {
        SegmentEdge& other = edges[c];
        const vec2 s = other.GetStartPosition();
        const vec2 t = other.GetEndPosition();
        const bool touchesNeighbour = IsConnected(edges, c, e, atStart);
        if (edges[e].IsBoundary() && other.IsBoundary()) {
            if (!touchesNeighbour && GetClosestDistanceOnLine(s, t, p) <= kBoundaryTooClose)
                return false;
            continue;
        }
        if (!other.IsInsideBox(p) || touchesNeighbour ||
            GetClosestDistanceOnLine(s, t, p) > kProximityDistance || other.Include(real))
            continue;
        float along = 0.0f;
        GetClosestPositionOnLine(s, t, p, along);
        along = std::min(1.0f, std::max(0.0f, along));
        const vec2 q = s + (t - s) * along;
        if (along < 0.5f && (q - s).norm() <= kProximityDistance &&
            IsConnected(edges, c, true, e, atStart))
            continue;
        if (along >= 0.5f && (q - t).norm() <= kProximityDistance &&
            IsConnected(edges, c, false, e, atStart))
            continue;
        candidates.push_back({q, c, c < e});
    }
    return true;
}

// Connects every vertex not yet connected with the nearest candidate edge, or with the
// corner of two candidate edges when that corner is as good; false, with message set, when
// two boundary edges lie on each other.
bool AddProximityPoints(PatternEditor& editor, Pattern& pattern, std::vector<SegmentEdge>& edges,
                        const EdgeVoxel& grid, QString& message)
{
    for (unsigned e = 0; e < edges.size(); ++e) {
        for (const bool atStart : {true, false}) {
            const vec2 p = atStart ? edges[e].GetStartPosition() : edges[e].GetEndPosition();
            UBP* const real = atStart ? edges[e].GetStartRealUBP() : edges[e].GetEndRealUBP();
            // The point shared by two consecutive edges is handled at the first of them.
            if (real->IsConnected())
                continue;
            real->SetConnected(true);

            std::vector<ProximityCandidate> candidates;
            if (!FindProximityCandidates(edges, grid, e, atStart, p, real, candidates)) {
                message = TooCloseMessage(pattern);
                return false;
            }
            if (candidates.empty())
                continue;
            size_t best = 0;
            for (size_t i = 1; i < candidates.size(); ++i)
                if ((candidates[i].position - p).norm() < (candidates[best].position - p).norm())
                    best = i;
            const float dmin = (candidates[best].position - p).norm();

            // A corner of the best edge with another candidate edge may carry the vertex.
            bool cornerFound = false;
            vec2 corner;
            float d2 = 0.0f;
            SegmentEdge& bestEdge = edges[candidates[best].edge];
            for (size_t i = 0; i < candidates.size(); ++i) {
                if (i == best || !edges[candidates[i].edge].IsConnected(bestEdge))
                    continue;
                const vec2 common = bestEdge.GetCommonPosition(edges[candidates[i].edge]);
                if (editor.IsClosestOne(edges, e, atStart, common) &&
                    (common - p).norm() <= kProximityDistance) {
                    d2 = (candidates[i].position - p).norm();
                    corner = common;
                    cornerFound = true;
                    break;
                }
            }
            vec2 target = candidates[best].position;
            if (cornerFound && dmin >= kBoundaryTooClose && d2 / dmin < kCornerRatio)
                target = corner;
            SetProximityPointBetweenTwoEdge(&pattern, target, kProximityDistance, edges,
                                            candidates[best].edge, e, atStart,
                                            candidates[best].otherFirst, edges[e].IsBoundary());
        }
    }
    return true;
}

// The real point of edge nearest to x within the crossing tolerance, or a new point of the
// pattern at x on the edge's segment.
UBP* CrossingPointOn(Pattern& pattern, SegmentEdge& edge, const vec2& x)
{
    if (UBP* found = edge.GetClosest(x, kCrossingPointTolerance))
        return found;
    Segment* segment = edge.GetSegment();
    UBP* point = pattern.GetUBPList().Add(x, segment->GetShape(), segment);
    point->ComputePreNext(segment);
    edge.InsertUBPOnSegment(point);
    return point;
}

// Every pair of crossing edges, one at least inside the pattern, gets one merged point at
// the crossing; false, with message set, when two boundary edges cross.
bool AddIntersectionPoints(Pattern& pattern, std::vector<SegmentEdge>& edges, const EdgeVoxel& grid,
                           QString& message)
{
    for (SegmentEdge& edge : edges)
        edge.SetMark(-1);
    for (unsigned t = 0; t < edges.size(); ++t) {
        int low[2];
        int high[2];
        grid.GetGridIndex(edges[t].GetCornerMin(), low);
        grid.GetGridIndex(edges[t].GetCornerMax(), high);
        for (int ix = low[0]; ix <= high[0]; ++ix) {
            for (int iy = low[1]; iy <= high[1]; ++iy) {
                for (unsigned v : EdgesOfBucket(grid, grid.GetBucketIndex(ix, iy), edges.size())) {
                    if (v <= t)
                        continue;
                    SegmentEdge& first = edges[t];
                    SegmentEdge& second = edges[v];
                    vec2 x;
                    if (first.IsBoundary() && second.IsBoundary()) {
                        if (!first.IsConnected(second) &&
                            GetSegToSegIntersection(
                                first.GetStartPosition(), first.GetEndPosition(),
                                second.GetStartPosition(), second.GetEndPosition(), x)) {
                            message = IntersectingMessage(pattern);
                            return false;
                        }
                        continue;
                    }
                    if (!first.IsBoxOverlapping(second) || second.GetMark() >= int(t))
                        continue;
                    second.SetMark(int(t));
                    if (first.IsConnected(second) ||
                        !GetSegToSegIntersection(first.GetStartPosition(), first.GetEndPosition(),
                                                 second.GetStartPosition(), second.GetEndPosition(),
                                                 x))
                        continue;
                    UBP* const u = CrossingPointOn(pattern, first, x);
                    UBP* const w = CrossingPointOn(pattern, second, x);
                    if (w != u)
                        w->SetImmediateUBP(u);
                    if (first.IsBoundary()) {
                        u->SetOnLine(true);
                        w->SetOnLine(true);
                    }
                }
            }
        }
    }
    return true;
}

} // namespace

bool PatternEditor::IsClosestOne(std::vector<SegmentEdge>& edges, unsigned int edge, bool atStart,
                                 const vec2& position)
{
    if (edges.empty())
        return true;
    const auto distance = [&position](const vec2& x) { return (x - position).norm(); };
    SegmentEdge& own = edges[edge];
    const float d0 = distance((atStart ? own.GetStartUBP() : own.GetEndUBP())->GetRealPosition());
    if (atStart) {
        if (d0 > distance(own.GetEndPosition()))
            return false;
        if (edge == 0 || !own.IsConnected(edges[edge - 1]))
            return true;
        return d0 <= distance(edges[edge - 1].GetStartPosition());
    }
    if (d0 > distance(own.GetStartPosition()))
        return false;
    if (edge + 1 == edges.size() || !own.IsConnected(edges[edge + 1]))
        return true;
    return d0 <= distance(edges[edge + 1].GetEndPosition());
}

bool PatternEditor::ComputeProximityPointAndIntersectPoint(const PatternList& patterns,
                                                           QString& message)
{
    for (Pattern* pattern : patterns) {
        if (!pattern || pattern->IsCurvedPattern())
            continue;
        std::vector<SegmentEdge> edges = MakeSegmentEdgeRing(*pattern);
        if (edges.empty())
            continue;
        EdgeVoxel grid;
        MakeSegmentEdgeGrid(edges, grid);
        if (!AddProximityPoints(*this, *pattern, edges, grid, message) ||
            !AddIntersectionPoints(*pattern, edges, grid, message))
            return false;
    }
    return true;
}

} // namespace Tessaline

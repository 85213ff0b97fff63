#include "meshing/PatternLineSegmentation.h"

#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/VirtualSeamPoint.h"
#include "geometry2d/VirtualSeamPointPair.h"
#include "mathsim/GeometryIntersections.h"
#include "pattern/Pattern.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kCaptureDistance = 0.5f;
constexpr float kEndTolerance = 0.5f;
constexpr float kCornerRadius = 0.70710677f;
constexpr float kCrossingTolerance = 0.7071168f;
constexpr float kDistanceRatio = 2.0f;
constexpr float kDegenerateDistance = 0.00001f;
constexpr float kBoxMargin = 0.50001f;
constexpr unsigned kBucketGrowth = 10;

// The point of segment a-b nearest to p, with its fraction t along the segment.
vec2 NearestOnSegment(const vec2& a, const vec2& b, const vec2& p, float& t)
{
    const vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    t = lengthSquared > 0.0f
            ? std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / lengthSquared, 0.0f, 1.0f)
            : 0.0f;
    return a + ab * t;
}

vec2 EndPosition(const LineEdge& edge, bool atStart)
{
    return atStart ? edge.GetStartPosition() : edge.GetEndPosition();
}

VirtualSeamPoint PointOf(const LineEdge& edge, float alpha)
{
    return VirtualSeamPoint(edge.GetShape2D(), edge.GetLine(), alpha);
}

} // namespace

PatternLineSegmentation::PatternLineSegmentation(Pattern& pattern) : m_Pattern(pattern) {}

void PatternLineSegmentation::Compute()
{
    MakeEdges();
    if (m_Edges.empty())
        return;
    MakeGrid();
    ForEachLineEnd(false);
    ForEachLineEnd(true);
    ForEachNearPair([this](LineEdge& o, LineEdge& v) { SplitAtCrossing(o, v); });
    for (LineEdge& edge : m_Edges)
        edge.SetVisitStamp(-1);
    const float distance = m_Pattern.GetMeshingParticleDistance();
    ForEachNearPair([this, distance](LineEdge& o, LineEdge& v) {
        if (o.GetLine()->IsCurve() || v.GetLine()->IsCurve())
            SplitAtCloseCurves(o, v, distance);
    });
}

// The outline, then the holes, then the other inner shapes.
void PatternLineSegmentation::MakeEdges()
{
    m_Edges.clear();
    AddShapeEdges(&m_Pattern, true);
    const std::vector<Shape2D*> inner = m_Pattern.GetInnerShapeList();
    for (Shape2D* shape : inner)
        if (shape && shape->IsBoundary())
            AddShapeEdges(shape, true);
    for (Shape2D* shape : inner)
        if (shape && !shape->IsBoundary())
            AddShapeEdges(shape, false);
}

void PatternLineSegmentation::AddShapeEdges(Shape2D* shape, bool boundary)
{
    LineList& lines = shape->GetLineList();
    const mat3 localToWorld = shape->GetLtoW();
    for (unsigned i = 0; i < unsigned(lines.size()); ++i) {
        Line* line = lines[i];
        if (!line)
            continue;
        if (!line->IsCurve()) {
            const bool ends[2] = {true, true};
            m_Edges.emplace_back(shape, line->GetStartPt(), line->GetEndPt(), 0.0f, 1.0f, ends,
                                 &lines, i, unsigned(m_Edges.size()), localToWorld, boundary, false,
                                 false);
            continue;
        }
        const PointList& curve = line->GetDrawCurvePoints();
        for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
            const bool ends[2] = {k == 0, k + 2 == curve.size()};
            m_Edges.emplace_back(shape, curve[k], curve[k + 1],
                                 line->GetDrawCurvePointAlpha(int(k)),
                                 line->GetDrawCurvePointAlpha(int(k + 1)), ends, &lines, i,
                                 unsigned(m_Edges.size()), localToWorld, boundary, false, false);
        }
    }
}

void PatternLineSegmentation::MakeGrid()
{
    float cellSide = 0.0f;
    ComputeEdgeBounding(m_Edges, cellSide, kBoxMargin);
    m_Grid.Clear();
    m_Grid.Create(2 * unsigned(m_Edges.size()), kBucketGrowth);
    m_Grid.SetVoxelLength(cellSide);
    m_Grid.RegisterEdge(m_Edges);
}

void PatternLineSegmentation::ForEachLineEnd(bool pairs)
{
    for (const LineEdge& edge : m_Edges) {
        for (bool atStart : {true, false}) {
            if (atStart ? !edge.IsLineStart() : !edge.IsLineEnd())
                continue;
            if (pairs)
                PairAtLineEnd(edge, atStart);
            else
                SplitAtLineEnd(edge, atStart);
        }
    }
}

std::vector<PatternLineSegmentation::Candidate>
PatternLineSegmentation::FindCandidates(const LineEdge& edge, bool atStart, bool pairs) const
{
    std::vector<Candidate> candidates;
    const vec2 p = EndPosition(edge, atStart);
    int cell[2];
    m_Grid.GetGridIndex(p, cell);
    const unsigned bucket = m_Grid.GetBucketIndex(cell[0], cell[1]);
    const unsigned* items = m_Grid.GetHashItems(bucket);
    const unsigned count = m_Grid.GetHashItemCount(bucket);
    std::vector<bool> seen(m_Edges.size(), false);
    for (unsigned k = 0; items && k < count; ++k) {
        const unsigned index = items[k];
        if (index >= m_Edges.size() || seen[index])
            continue;
        seen[index] = true;
        const LineEdge& c = m_Edges[index];
        if ((edge.IsBoundary() && c.IsBoundary()) || !c.IsInsideBox(p) ||
            c.IsConnected(edge, atStart))
            continue;
        float t = 0.0f;
        const vec2 q = NearestOnSegment(c.GetStartPosition(), c.GetEndPosition(), p, t);
        if ((q - p).norm() > kCaptureDistance)
            continue;
        const float alpha = interpolate(c.GetStartAlpha(), c.GetEndAlpha(), t);
        float nearestSplit = 0.0f;
        const bool duplicated = c.IsDuplicated(alpha, kEndTolerance, nearestSplit);
        if (duplicated && !pairs)
            continue;
        const vec2 closeness = duplicated ? c.GetWorldPositionFromAlpha(nearestSplit) : q;
        if (!edge.IsClosest(atStart, closeness, p))
            continue;
        const bool nearLineStart = alpha < 0.5f && c.IsNearLineEnd(true, alpha, kEndTolerance);
        const bool nearLineEnd = alpha >= 0.5f && c.IsNearLineEnd(false, alpha, kEndTolerance);
        if ((nearLineStart && c.IsConnected(true, edge, atStart)) ||
            (nearLineEnd && c.IsConnected(false, edge, atStart)))
            continue;
        candidates.push_back({index, alpha, q, (q - p).norm(), duplicated, nearestSplit, false});
    }
    return candidates;
}

int PatternLineSegmentation::FindCornerPartner(const std::vector<Candidate>& candidates,
                                               const Candidate& best, const LineEdge& edge,
                                               bool atStart, const vec2& p) const
{
    const LineEdge& b = m_Edges[best.edge];
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        const Candidate& j = candidates[k];
        if (j.marked || &j == &best || !b.GetLine()->IsConnected(m_Edges[j.edge].GetLine()))
            continue;
        const vec2 corner = b.GetLineCommonPosition(m_Edges[j.edge], best.alpha);
        if (edge.IsClosest(atStart, corner, p) && (corner - p).norm() <= kCornerRadius)
            return int(k);
    }
    return -1;
}

void PatternLineSegmentation::MarkShape(std::vector<Candidate>& candidates,
                                        const Candidate& best) const
{
    const Shape2D* shape = m_Edges[best.edge].GetShape2D();
    for (Candidate& c : candidates)
        if (!c.marked && m_Edges[c.edge].GetShape2D() == shape)
            c.marked = true;
}

namespace {

// The unmarked candidate nearest to P, the first on ties; null when all are marked.
template <typename Candidates> auto* NearestUnmarked(Candidates& candidates)
{
    decltype(&candidates[0]) best = nullptr;
    for (auto& c : candidates)
        if (!c.marked && (!best || c.distance < best->distance))
            best = &c;
    return best;
}

} // namespace

void PatternLineSegmentation::SplitAtLineEnd(const LineEdge& edge, bool atStart)
{
    std::vector<Candidate> candidates = FindCandidates(edge, atStart, false);
    const vec2 p = EndPosition(edge, atStart);
    while (Candidate* best = NearestUnmarked(candidates)) {
        const int partner = FindCornerPartner(candidates, *best, edge, atStart, p);
        // A corner next to P carries the vertex itself unless the partner lies much farther.
        if (partner < 0 ||
            candidates[std::size_t(partner)].distance / best->distance >= kDistanceRatio ||
            best->distance < kDegenerateDistance)
            m_Edges[best->edge].AddSnappedAlphaOnLine(best->alpha);
        MarkShape(candidates, *best);
    }
}

void PatternLineSegmentation::PairAtLineEnd(const LineEdge& edge, bool atStart)
{
    std::vector<Candidate> candidates = FindCandidates(edge, atStart, true);
    const vec2 p = EndPosition(edge, atStart);
    const VirtualSeamPoint own = PointOf(edge, atStart ? edge.GetStartAlpha() : edge.GetEndAlpha());
    while (Candidate* best = NearestUnmarked(candidates)) {
        const LineEdge& b = m_Edges[best->edge];
        const int partner = FindCornerPartner(candidates, *best, edge, atStart, p);
        const bool nearStart = b.IsNearLineEnd(true, best->alpha, kEndTolerance);
        const bool nearEnd = b.IsNearLineEnd(false, best->alpha, kEndTolerance);
        const float ratio = partner >= 0 && best->distance >= kDegenerateDistance
                                ? candidates[std::size_t(partner)].distance / best->distance
                                : FLT_MAX;
        if (partner >= 0 && (nearStart || nearEnd || ratio < kDistanceRatio)) {
            const Candidate& j = candidates[std::size_t(partner)];
            const LineEdge& je = m_Edges[j.edge];
            AddPair(own, PointOf(b, b.IsStartPointConnected(je, best->alpha) ? 0.0f : 1.0f));
            AddPair(own, PointOf(je, je.IsStartPointConnected(b, j.alpha) ? 0.0f : 1.0f));
        } else if (best->duplicated) {
            // The split placed at the line end before, or the line end itself.
            AddPair(own, PointOf(b, best->nearestSplit));
        }
        MarkShape(candidates, *best);
    }
}

template <typename Visit> void PatternLineSegmentation::ForEachNearPair(Visit&& visit)
{
    for (LineEdge& o : m_Edges) {
        int low[2];
        int high[2];
        m_Grid.GetGridIndex(o.GetCornerMin(), low);
        m_Grid.GetGridIndex(o.GetCornerMax(), high);
        for (int x = low[0]; x <= high[0]; ++x) {
            for (int y = low[1]; y <= high[1]; ++y) {
                const unsigned bucket = m_Grid.GetBucketIndex(x, y);
                const unsigned* items = m_Grid.GetHashItems(bucket);
                const unsigned count = m_Grid.GetHashItemCount(bucket);
                for (unsigned k = 0; items && k < count; ++k) {
                    if (items[k] <= o.GetIndex() || items[k] >= m_Edges.size())
                        continue;
                    LineEdge& v = m_Edges[items[k]];
                    if ((o.IsBoundary() && v.IsBoundary()) ||
                        v.GetVisitStamp() >= int(o.GetIndex()))
                        continue;
                    v.SetVisitStamp(int(o.GetIndex()));
                    if (!o.IsBoxOverlapping(v) || o.IsConnected(v))
                        continue;
                    visit(o, v);
                }
            }
        }
    }
}

void PatternLineSegmentation::SplitAtCrossing(LineEdge& o, LineEdge& v)
{
    float s = 0.0f;
    float u = 0.0f;
    if (!GetSegToSegIntersection(o.GetStartPosition(), o.GetEndPosition(), v.GetStartPosition(),
                                 v.GetEndPosition(), s, u))
        return;
    const float alphaO = interpolate(o.GetStartAlpha(), o.GetEndAlpha(), s);
    const float alphaV = interpolate(v.GetStartAlpha(), v.GetEndAlpha(), u);
    if (o.IsDuplicated(alphaO, kCrossingTolerance) || v.IsDuplicated(alphaV, kCrossingTolerance))
        return;
    o.AddSnappedAlphaOnLine(alphaO);
    v.AddSnappedAlphaOnLine(alphaV);
    AddPair(PointOf(o, alphaO), PointOf(v, alphaV));
}

void PatternLineSegmentation::SplitAtCloseCurves(LineEdge& o, LineEdge& v, float tolerance)
{
    if (!v.IsLineStart())
        TestCloseVertex(v, true, o, false, tolerance);
    if (!v.IsLineEnd())
        TestCloseVertex(v, false, o, false, tolerance);
    if (!o.IsLineStart())
        TestCloseVertex(o, true, v, true, tolerance);
    if (!o.IsLineEnd())
        TestCloseVertex(o, false, v, true, tolerance);
}

void PatternLineSegmentation::TestCloseVertex(LineEdge& vertexEdge, bool atStart,
                                              LineEdge& segmentEdge, bool vertexFirst,
                                              float tolerance)
{
    const vec2 p = EndPosition(vertexEdge, atStart);
    float t = 0.0f;
    const vec2 q =
        NearestOnSegment(segmentEdge.GetStartPosition(), segmentEdge.GetEndPosition(), p, t);
    const float distance = (q - p).norm();
    if (distance > kCaptureDistance)
        return;
    // The vertex must be the nearest to Q of its chain: strictly nearer than the vertex
    // before it, not farther than the one after it.
    bool found = false;
    const vec2 previous = GetPrevPosition(m_Edges, vertexEdge.GetIndex(), atStart, found);
    if (found && !(distance < (previous - q).norm()))
        return;
    const vec2 next = GetNextPosition(m_Edges, vertexEdge.GetIndex(), atStart, found);
    if (found && distance > (next - q).norm())
        return;
    const float vertexAlpha = atStart ? vertexEdge.GetStartAlpha() : vertexEdge.GetEndAlpha();
    const float segmentAlpha =
        interpolate(segmentEdge.GetStartAlpha(), segmentEdge.GetEndAlpha(), t);
    if (segmentEdge.IsDuplicated(segmentAlpha, tolerance) ||
        vertexEdge.IsDuplicated(vertexAlpha, tolerance))
        return;
    segmentEdge.AddSnappedAlphaOnLine(segmentAlpha);
    vertexEdge.AddSnappedAlphaOnLine(vertexAlpha);
    // The pair names O's point first.
    if (vertexFirst)
        AddPair(PointOf(vertexEdge, vertexAlpha), PointOf(segmentEdge, segmentAlpha));
    else
        AddPair(PointOf(segmentEdge, segmentAlpha), PointOf(vertexEdge, vertexAlpha));
}

// The pattern keeps every pair; the two lines list it unless either holds one on the same
// two lines at the same alphas already.
void PatternLineSegmentation::AddPair(const VirtualSeamPoint& first, const VirtualSeamPoint& second)
{
    auto* pair = new VirtualSeamPointPair(first, second);
    m_Pattern.GetVirtualSeamPointPairList().push_back(pair);
    Line* a = first.GetLine();
    Line* b = second.GetLine();
    if (!a || !b || a->IsDuplicatedForVSP(*pair) || b->IsDuplicatedForVSP(*pair))
        return;
    a->GetVirtualSeamPointPairList().push_back(pair);
    b->GetVirtualSeamPointPairList().push_back(pair);
}

} // namespace Tessaline

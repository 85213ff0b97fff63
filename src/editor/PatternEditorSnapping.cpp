// Snapping of moving shapes: the grid of the garment's fixed edges, the moving edges of the
// dragged ghost, and the displacement that pulls a moving point onto a point or a line.

#include "editor/PatternEditor.h"

#include "geometry2d/EdgeVoxel.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "mathsim/GeometryClosestPoints.h"
#include "meshing/LineEdge.h"
#include "pattern/Pattern.h"
#include "scenegraph/Camera.h"

#include <cfloat>
#include <cmath>
#include <set>

namespace Tessaline {

namespace {

constexpr float kSnappingFloor = 0.55f;
constexpr float kNoSnap = 10000.0f;
constexpr unsigned kLinePixels = 6;
constexpr unsigned kPointPixels = 10;
constexpr unsigned kSlotChunk = 10;
// Below this the snapped line point counts as the stretched line's fixed end.
constexpr float kShortestStretch = 0.1f;

bool IsInBox(const Edge& edge, const vec2& p)
{
    return p.x >= edge.GetCornerMin().x && p.x <= edge.GetCornerMax().x &&
           p.y >= edge.GetCornerMin().y && p.y <= edge.GetCornerMax().y;
}

// Which ends of a moving edge are tried, by its end kind; an edge from a point to itself
// is tried at its start only.
bool TestsStart(const LineEdge& edge)
{
    return edge.GetSelectionState() != 0 && edge.GetSelectionState() != 2;
}

bool TestsEnd(const LineEdge& edge)
{
    return edge.GetSelectionState() != 0 && edge.GetSelectionState() != 1 &&
           edge.GetStartPoint() != edge.GetEndPoint();
}

// The target edges filed in the slot of the cell at p.
template <typename Visit> void ForEachEdgeAt(const EdgeVoxel& grid, const vec2& p, Visit&& visit)
{
    int cell[2];
    grid.GetGridIndex(p, cell);
    const unsigned slot = grid.GetBucketIndex(cell[0], cell[1]);
    const unsigned* items = grid.GetHashItems(slot);
    for (unsigned k = 0; items && k < grid.GetHashItemCount(slot); ++k)
        visit(items[k]);
}

// A target that a moving point at one end of moving may be pulled to: both on a boundary
// never, outside the target's box never, nor a target joined to moving at that end.
bool IsTargetFor(const LineEdge& target, const LineEdge& moving, const vec2& p, bool atStart)
{
    return !(target.IsBoundary() && moving.IsBoundary()) && IsInBox(target, p) &&
           !target.IsConnected(moving, atStart);
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// A candidate of the line steps: the target position, the ratio along its line and the
// edge it lies on.
struct LineCandidate {
    vec2 target;
    vec2 from;
    float ratio = 0.0f;
    const LineEdge* edge = nullptr;
};

// The nearest candidate (the first of equals) and, when another candidate lies on a line
// joined to the nearest one's, the first such one: the corner of both lines.
size_t Nearest(const std::vector<LineCandidate>& candidates)
{
    size_t best = 0;
    for (size_t k = 1; k < candidates.size(); ++k)
        if ((candidates[k].target - candidates[k].from).norm() <
            (candidates[best].target - candidates[best].from).norm())
            best = k;
    return best;
}

const LineCandidate* JoinedCandidate(const std::vector<LineCandidate>& candidates, size_t nearest)
{
    for (size_t j = 0; j < candidates.size(); ++j)
        if (j != nearest &&
            candidates[nearest].edge->GetLine()->IsConnected(candidates[j].edge->GetLine()))
            return &candidates[j];
    return nullptr;
}

// Whether the corner wins over the nearest line: it is less than twice as far.
bool TakesCorner(const LineCandidate* corner, float cornerDistance, float nearest)
{
    return corner && nearest >= 0.00001f && cornerDistance / nearest < 2.0f;
}

// The line, shape, ratio and target position of the best line snap so far.
struct SnapRecord {
    Line* line = nullptr;
    Shape2D* shape = nullptr;
    float ratio = 0.0f;
    vec2 position;
};

} // namespace

float PatternEditor::SnappingRadius(unsigned pixels) const
{
    const Camera* camera = GetCamera();
    return std::max(kSnappingFloor, camera ? camera->PixelToReal(pixels) : 0.0f);
}

bool PatternEditor::IsCreatedSnappingData() const
{
    return !m_SnappingEdgeList.empty();
}

void PatternEditor::ClearSnappingEdges()
{
    if (m_pSnappingVoxel)
        m_pSnappingVoxel->Clear();
    m_SnappingEdgeList.clear();
    m_SelectedSnappingEdgeList.clear();
}

void PatternEditor::MakeSnappingData(Shape2D* shape, bool allLines, bool withReferenceShapes)
{
    ClearSnappingData();
    if (!shape)
        return;
    shape->MakeSnappingEdgeList(m_SnappingEdgeList, allLines, 0, withReferenceShapes);
    if (m_SnappingEdgeList.empty())
        return;
    if (!m_pSnappingVoxel)
        m_pSnappingVoxel = std::make_unique<EdgeVoxel>();
    EdgeVoxel& grid = *m_pSnappingVoxel;
    grid.Create(std::max(1u, 2 * m_SnappingEdgeList.back().GetIndex()), kSlotChunk);
    float cellLength = 0.0f;
    ComputeEdgeBounding(m_SnappingEdgeList, cellLength, SnappingRadius(kLinePixels) + 0.00001f);
    grid.SetVoxelLength(cellLength);
    grid.RegisterEdge(m_SnappingEdgeList);
}

void PatternEditor::MakeSelectedSnappingEdgeList(Shape2D* shape)
{
    if (!shape)
        return;
    m_SelectedSnappingEdgeList.clear();
    for (Shape2D* ghost : GetGhostShapeList()) {
        if (ghost && ghost->GetIndex() == shape->GetIndex()) {
            unsigned counter = 0;
            ghost->MakeSelectedSnappingEdgeList(m_SelectedSnappingEdgeList, counter,
                                                GetMainMode() == EDIT_CURVE_POINT);
            return;
        }
    }
}

void PatternEditor::GetAdjacencyPatternListToGhostPatternList(Shape2DList& out)
{
    Camera* camera = GetCamera();
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        for (Shape2D* ghost : GetGhostShapeList()) {
            if (!ghost)
                continue;
            const BoundingRectangle& box = ghost->GetBoundingRectangle();
            const vec2 corners[4] = {box.GetMin(), box.GetMax(),
                                     vec2(box.GetMin().x, box.GetMax().y),
                                     vec2(box.GetMax().x, box.GetMin().y)};
            for (const vec2& corner : corners) {
                if (pattern->GetBoundingRectangle().IsIn(corner, camera)) {
                    out.push_back(pattern);
                    break;
                }
            }
        }
    }
}

vec2 PatternEditor::GetSnappingDV(bool withFixedPoints)
{
    const vec2 none(0.0f, 0.0f);
    if (m_SnappingEdgeList.empty() || !m_pSnappingVoxel)
        return none;
    const EdgeVoxel& grid = *m_pSnappingVoxel;
    std::vector<LineEdge>& moving = m_SelectedSnappingEdgeList;
    const std::vector<LineEdge>& targets = m_SnappingEdgeList;
    for (LineEdge& edge : moving)
        edge.UpdateCornerXY(kSnappingFloor);
    const float pointRadius = SnappingRadius(kPointPixels);
    const float lineRadius = SnappingRadius(kLinePixels);
    float best = FLT_MAX;

    // Point onto point: the dragged ends of the moving edges onto the targets' line ends.
    vec2 pointResult(kNoSnap, kNoSnap);
    bool pointFound = false;
    for (const LineEdge& h : moving) {
        for (const bool atStart : {true, false}) {
            if (atStart ? !(TestsStart(h) && h.IsStartSelected())
                        : !(TestsEnd(h) && h.IsEndSelected()))
                continue;
            const vec2 p = atStart ? h.GetStartPosition() : h.GetEndPosition();
            bool found = false;
            vec2 nearest;
            ForEachEdgeAt(grid, p, [&](unsigned id) {
                const LineEdge& e = targets[id];
                if (!IsTargetFor(e, h, p, atStart))
                    return;
                const vec2 ends[2] = {e.GetStartPosition(), e.GetEndPosition()};
                const bool snappable[2] = {e.IsLineStart(), e.IsLineEnd()};
                for (int k = 0; k < 2; ++k)
                    if (snappable[k] && (ends[k] - p).norm() <= pointRadius &&
                        (!found || (ends[k] - p).norm() < (nearest - p).norm())) {
                        nearest = ends[k];
                        found = true;
                    }
            });
            if (found && (nearest - p).norm() < best) {
                best = (nearest - p).norm();
                pointResult = nearest - p;
                pointFound = true;
            }
        }
    }
    if (pointFound)
        return pointResult;

    vec2 lineResult(kNoSnap, kNoSnap);
    vec2 fixedResult(kNoSnap, kNoSnap);
    vec2 draggedEndResult(kNoSnap, kNoSnap);
    bool draggedEndRemembered = false;
    SnapRecord record;
    for (size_t index = 0; index < moving.size(); ++index) {
        const LineEdge& h = moving[index];
        // Moving points onto target lines.
        for (const bool atStart : {true, false}) {
            if (atStart ? !TestsStart(h) : !TestsEnd(h))
                continue;
            const bool dragged = atStart ? h.IsStartSelected() : h.IsEndSelected();
            const bool inner = atStart ? h.GetStartAlpha() != 0.0f : h.GetEndAlpha() != 1.0f;
            if (!dragged && !inner)
                continue;
            const float radius = dragged ? lineRadius : kSnappingFloor;
            const vec2 p = atStart ? h.GetStartPosition() : h.GetEndPosition();
            const bool tangency =
                h.GetSelectionState() == 3 && index > 0 && index + 1 < moving.size() && !dragged;
            std::vector<LineCandidate> candidates;
            ForEachEdgeAt(grid, p, [&](unsigned id) {
                const LineEdge& e = targets[id];
                if (!IsTargetFor(e, h, p, atStart))
                    return;
                vec2 s = e.GetStartPosition();
                vec2 t = e.GetEndPosition();
                if (tangency) {
                    // The curve must touch the target line here, not cross it.
                    vec2 previous = moving[index - 1].GetStartPosition();
                    vec2 next = moving[index + 1].GetStartPosition();
                    vec2 point = p;
                    vec2 along = t - s;
                    along.normalize();
                    const float a = cross(along, previous - s);
                    const float b = cross(along, next - s);
                    if (!Is_Local_Minimum_Maximum(s, t, previous, next, point) ||
                        (a > 0.0f && b < 0.0f) || (a < 0.0f && b > 0.0f))
                        return;
                }
                if (GetClosestDistanceOnLine(s, t, p) > radius)
                    return;
                float u = 0.0f;
                const vec2 q = GetClosestPositionOnLine(s, t, p, u);
                candidates.push_back({q, p, Lerp(e.GetStartAlpha(), e.GetEndAlpha(), u), &e});
            });
            if (candidates.empty())
                continue;
            const size_t k = Nearest(candidates);
            const float w = (candidates[k].target - p).norm();
            const vec2 lineMove = candidates[k].target - p;
            const LineCandidate* joined = JoinedCandidate(candidates, k);
            const vec2 corner =
                joined
                    ? candidates[k].edge->GetLineCommonPosition(*joined->edge, candidates[k].ratio)
                    : vec2(0.0f, 0.0f);
            if (dragged) {
                draggedEndResult = lineMove;
                draggedEndRemembered = true;
            }
            if (w < best) {
                const bool useCorner = TakesCorner(joined, (corner - p).norm(), w);
                best = useCorner ? (corner - p).norm() : w;
                lineResult = useCorner ? corner - p : lineMove;
                record = {h.GetLine(), h.GetShape2D(),
                          atStart ? h.GetStartAlpha() : h.GetEndAlpha(), candidates[k].target};
            }
        }

        // Fixed points onto a wholly moving line.
        if (!withFixedPoints || !h.GetLine() || !h.GetLine()->IsSelected())
            continue;
        int low[2];
        int high[2];
        grid.GetGridIndex(h.GetCornerMin(), low);
        grid.GetGridIndex(h.GetCornerMax(), high);
        std::vector<LineCandidate> candidates;
        for (int ix = low[0]; ix <= high[0]; ++ix) {
            for (int iy = low[1]; iy <= high[1]; ++iy) {
                const unsigned slot = grid.GetBucketIndex(ix, iy);
                const unsigned* items = grid.GetHashItems(slot);
                for (unsigned n = 0; items && n < grid.GetHashItemCount(slot); ++n) {
                    const LineEdge& e = targets[items[n]];
                    if (e.IsBoundary() && h.IsBoundary())
                        continue;
                    for (size_t f = index == 0 ? 0 : index - 1; f <= index + 1 && f < moving.size();
                         ++f) {
                        const LineEdge& m = moving[f];
                        if (!(m.IsStartSelected() || m.GetStartAlpha() != 0.0f) ||
                            !(m.IsEndSelected() || m.GetEndAlpha() != 1.0f))
                            continue;
                        const vec2 g = m.GetStartPosition();
                        const vec2 i = m.GetEndPosition();
                        const float radius =
                            m.GetLine()->IsSelected() ? lineRadius : kSnappingFloor;
                        const Point* endPoints[2] = {e.GetStartPoint(), e.GetEndPoint()};
                        const vec2 ends[2] = {e.GetStartPosition(), e.GetEndPosition()};
                        for (int k = 0; k < 2; ++k) {
                            if (GetClosestDistanceOnLine(g, i, ends[k]) > radius)
                                continue;
                            if (m.GetSelectionState() == 0 && (endPoints[k] == m.GetStartPoint() ||
                                                               endPoints[k] == m.GetEndPoint()))
                                continue;
                            float u = 0.0f;
                            const vec2 o = GetClosestPositionOnLine(g, i, ends[k], u);
                            candidates.push_back(
                                {ends[k], o, Lerp(m.GetStartAlpha(), m.GetEndAlpha(), u), &m});
                        }
                    }
                }
            }
        }
        if (candidates.empty())
            continue;
        const size_t k = Nearest(candidates);
        const float w = (candidates[k].target - candidates[k].from).norm();
        if (w >= best)
            continue;
        const LineCandidate* joined = JoinedCandidate(candidates, k);
        const vec2 corner =
            joined ? candidates[k].edge->GetLineCommonPosition(*joined->edge, candidates[k].ratio)
                   : vec2(0.0f, 0.0f);
        if (joined && TakesCorner(joined, (joined->target - corner).norm(), w)) {
            best = (joined->target - corner).norm();
            fixedResult = joined->target - corner;
            record = SnapRecord();
        } else {
            best = w;
            fixedResult = candidates[k].target - candidates[k].from;
            record = {candidates[k].edge->GetLine(), candidates[k].edge->GetShape2D(),
                      candidates[k].ratio, candidates[k].target};
        }
    }

    if (!record.line || !record.shape)
        return none;
    const vec2 d = lineResult.norm() < fixedResult.norm() ? lineResult : fixedResult;
    Line* line = record.line;
    if (line->IsSelected() || (line->GetLineType() == LINE_TYPE_STRAIGHT &&
                               line->GetStartPt()->IsSelected() && line->GetEndPt()->IsSelected()))
        return d;
    const mat3 localToWorld = record.shape->GetLtoW();
    const vec2 onLine = localToWorld * line->GetPositionFromAlpha(record.ratio);
    if (draggedEndRemembered && (record.position - onLine).norm() > kSnappingFloor)
        return draggedEndResult;

    // A line stretched between a fixed and a moving end: the snap is scaled by how far
    // along the outline from the fixed end the snapped point lies.
    std::set<Point*> fixedPoints;
    for (const LineEdge& h : moving)
        if (h.GetShape2D())
            h.GetShape2D()->GetLineList().GetFixedPointList(fixedPoints);
    const bool startFixed = fixedPoints.count(line->GetStartPt()) != 0;
    const bool endFixed = fixedPoints.count(line->GetEndPt()) != 0;
    if (startFixed == endFixed)
        return d;
    const float lambda = line->GetLengthParam(record.ratio);
    const LineList& lines = record.shape->GetLineList();
    const float u = startFixed ? lines.GetDistance(line->GetLengthParam(0.0f), lambda, false)
                               : lines.GetDistance(lambda, line->GetLengthParam(1.0f), false);
    if (u < kShortestStretch)
        return none;
    const float scale = line->Get2DLength(localToWorld) / u;
    return vec2(d.x * scale, d.y * scale);
}

bool Is_Local_Minimum_Maximum(vec2& a, vec2& b, vec2& p1, vec2& p2, vec2& p3)
{
    const float d1 = GetClosestDistanceOnLine(a, b, p1);
    const float d2 = GetClosestDistanceOnLine(a, b, p2);
    const float d3 = GetClosestDistanceOnLine(a, b, p3);
    return (d3 < d1 && d3 < d2) || (d3 > d1 && d3 > d2);
}

} // namespace Tessaline

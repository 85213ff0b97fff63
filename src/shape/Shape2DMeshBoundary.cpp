// What the lines of a meshed shape know of its mesh (their mesh vertices and boundary
// edges), the boundary information handed to deformers, and the outline queries of the
// same callers.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "mathsim/EpsilonCompare.h"
#include "mathsim/GeometryIntersections.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kMeshBoundaryFile = "Shape2DMeshBoundary";
constexpr float kControlMeshEndTolerance = 1e-5f;

bool IsNearAnEnd(float t)
{
    return IsEpsilonEqual(t, 0.0f, kControlMeshEndTolerance) ||
           IsEpsilonEqual(t, 1.0f, kControlMeshEndTolerance);
}

// The lengths of the shape's selected lines and, withTwin, of the twin's line i for every
// selected line i whose twin line is not selected; length(shape, line) measures one line.
template <typename Length>
float SumOfSelectedShapeLineLengths(Shape2D& shape, bool withTwin, Length length)
{
    Shape2D* const twin = withTwin ? shape.GetSymmetricShape() : nullptr;
    const LineList& lines = shape.GetLineList();
    float total = 0.0f;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]->IsSelected())
            continue;
        total += length(shape, *lines[i]);
        if (twin && i < twin->GetLineList().size() && !twin->GetLineList()[i]->IsSelected())
            total += length(*twin, *twin->GetLineList()[i]);
    }
    return total;
}

} // namespace

void Shape2D::ComputeLineMeshPointIndex(bool forMesh)
{
    const size_t count = m_SegmentList.size();
    size_t k = 0;
    for (Line* line : m_LineList) {
        std::vector<unsigned>& indices = line->GetMeshPointIndexList();
        std::vector<bool>& flags = line->GetMeshEdgeFlagList();
        indices.clear();
        flags.clear();
        const size_t first = k;
        for (; k < count; ++k) {
            const Segment* s = m_SegmentList[k];
            const float a = s->GetStartLengthParam(forMesh);
            const float b = s->GetEndLengthParam(forMesh);
            if (!line->IsInside(std::min(a, b), std::max(a, b), forMesh))
                break;
            if (s->IsOutSide())
                continue;
            const bool afterOutside = k != first && m_SegmentList[k - 1]->IsOutSide();
            for (unsigned j = 0; j < s->GetMeshPointCount(); ++j) {
                // The first point of a segment that follows one on the same line is that
                // segment's last point, already taken.
                if (j == 0 && k != first && !afterOutside)
                    continue;
                indices.push_back(unsigned(s->GetMeshPointIndex(j)));
                flags.push_back(j > 0 || k == first);
            }
        }
        tsAssert(k > first, kMeshBoundaryFile, __LINE__);
    }
}

unsigned Shape2D::GetLineMeshPointCount() const
{
    const size_t n = m_LineList.size();
    unsigned total = 0;
    for (size_t i = 0; i < n; ++i) {
        const std::vector<unsigned>& own = m_LineList[i]->GetMeshPointIndexList();
        if (own.size() < 2)
            continue;
        total += unsigned(own.size());
        const std::vector<unsigned>& next = m_LineList[(i + 1) % n]->GetMeshPointIndexList();
        if (next.size() >= 2 && own.back() == next.front())
            --total;
    }
    return total;
}

void Shape2D::ExtractBoundaryVertexInfo(std::vector<int>& vertices, std::vector<vec2>& positions,
                                        std::set<int>& seen, Shape2D* other)
{
    const Shape2D* source = other ? other : this;
    const mat3 toWorld = source->GetLtoW();
    for (size_t i = 0; i < m_LineList.size(); ++i) {
        Line* line = m_LineList[i];
        const std::vector<unsigned>& indices = line->GetMeshPointIndexList();
        const std::vector<float>& alphas = line->GetMeshPointAlphaList();
        if (indices.empty() || indices.size() != alphas.size())
            continue;
        const Line* measured = source->GetLineList()[i];
        for (size_t j = 0; j < indices.size(); ++j) {
            const int vertex = int(indices[j]);
            if (!seen.insert(vertex).second)
                continue;
            vertices.push_back(vertex);
            positions.push_back(toWorld * measured->GetPositionFromAlpha(alphas[j]));
        }
    }
}

void Shape2D::ExtractBoundarySegmentInfo(std::vector<int>& pairs,
                                         std::set<std::pair<int, int>>& seen)
{
    for (Line* line : m_LineList) {
        const std::vector<unsigned>& indices = line->GetMeshPointIndexList();
        const std::vector<bool>& flags = line->GetMeshEdgeFlagList();
        for (size_t j = 1; j < indices.size() && j < flags.size(); ++j) {
            if (!flags[j])
                continue;
            const int a = int(indices[j - 1]);
            const int b = int(indices[j]);
            if (!seen.insert({std::min(a, b), std::max(a, b)}).second)
                continue;
            pairs.push_back(a);
            pairs.push_back(b);
        }
    }
}

void Shape2D::ExtractBoundaryMeshPointInfo(std::vector<int>& vertices, std::vector<vec2>& positions,
                                           std::vector<int>& pairs, std::set<int>& vertexSeen,
                                           std::set<std::pair<int, int>>& pairSeen)
{
    ExtractBoundaryVertexInfo(vertices, positions, vertexSeen, nullptr);
    ExtractBoundarySegmentInfo(pairs, pairSeen);
}

void Shape2D::ComputeBoundaryPointParameter(std::vector<Shape2D*>& shapes,
                                            std::vector<Line*>& lines, std::vector<float>& alphas)
{
    const auto append = [&](Line* line, float alpha) {
        shapes.push_back(this);
        lines.push_back(line);
        alphas.push_back(alpha);
    };
    for (const Segment* s : m_SegmentList) {
        Line* line = s->GetLine();
        const float a = s->GetStartLengthParam(false);
        const float b = s->GetEndLengthParam(false);
        append(line, line->GetAlpha(std::min(a, b)));
        for (unsigned k = 0; k < s->GetBoundaryPointCount(); ++k)
            append(line, line->GetAlpha(s->GetBPAlphaAscentOrder(k)));
    }
    if (!m_SegmentList.empty() && !m_LineList.IsClosed()) {
        const Segment* last = m_SegmentList.back();
        const float end =
            std::max(last->GetStartLengthParam(false), last->GetEndLengthParam(false));
        tsAssert(IsEpsilonEqual(end, 1.0f, kControlMeshEndTolerance), kMeshBoundaryFile, __LINE__);
        append(last->GetLine(), last->GetLine()->GetAlpha(end));
    }
    for (Shape2D* inner : GetInnerShapesOfPattern())
        inner->ComputeBoundaryPointParameter(shapes, lines, alphas);
}

void Shape2D::GetPointAndTypeList(std::vector<Point*>& points, std::vector<int>& types) const
{
    for (Line* line : m_LineList) {
        points.push_back(line->GetStartPt());
        types.push_back(0);
        for (unsigned long c = 0; c < line->GetControlPointCount(); ++c) {
            points.push_back(line->GetControlPoint(int(c)));
            types.push_back(line->GetLineType());
        }
    }
    if (!m_LineList.empty() && !m_LineList.IsClosed()) {
        points.push_back(m_LineList.back()->GetEndPt());
        types.push_back(0);
    }
}

void Shape2D::GetCurrentBoundaryPositions(std::vector<vec2>& positions, std::vector<int>& types)
{
    m_LineList.GetPosAndTypeList(positions, types);
    const mat3 toWorld = GetLtoW();
    for (vec2& p : positions)
        p = toWorld * p;
}

void Shape2D::GetBoundaryPositions(std::vector<vec2>& positions, std::vector<int>& types,
                                   unsigned const& size)
{
    m_LineList.GetPosAndTypeList(positions, types, size);
    const mat3 toWorld = GetLtoW();
    for (vec2& p : positions)
        p = toWorld * p;
}

float Shape2D::GetLength() const
{
    return m_LineList.GetEntireLength(GetLtoW());
}

vec2 Shape2D::GetWorldPosition(const vec2& p) const
{
    return GetLtoW() * p;
}

Shape2D* Shape2D::GetSymmetricShape()
{
    return LinkedPrimitive::GetSymmetry(this, true);
}

float Shape2D::GetSelected2DLineLengthInThisShape2D()
{
    for (Line* line : m_LineList)
        if (line->IsSelected() || line->IsSymmetricSelected())
            return line->Get2DLength(GetLtoW());
    return 0.0f;
}

float Shape2D::GetSelected2DLineLength(bool withTwin)
{
    const mat3 toWorld = GetLtoW();
    return SumOfSelectedShapeLineLengths(
        *this, withTwin, [&toWorld](Shape2D&, Line& line) { return line.Get2DLength(toWorld); });
}

float Shape2D::GetSelected3DLineLength(bool withTwin)
{
    if (!GetParentPattern())
        return 0.0f;
    return SumOfSelectedShapeLineLengths(*this, withTwin, [](Shape2D& shape, Line& line) {
        Pattern* const pattern = shape.GetParentPattern();
        return pattern ? line.Get3DLength(pattern->GetPosition3DArray()) : 0.0f;
    });
}

bool Shape2D::IsIntersectingControlMesh(Shape2D* other)
{
    tsAssert(m_LineList.size() == 1, kMeshBoundaryFile, __LINE__);
    const mat3 toWorld = GetLtoW();
    const mat3 otherToWorld = other->GetLtoW();
    Line* own = m_LineList[0];
    const vec2 a = toWorld * own->GetStartPt()->GetPosition();
    const vec2 b = toWorld * own->GetEndPt()->GetPosition();
    for (Line* line : other->GetLineList()) {
        if (line->GetLineType() == LINE_TYPE_BEZIER && line->GetControlPointCount() >= 2) {
            const vec2 polygon[4] = {otherToWorld * line->GetStartPt()->GetPosition(),
                                     otherToWorld * line->GetControlPoint(0)->GetPosition(),
                                     otherToWorld * line->GetControlPoint(1)->GetPosition(),
                                     otherToWorld * line->GetEndPt()->GetPosition()};
            for (int e = 0; e < 3; ++e) {
                float t1 = 0.0f;
                float t2 = 0.0f;
                if (GetSegToSegIntersection(a, b, polygon[e], polygon[e + 1], t1, t2) &&
                    (IsNearAnEnd(t1) || IsNearAnEnd(t2)))
                    return true;
            }
            continue;
        }
        std::set<float> crossings;
        own->ComputeIntersectingAlphaList(line, toWorld, otherToWorld, crossings);
        for (float alpha : crossings)
            if (!IsNearAnEnd(alpha))
                return true;
    }
    return false;
}

} // namespace Tessaline

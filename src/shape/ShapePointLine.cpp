#include "shape/ShapePointLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <limits>

namespace Tessaline {

namespace {

constexpr const char* kShapePointLineFile = "shape/ShapePointLine.cpp";

bool IsGraphicShape(const Shape2D* shape)
{
    return shape->GetElementType() == ElementType::PrintTexture;
}

// Each point goes to its saved position; the saved one becomes where it was.
void ExchangePositions(const PointList& points, std::vector<vec2>& saved)
{
    tsAssert(points.size() == saved.size(), kShapePointLineFile, __LINE__);
    for (size_t i = 0; i < points.size(); ++i) {
        const vec2 current = points[i]->GetPosition();
        points[i]->SetPosition(saved[i], true);
        saved[i] = current;
    }
}

std::vector<vec2> PositionsOf(const PointList& points)
{
    std::vector<vec2> out;
    for (const Point* p : points)
        out.push_back(p->GetPosition());
    return out;
}

} // namespace

ShapePointLine::ShapePointLine(Shape2D* shape, const TransformType& type)
    : ShapePointLine(shape, PointList(false), PointList(false), type)
{
}

ShapePointLine::ShapePointLine(Shape2D* shape, const PointList& moving, const PointList& selected,
                               TransformType type)
    : ShapePointLine(shape, moving, selected, PointList(false), PointList(false), LineList(),
                     {vec2(0.0f, 0.0f)}, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), type)
{
}

ShapePointLine::ShapePointLine(Shape2D* shape, const PointList& moving, const PointList& selected,
                               const PointList& movingControlPoints,
                               const PointList& selectedControlPoints,
                               const LineList& selectedLines,
                               const std::vector<vec2>& displacements, const vec2& drag,
                               const vec2& pivot, TransformType type)
{
    Create(shape, moving, selected, movingControlPoints, selectedControlPoints, selectedLines,
           displacements, drag, pivot, type);
}

void ShapePointLine::Create(Shape2D* shape, const PointList& moving, const PointList& selected,
                            const PointList& movingControlPoints,
                            const PointList& selectedControlPoints, const LineList& selectedLines,
                            const std::vector<vec2>& displacements, const vec2& drag,
                            const vec2& pivot, TransformType type)
{
    m_pShape = shape;
    m_MovingPoints.assign(moving.begin(), moving.end());
    m_SelectedPoints.assign(selected.begin(), selected.end());
    m_MovingControlPoints.assign(movingControlPoints.begin(), movingControlPoints.end());
    m_SelectedControlPoints.assign(selectedControlPoints.begin(), selectedControlPoints.end());
    m_SelectedLines.assign(selectedLines.begin(), selectedLines.end());
    SavePrePosition();
    m_DVList = displacements;
    m_Drag = drag;
    m_Pivot = pivot;
    m_bSelectedAllPointLine = shape && shape->IsSelectedAllPointLine(true);
    m_TransformType = type;
}

void ShapePointLine::SavePrePosition()
{
    ComputePreMatrix(m_pShape, m_PreMatrices);
    m_PrePositions = PositionsOf(m_MovingPoints);
    m_PreControlPositions = PositionsOf(m_MovingControlPoints);
}

void ShapePointLine::ComputePreMatrix(Shape2D* shape, std::map<Shape2D*, mat3>& out)
{
    out.clear();
    if (!shape)
        return;
    out[shape] = shape->GetMatrix();
    std::vector<Shape2D*> linked;
    shape->GetLinkedShapes(linked);
    for (Shape2D* other : linked)
        out[other] = other->GetMatrix();
}

void ShapePointLine::Translate(bool reverse)
{
    tsAssert(m_pShape != nullptr, kShapePointLineFile, __LINE__);
    // A whole shape moves by its matrix, which is what restoring exchanges back.
    if (m_bSelectedAllPointLine) {
        m_pShape->TranslateShape(reverse ? -m_Drag : m_Drag, true);
        return;
    }
    if (IsGraphicShape(m_pShape))
        return;
    const size_t vertices = m_MovingPoints.size();
    tsAssert(m_DVList.size() >= vertices + m_MovingControlPoints.size(), kShapePointLineFile,
             __LINE__);
    const mat3 toLocal = m_pShape->GetWtoL();
    const auto local = [&](const vec2& d) {
        const vec2 world = reverse ? -d : d;
        return toLocal * world - toLocal * vec2(0.0f, 0.0f);
    };
    for (size_t i = 0; i < vertices; ++i)
        m_MovingPoints[i]->Translate(local(m_DVList[i]), true);
    for (size_t j = 0; j < m_MovingControlPoints.size(); ++j)
        m_MovingControlPoints[j]->Translate(local(m_DVList[vertices + j]), true);
    m_pShape->ReflectShapeModification(true, true);
}

void ShapePointLine::RestorePrePosition()
{
    tsAssert(m_pShape != nullptr, kShapePointLineFile, __LINE__);
    if (m_bSelectedAllPointLine) {
        RestoreTransformation();
        return;
    }
    if (IsGraphicShape(m_pShape))
        return;
    ExchangePositions(m_MovingPoints, m_PrePositions);
    ExchangePositions(m_MovingControlPoints, m_PreControlPositions);
    m_pShape->ReflectShapeModification(true, true);
}

void ShapePointLine::RestoreTransformation()
{
    tsAssert(m_pShape != nullptr, kShapePointLineFile, __LINE__);
    std::map<Shape2D*, mat3> current;
    ComputePreMatrix(m_pShape, current);
    // A whole pattern that was moved takes back only its own matrix; anything else takes
    // back those of its linked shapes too.
    const bool alone = m_bSelectedAllPointLine && m_TransformType == TRANSFORM_MOVE &&
                       m_pShape->GetElementType() == ElementType::Pattern;
    std::vector<Shape2D*> shapes{m_pShape};
    if (!alone)
        m_pShape->GetLinkedShapes(shapes);
    for (Shape2D* shape : shapes) {
        const auto saved = m_PreMatrices.find(shape);
        tsAssert(saved != m_PreMatrices.end(), kShapePointLineFile, __LINE__);
        if (saved == m_PreMatrices.end())
            continue;
        shape->SetMatrix(saved->second);
        shape->UpdateBR(true, false);
    }
    m_PreMatrices = current;
}

void ShapePointLine::UpdateDV(const vec2& drag, const vec2& picked, TranslatePointLineMode mode)
{
    m_Drag = drag;
    m_DVList.clear();
    PointList scratch(false);
    m_pShape->MakeDVList(m_MovingPoints, m_SelectedPoints, m_SelectedControlPoints, m_SelectedLines,
                         picked, drag, mode, m_DVList, scratch);
}

void ShapePointLine::GetMinCornerMaxCorner(vec2& min, vec2& max) const
{
    const mat3 toWorld = m_pShape->GetLtoW();
    for (const Point* p : m_pShape->GetPointList()) {
        const vec2 w = toWorld * p->GetPosition();
        min = vec2(std::min(min.x, w.x), std::min(min.y, w.y));
        max = vec2(std::max(max.x, w.x), std::max(max.y, w.y));
    }
}

bool ShapePointLine::IsAnyPointLineSelected() const
{
    const auto selected = [](auto* e) { return e->IsSelected(); };
    return std::any_of(m_SelectedPoints.begin(), m_SelectedPoints.end(), selected) ||
           std::any_of(m_SelectedControlPoints.begin(), m_SelectedControlPoints.end(), selected) ||
           std::any_of(m_SelectedLines.begin(), m_SelectedLines.end(), selected);
}

bool ShapePointLine::IsSameSelection(const ShapePointLine& other) const
{
    return m_SelectedPoints == other.m_SelectedPoints &&
           m_SelectedControlPoints == other.m_SelectedControlPoints &&
           m_SelectedLines == other.m_SelectedLines;
}

void ShapePointLine::Select()
{
    for (Point* p : m_SelectedPoints)
        p->Element::Select();
    for (Point* p : m_SelectedControlPoints)
        p->Element::Select();
    for (Line* l : m_SelectedLines)
        l->Select();
}

Line* ShapePointLine::GetLineForSymmetricCoordinate() const
{
    if (!m_SelectedLines.empty())
        return m_SelectedLines.front();
    for (Line* line : m_pShape->GetLineList())
        for (const Point* c : line->GetControlPointList())
            if (std::find(m_SelectedControlPoints.begin(), m_SelectedControlPoints.end(), c) !=
                m_SelectedControlPoints.end())
                return line;
    return nullptr;
}

void ShapePointLine::GetPointDirList(TranslatePointLineMode mode, std::vector<vec2>& dirs) const
{
    dirs.clear();
    const mat3 toWorld = m_pShape->GetLtoW();
    const auto world = [&](const Point* p) { return toWorld * p->GetPosition(); };
    const Line* line = GetLineForSymmetricCoordinate();
    if (mode == 0 || (!m_MovingPoints.empty() && !line)) {
        if (m_MovingPoints.size() >= 2) {
            dirs.push_back(world(m_MovingPoints.back()) - world(m_MovingPoints.front()));
            return;
        }
        tsAssert(m_MovingPoints.size() == 1, kShapePointLineFile, __LINE__);
        const PointList& points = m_pShape->GetPointList();
        const auto it = std::find(points.begin(), points.end(), m_MovingPoints.front());
        if (it == points.end())
            return;
        const size_t n = points.size();
        const size_t i = size_t(it - points.begin());
        const vec2 own = world(points[i]);
        dirs.push_back(world(points[(i + n - 1) % n]) - own);
        dirs.push_back(world(points[(i + 1) % n]) - own);
        return;
    }
    if (line)
        dirs.push_back(world(line->GetStartPt()) - world(line->GetEndPt()));
}

vec2 ShapePointLine::GetSymmetricReference(TranslatePointLineMode mode, bool& usedLine) const
{
    const mat3 toWorld = m_pShape->GetLtoW();
    const Line* line = mode == 0 ? nullptr : GetLineForSymmetricCoordinate();
    usedLine = line != nullptr;
    if (line)
        return toWorld * line->GetPositionFromAlpha(0.5f);
    tsAssert(!m_MovingPoints.empty(), kShapePointLineFile, __LINE__);
    return toWorld * m_MovingPoints.front()->GetPosition();
}

vec2 ShapePointLine::GetSymmetricOrigin(const vec2& axis) const
{
    tsAssert(!m_SelectedLines.empty(), kShapePointLineFile, __LINE__);
    const mat3 toWorld = m_pShape->GetLtoW();
    const Line* line = m_SelectedLines.front();
    const vec2 start = toWorld * line->GetStartPt()->GetPosition();
    const vec2 end = toWorld * line->GetEndPt()->GetPosition();
    return dot(start, axis) < dot(end, axis) ? start : end;
}

void ShapePointLine::GetSymmetricCoordinates(TranslatePointLineMode mode,
                                             const ShapePointLine& other, const vec2& position,
                                             vec2& mirrored, vec2& axis, vec2& normal,
                                             vec2& otherAxis, vec2& otherNormal) const
{
    std::vector<vec2> mine;
    std::vector<vec2> theirs;
    GetPointDirList(mode, mine);
    other.GetPointDirList(mode, theirs);
    bool lineHere = false;
    bool lineThere = false;
    vec2 v = GetSymmetricReference(mode, lineHere) - other.GetSymmetricReference(mode, lineThere);
    v.normalize();
    const vec2 p(-v.y, v.x);
    const bool severalPoints = (mode != 0 && (lineHere || lineThere)) ||
                               m_MovingPoints.size() >= 2 || other.m_MovingPoints.size() >= 2;
    float best = std::numeric_limits<float>::lowest();
    for (const vec2& a : mine)
        for (const vec2& b : theirs) {
            const float score = -dot(v, a) * dot(v, b) + dot(p, a) * dot(p, b);
            if (score > best) {
                best = score;
                axis = a;
                otherAxis = b;
            }
        }
    // The directions come from point positions: as axes of a frame they must be unit
    // vectors, or the coordinates carried across are scaled by their lengths.
    axis.normalize();
    otherAxis.normalize();
    if (severalPoints && dot(p, axis) * dot(p, otherAxis) < 0.0f)
        otherAxis = -otherAxis;
    normal = vec2(-axis.y, axis.x);
    otherNormal = vec2(otherAxis.y, -otherAxis.x);
    if (mode != 1)
        return;
    const vec2 origin = GetSymmetricOrigin(axis);
    const vec2 otherOrigin = other.GetSymmetricOrigin(otherAxis);
    const vec2 w = other.m_pShape->GetLtoW() * position - otherOrigin;
    mirrored =
        m_pShape->GetWtoL() * (origin + axis * dot(w, otherAxis) + normal * dot(w, otherNormal));
}

bool ShapePointLine::ShouldAlignedByBoundingRectangle() const
{
    return m_pShape && m_pShape->IsSelectedAllPointLine(false);
}

bool ShapePointLine::ShouldAlignedByLine() const
{
    return m_pShape && m_pShape->IsLineSelected();
}

bool ShapePointLine::ShouldAlignedByPoint() const
{
    return !ShouldAlignedByBoundingRectangle() && !ShouldAlignedByLine();
}

BoundingRectangle ShapePointLine::GetBRFromSelectedShape2D() const
{
    return m_pShape ? m_pShape->GetBoundingRectangle() : BoundingRectangle();
}

} // namespace Tessaline

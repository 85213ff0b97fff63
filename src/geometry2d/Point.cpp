#include "geometry2d/Point.h"

#include "mathsim/GeometryClosestPoints.h"
#include "scene/LinkedPrimitive.h"
#include "shape/Shape2D.h"

#include <QtCore/QXmlStreamWriter>

#include <algorithm>

namespace Tessaline {

namespace {

// Tolerance under which a neighbour's grading entry counts as its current position.
constexpr float kPointCurrentSizeTolerance = 0.1f;

// Coordinates of the exchange piece: general format, 6 significant digits.
QString PacxCoordinate(float value)
{
    return QString::number(double(value), 'g', 6);
}

template <typename F> void ForLinkedPoints(Point* point, bool symmetric, F apply)
{
    std::vector<Point*> linked;
    LinkedPrimitive::GetLinkedElements(point, symmetric, true, linked);
    for (Point* each : linked)
        apply(each);
}

} // namespace

Point::Point()
{
    Initialize();
}

void Point::InitializeWith(const vec2& position, const bool& selected)
{
    Initialize();
    if (selected)
        ForceSelect();
    else
        Unselect();
    m_Position = position;
}

void Point::FinishConstruction()
{
    if (m_GradingPositions.empty())
        m_GradingPositions.push_back(m_Position);
}

Point::Point(const vec2& position, const bool& selected)
{
    InitializeWith(position, selected);
    FinishConstruction();
}

Point::Point(const vec2& position, const bool& selected, const int& type)
{
    InitializeWith(position, selected);
    m_PointType = type;
    FinishConstruction();
}

Point::Point(const vec2& position, const bool& selected, const int& type, bool handleShared)
{
    InitializeWith(position, selected);
    m_PointType = type;
    m_bHandleShared = handleShared;
    FinishConstruction();
}

Point::Point(const vec2& position, const bool& selected, const std::vector<vec2>& grading)
{
    InitializeWith(position, selected);
    m_GradingPositions = grading;
    FinishConstruction();
}

Point::Point(const vec2& position, const bool& selected, const int& type,
             const std::vector<vec2>& grading)
{
    InitializeWith(position, selected);
    m_PointType = type;
    m_GradingPositions = grading;
    FinishConstruction();
}

Point::Point(const vec2& position, const bool& selected, const int& type, bool handleShared,
             const std::vector<vec2>& grading)
{
    InitializeWith(position, selected);
    m_PointType = type;
    m_bHandleShared = handleShared;
    m_GradingPositions = grading;
    FinishConstruction();
}

Point::Point(const Point& other) : Symmetry(), Instance(), Element()
{
    Initialize();
    *this = other;
}

Point::Point(const Point& other, int type) : Point(other)
{
    m_PointType = type;
}

Point& Point::operator=(const Point& other)
{
    if (this == &other)
        return *this;
    Element::operator=(other);
    m_PointType = other.m_PointType;
    m_Position = other.m_Position;
    m_GradingPositions = other.m_GradingPositions;
    m_Index = other.m_Index;
    m_Spare = other.m_Spare;
    m_ConnectedEdges = other.m_ConnectedEdges;
    m_bHandleShared = other.m_bHandleShared;
    m_bHandleBinded = other.m_bHandleBinded;
    return *this;
}

Point::~Point() = default;

void Point::Initialize()
{
    Unselect();
    UnSelecting();
    m_PointType = 0;
    m_GradingPositions.clear();
    m_bHandleShared = false;
    m_bHandleBinded = false;
    m_Measure.Initialize();
}

void Point::Update2DMeasure(Shape2D* shape)
{
    if (shape)
        m_Measure.UpdateMeasureToPosition(shape, shape->GetLtoW() * m_Position, false);
}

void Point::GetMeasureTextAndLines(std::vector<std::pair<QString, vec2>>& texts,
                                   std::vector<std::vector<vec2>>& lines) const
{
    m_Measure.GetMeasureLineList(lines);
    m_Measure.GetMeasureTextStrAndPos(texts);
}

Pattern* Point::GetPattern()
{
    return nullptr;
}

void Point::GetSelectedElementList(std::vector<SelectedElement>&) {}

void Point::UpdateBarycentricCoord(mat3& /*toMesh*/) {}

void Point::UpdateLocalPosition(const mat3& /*toLocal*/) {}

bool Point::IsVisible() const
{
    return false;
}

vec2 Point::GetWorldPosition2D() const
{
    return vec2(0.0f, 0.0f);
}

vec3 Point::GetWorldPosition3D() const
{
    return vec3(0.0f, 0.0f, 0.0f);
}

void Point::SetPosition(const vec2& position, const bool& withSymmetry)
{
    ForLinkedPoints(this, withSymmetry,
                    [&](Point* p) { p->SetPositionExceptInstance(position, withSymmetry); });
}

void Point::SetPosition(const Point* source, const bool& withSymmetry)
{
    ForLinkedPoints(this, withSymmetry,
                    [&](Point* p) { p->SetPositionExceptInstance(source, withSymmetry); });
}

void Point::Translate(const vec2& offset, bool withSymmetry)
{
    ForLinkedPoints(this, withSymmetry,
                    [&](Point* p) { p->TranslateExceptInstance(offset, withSymmetry); });
}

void Point::SetPositionExceptInstance(const vec2& position, const bool&)
{
    TranslateExceptInstance(position - m_Position, false);
    m_Position = position;
}

void Point::SetPositionExceptInstance(const Point* source, const bool&)
{
    if (!source || source == this)
        return;
    m_Position = source->m_Position;
    m_GradingPositions = source->m_GradingPositions;
}

void Point::TranslateExceptInstance(const vec2& offset, bool)
{
    m_Position += offset;
    for (vec2& entry : m_GradingPositions)
        entry += offset;
}

void Point::SetHandleConnection(bool shared)
{
    ForLinkedPoints(this, true, [&](Point* p) { p->SetHandleConnectionExceptInstane(shared); });
}

void Point::setHandleBinded(bool bound)
{
    ForLinkedPoints(this, true, [&](Point* p) { p->setHandleBindedExceptInstance(bound); });
}

void Point::ChangedSize(unsigned size)
{
    if (m_GradingPositions.empty())
        return;
    m_Position =
        size < m_GradingPositions.size() ? m_GradingPositions[size] : m_GradingPositions.back();
}

vec2 Point::GetSizeSpecificPosition(unsigned size) const
{
    if (!HasGradingInfo())
        return m_Position;
    return size < m_GradingPositions.size() ? m_GradingPositions[size] : m_GradingPositions.back();
}

void Point::ResetGradingRule(unsigned count)
{
    m_GradingPositions.assign(count, m_Position);
}

bool Point::GetGradingPosition(int size, vec2& out) const
{
    if (size < 0 || !IsValidSize(unsigned(size)))
        return false;
    out = m_GradingPositions[size_t(size)];
    return true;
}

void Point::SetGradingPositionExceptInstance(int size, const vec2& position)
{
    if (size >= 0 && IsValidSize(unsigned(size)))
        m_GradingPositions[size_t(size)] = position;
}

void Point::SetGradingPosition(int size, const vec2& position)
{
    ForLinkedPoints(this, true,
                    [&](Point* p) { p->SetGradingPositionExceptInstance(size, position); });
}

void Point::SetGradingPosition(int index, int from, const vec2& offset)
{
    if (index >= 0 && from >= 0 && IsValidSize(unsigned(index)) && IsValidSize(unsigned(from)))
        m_GradingPositions[size_t(index)] = m_GradingPositions[size_t(from)] + offset;
}

void Point::SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas,
                               bool unused, mat3& m, bool relative)
{
    SetGradingPosition(size, deltas, 1.0f, unused, m, relative);
}

void Point::SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas,
                               float scale, bool /*unused*/, mat3& m, bool relative)
{
    ForLinkedPoints(this, true, [&](Point* p) {
        p->SetGradingPositionExceptInstance(size, deltas, scale, m, relative);
    });
}

void Point::SetGradingPositionExceptInstance(int size,
                                             std::vector<std::pair<unsigned, vec2>>& deltas,
                                             mat3& m, bool relative)
{
    SetGradingPositionExceptInstance(size, deltas, 1.0f, m, relative);
}

void Point::SetGradingPositionExceptInstance(int size,
                                             std::vector<std::pair<unsigned, vec2>>& deltas,
                                             float scale, mat3& m, bool relative)
{
    const bool hasBase = size >= 0 && IsValidSize(unsigned(size));
    for (const auto& [entry, delta] : deltas) {
        if (int(entry) == size || !IsValidSize(entry) || (relative && !hasBase))
            continue;
        const vec3 turned = m * vec3(delta.x, delta.y, 0.0f);
        const vec2 step = vec2(turned.x, turned.y) * scale;
        vec2& target = m_GradingPositions[entry];
        target = relative ? m_GradingPositions[size_t(size)] + step : target + step;
    }
}

void Point::ResizeGradingPosition(unsigned count, unsigned index, const vec2& value)
{
    m_GradingPositions.assign(count, vec2(0.0f, 0.0f));
    if (index < count)
        m_GradingPositions[index] = value;
}

vec2 Point::GetFlipGradingPosition(const vec2& origin, const vec2& direction, int size,
                                   const mat3& m) const
{
    if (size < 0 || !IsValidSize(unsigned(size)))
        return vec2(0.0f, 0.0f);
    const vec2 p = m * m_GradingPositions[size_t(size)];
    const vec2 c = GetClosestPositionOnRay(origin, direction, p);
    return c + (c - p);
}

void Point::MultMatrix(mat3& m)
{
    m_Position = m * m_Position;
    for (vec2& entry : m_GradingPositions)
        entry = m * entry;
}

void Point::UpdateGradingPosition(const Point* a, const Point* b, Point* c)
{
    if (!a || !b || !c)
        return;
    if (!a->HasGradingInfo() && !b->HasGradingInfo())
        return;
    const size_t na = a->m_GradingPositions.size();
    const size_t nb = b->m_GradingPositions.size();
    const size_t nc = c->m_GradingPositions.size();
    if (nc == na || nc == nb)
        return;
    const size_t n = std::max(na, nb);
    float t = 0.0f;
    GetClosestPositionOnLine(a->m_Position, b->m_Position, c->m_Position, t);
    c->m_GradingPositions.clear();
    for (size_t i = 0; i < n; ++i) {
        // A neighbour without any entry stays where it is in every size.
        const vec2 ai = na ? a->m_GradingPositions[std::min(i, na - 1)] : a->m_Position;
        const vec2 bi = nb ? b->m_GradingPositions[std::min(i, nb - 1)] : b->m_Position;
        const vec2 da = ai - a->m_Position;
        const vec2 db = bi - b->m_Position;
        if (da.norm() <= kPointCurrentSizeTolerance && db.norm() <= kPointCurrentSizeTolerance)
            c->m_GradingPositions.push_back(c->m_Position);
        else
            c->m_GradingPositions.push_back(c->m_Position + (1.0f - t) * da + t * db);
    }
}

void Point::InsertGradingSize(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_GradingPositions.size()) {
        m_GradingPositions.push_back(m_Position);
        return;
    }
    m_GradingPositions.insert(m_GradingPositions.begin() + index, m_Position);
}

void Point::DeleteGradingSize(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_GradingPositions.size())
        return;
    m_GradingPositions.erase(m_GradingPositions.begin() + index);
}

void Point::SavePacx(QXmlStreamWriter& writer, const mat3& transform, bool applyTransform) const
{
    const auto place = [&](const vec2& p) { return applyTransform ? transform * p : p; };
    const vec2 position = place(m_Position);
    writer.writeStartElement(QStringLiteral("Point"));
    writer.writeAttribute(QStringLiteral("X"), PacxCoordinate(position.x));
    writer.writeAttribute(QStringLiteral("Y"), PacxCoordinate(position.y));
    for (size_t i = 0; i < m_GradingPositions.size(); ++i) {
        const vec2 size = place(m_GradingPositions[i]);
        writer.writeStartElement(QStringLiteral("GradingPoint"));
        writer.writeAttribute(QStringLiteral("GradingSizeIndex"), QString::number(i));
        writer.writeAttribute(QStringLiteral("X"), PacxCoordinate(size.x));
        writer.writeAttribute(QStringLiteral("Y"), PacxCoordinate(size.y));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

} // namespace Tessaline

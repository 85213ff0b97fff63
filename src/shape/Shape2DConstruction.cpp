// Building a shape from parallel lists of positions and point kinds, and the copies of
// geometry and attributes between shapes of the same topology.

#include "shape/Shape2D.h"

#include "geometry2d/ParametricChalkPoint.h"

#include "core/system/Assertion.h"
#include "geometry2d/CombinationGID.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"

namespace Tessaline {

namespace {

constexpr const char* kConstructionAssertFile = "Shape2DConstruction";
// A Bezier handle closer than this to its vertex is bound to it.
constexpr float kBoundHandleDistance = 0.1f;

const std::vector<CombinationGID>& NoGIDs()
{
    static const std::vector<CombinationGID> none;
    return none;
}

std::vector<int> AllVertices(size_t count)
{
    return std::vector<int>(count, 0);
}

mat3 TranslationMatrix(const vec2& t)
{
    mat3 m;
    m.setTranslation(vec3(t.x, t.y, 0.0f));
    return m;
}

} // namespace

Shape2D::Shape2D(const std::vector<vec2>& positions, Transformer2D* parent, bool closed, bool hole,
                 bool place)
    : Shape2D()
{
    Create(positions, parent, closed, hole, place);
    ResetGradingRule(1);
}

Shape2D::Shape2D(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                 Transformer2D* parent, bool closed, bool hole, bool place)
    : Shape2D()
{
    Create(positions, kinds, parent, closed, hole, place);
    ResetGradingRule(1);
}

Shape2D::Shape2D(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                 Transformer2D* parent, bool closed, bool hole, bool place,
                 std::vector<std::vector<vec2>>& grading)
    : Shape2D()
{
    Create(positions, kinds, parent, closed, hole, place, grading);
}

Shape2D::Shape2D(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                 Transformer2D* parent, bool closed, bool hole, bool place,
                 const std::vector<CombinationGID>& firstGIDs,
                 const std::vector<CombinationGID>& secondGIDs)
    : Shape2D()
{
    Create(positions, kinds, parent, closed, hole, place, firstGIDs, secondGIDs);
}

void Shape2D::Create(const std::vector<vec2>& positions, Transformer2D* parent, bool closed,
                     bool hole, bool place)
{
    CreateWith(positions, AllVertices(positions.size()), nullptr, HandleMarking(), parent, closed,
               hole, place, NoGIDs(), NoGIDs());
}

void Shape2D::Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                     Transformer2D* parent, bool closed, bool hole, bool place)
{
    CreateWith(positions, kinds, nullptr, HandleMarking(), parent, closed, hole, place, NoGIDs(),
               NoGIDs());
}

void Shape2D::Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                     Transformer2D* parent, bool closed, bool hole, bool place,
                     std::vector<std::vector<vec2>>& grading)
{
    HandleMarking marking;
    marking.connection = true;
    marking.binding = true;
    CreateWith(positions, kinds, &grading, marking, parent, closed, hole, place, NoGIDs(),
               NoGIDs());
}

void Shape2D::Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                     const std::vector<std::vector<vec2>>& grading, Transformer2D* parent,
                     bool closed, bool hole, bool place)
{
    CreateWith(positions, kinds, &grading, HandleMarking(), parent, closed, hole, place, NoGIDs(),
               NoGIDs());
}

void Shape2D::Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                     const std::vector<bool>& connection, Transformer2D* parent, bool closed,
                     bool hole, bool place, std::vector<std::vector<vec2>>& grading)
{
    HandleMarking marking;
    marking.connection = true;
    marking.binding = true;
    marking.mask = &connection;
    CreateWith(positions, kinds, &grading, marking, parent, closed, hole, place, NoGIDs(),
               NoGIDs());
}

void Shape2D::Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                     const std::vector<int>& boundHandles, const std::vector<int>& unconnected,
                     Transformer2D* parent, bool closed, bool hole, bool place)
{
    HandleMarking marking;
    marking.connection = true;
    marking.unconnected = &unconnected;
    marking.bound = &boundHandles;
    CreateWith(positions, kinds, nullptr, marking, parent, closed, hole, place, NoGIDs(), NoGIDs());
}

void Shape2D::Create(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                     Transformer2D* parent, bool closed, bool hole, bool place,
                     const std::vector<CombinationGID>& firstGIDs,
                     const std::vector<CombinationGID>& secondGIDs)
{
    HandleMarking marking;
    marking.connection = true;
    marking.binding = true;
    CreateWith(positions, kinds, nullptr, marking, parent, closed, hole, place, firstGIDs,
               secondGIDs);
}

void Shape2D::ReCreate(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                       Transformer2D* parent, bool closed, bool hole, bool place,
                       const std::vector<CombinationGID>& firstGIDs,
                       const std::vector<CombinationGID>& secondGIDs)
{
    Clear();
    Initialize(true, ElementType::Shape2D);
    Create(positions, kinds, parent, closed, hole, place, firstGIDs, secondGIDs);
}

void Shape2D::CreateWith(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                         const std::vector<std::vector<vec2>>* grading,
                         const HandleMarking& marking, Transformer2D* parent, bool closed,
                         bool hole, bool place, const std::vector<CombinationGID>& firstGIDs,
                         const std::vector<CombinationGID>& secondGIDs)
{
    tsAssert(positions.size() != 1 && kinds.size() != 1, kConstructionAssertFile, 1);
    tsAssert(kinds.size() == positions.size(), kConstructionAssertFile, 2);
    if (positions.size() == 1 || kinds.size() != positions.size())
        return;
    SetParentPattern(parent);
    MakePoints(positions, kinds, grading, parent);
    MarkHandles(kinds, marking);
    m_bHole = hole;
    CreateSub(positions, kinds, parent, closed, place, firstGIDs, secondGIDs);
    SetDrawColorFromShapeType();
}

void Shape2D::MakePoints(const std::vector<vec2>& positions, const std::vector<int>& kinds,
                         const std::vector<std::vector<vec2>>* grading, Transformer2D* /*parent*/)
{
    for (size_t i = 0; i < positions.size(); ++i) {
        const bool hasGrading = grading && i < grading->size() && !(*grading)[i].empty();
        AddPoint(MakePoint(positions[i], kinds[i], hasGrading ? &(*grading)[i] : nullptr), false);
    }
}

Point* Shape2D::MakePoint(const vec2& position, int kind, const std::vector<vec2>* grading)
{
    if (GetElementType() == ElementType::DummyShape2D) {
        // A non-sewn shape is drawn on its pattern: its points are anchored there.
        const vec3 unanchored(0.0f, 0.0f, 0.0f);
        if (grading)
            return new ParametricChalkPoint(m_pParentPattern, position, -1, unanchored, false, kind,
                                            *grading);
        return new ParametricChalkPoint(m_pParentPattern, position, -1, unanchored, false, kind);
    }
    return grading ? new Point(position, false, kind, *grading) : new Point(position, false, kind);
}

void Shape2D::MarkHandles(const std::vector<int>& kinds, const HandleMarking& marking)
{
    const size_t count = m_PointList.size();
    if (marking.connection) {
        for (size_t i = 1; i + 1 < count; ++i)
            if (kinds[i] == 0 && kinds[i - 1] == LINE_TYPE_BEZIER &&
                kinds[i + 1] == LINE_TYPE_BEZIER)
                m_PointList[i]->SetHandleConnection(true);
    }
    if (marking.unconnected) {
        for (int index : *marking.unconnected) {
            tsAssert(index >= 0 && size_t(index) < count, kConstructionAssertFile, 3);
            if (index >= 0 && size_t(index) < count && kinds[size_t(index)] == 0)
                m_PointList[size_t(index)]->SetHandleConnection(false);
        }
    }
    if (marking.binding) {
        for (Point* handle : m_PointList) {
            if (handle->GetPointType() != LINE_TYPE_BEZIER)
                continue;
            Point* vertex = m_PointList.GetPrePoint(handle);
            if (!vertex || vertex->GetPointType() != 0)
                vertex = m_PointList.GetNextPoint(handle);
            if (!vertex || vertex->GetPointType() != 0)
                continue;
            if ((handle->GetPosition() - vertex->GetPosition()).norm() < kBoundHandleDistance)
                handle->setHandleBinded(true);
        }
    }
    if (marking.bound) {
        for (int index : *marking.bound)
            if (index >= 0 && size_t(index) < count &&
                m_PointList[size_t(index)]->GetPointType() == LINE_TYPE_BEZIER)
                m_PointList[size_t(index)]->setHandleBinded(true);
    }
    if (marking.mask && marking.mask->size() == count) {
        for (size_t i = 0; i < count; ++i)
            m_PointList[i]->SetHandleConnection((*marking.mask)[i]);
    }
}

void Shape2D::CreateSub(const std::vector<vec2>& /*positions*/, const std::vector<int>& kinds,
                        Transformer2D* parent, bool closed, bool place,
                        const std::vector<CombinationGID>& firstGIDs,
                        const std::vector<CombinationGID>& secondGIDs)
{
    m_PointList.UpdateIndex();
    m_LineList.SetPointList(&m_PointList);
    BuildLines(kinds, closed, firstGIDs, secondGIDs);
    RemoveControlPointsFromPointList(kinds);
    PlaceLocalFrame(parent, place);
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.SetOwnsElements(true);
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());
    m_OwnedLineList.SetOwnsElements(true);
    ReflectShapeModification(true, false);
}

void Shape2D::BuildLines(const std::vector<int>& kinds, bool closed,
                         const std::vector<CombinationGID>& firstGIDs,
                         const std::vector<CombinationGID>& secondGIDs)
{
    const size_t n = kinds.size();
    if (n < 2)
        return;
    CombinationGID first;
    CombinationGID second;
    size_t i = 0;
    size_t j = 1;
    size_t lineCount = 0;
    for (size_t step = 0;;) {
        if (lineCount < firstGIDs.size())
            first = firstGIDs[lineCount];
        if (lineCount < secondGIDs.size())
            second = secondGIDs[lineCount];
        size_t next = j;
        bool done = false;
        if (kinds[i] == 0) {
            if (kinds[j] == 0) {
                AddLine(new Line(m_PointList[i], m_PointList[j], nullptr, false, first, second,
                                 GetGID()),
                        false);
                ++lineCount;
            }
            next = (j + 1) % n;
            i = j;
        } else if (kinds[i] > 0 && i > 0) {
            const size_t start = i - 1;
            while (j != 0 && kinds[j] > 0)
                j = (j + 1) % n;
            const int kind = kinds[i];
            if (j == 0) {
                // The control points run to the end of the list: a closed outline closes the
                // curve on its first point; an open one ends on its last vertex, and an
                // open list ending in control points makes no curve.
                const size_t end = closed ? 0 : n - 2;
                if (closed || (end > start && kinds[end] == 0))
                    AddLine(new Line(&m_PointList, nullptr, unsigned(start), unsigned(end), kind,
                                     false, first, second, GetGID()),
                            false);
                done = true;
            } else {
                AddLine(new Line(&m_PointList, nullptr, unsigned(start), unsigned(j), kind, false,
                                 first, second, GetGID()),
                        false);
                ++lineCount;
                next = (j + 1) % n;
                i = j;
            }
        }
        // A negative kind (or a list that starts with a control point) builds nothing more:
        // i and j stay until the step count runs out.
        ++step;
        if (done || (next == 1 && closed) || (next == 0 && !closed) || step >= n)
            break;
        j = next;
    }
}

void Shape2D::RemoveControlPointsFromPointList(const std::vector<int>& kinds)
{
    for (size_t pass = 0; pass < kinds.size(); ++pass) {
        for (size_t i = 1; i < m_PointList.size(); ++i) {
            if (m_PointList[i]->GetPointType() > 0) {
                delete m_PointList[i];
                m_PointList.erase(m_PointList.begin() + long(i));
                break;
            }
        }
    }
    m_PointList.UpdateIndex();
}

void Shape2D::PlaceLocalFrame(Transformer2D* parent, bool place)
{
    if (parent && place) {
        const vec2 translation = parent->GetTranslation();
        SetTranslation(translation);
        TransformPoints(TranslationMatrix(vec2(0.0f, 0.0f) - translation));
        SetMatrix(parent->GetWtoL() * GetMatrix());
        return;
    }
    UpdateBR(true, false);
    if (!place)
        return;
    const vec2 centre = (m_BR.GetMin() + m_BR.GetMax()) * 0.5f;
    SetTranslation(centre);
    TransformPoints(TranslationMatrix(vec2(0.0f, 0.0f) - centre));
}

void Shape2D::AddPoint(Point* point, bool /*unused*/)
{
    InsertPoint(m_PointList.size(), point, false);
}

void Shape2D::AddLine(Line* line, bool /*unused*/)
{
    InsertLine(m_LineList.size(), line, false);
}

void Shape2D::ResetGradingRule(unsigned count)
{
    m_PointList.ResetGradingRule(count);
    for (Line* line : m_LineList) {
        if (!line->GetControlPointList().empty())
            line->GetControlPointList().ResetGradingRule(count);
        line->ResetGradingRuleForDrawCurvePoint(count);
    }
}

void Shape2D::TransformPoints(const mat3& m)
{
    for (Point* point : m_PointList)
        point->SetPosition(m * point->GetPosition(), true);
    for (Line* line : m_LineList) {
        if (line->GetLineType() == LINE_TYPE_STRAIGHT)
            continue;
        for (Point* control : line->GetControlPointList())
            control->SetPosition(m * control->GetPosition(), true);
    }
}

void Shape2D::CloningGeometryWithoutInstance(const Shape2D& source)
{
    m_PointList.CloningFrom(source.m_PointList, m_pParentPattern);
    m_LineList.CloningFrom(source.m_LineList, &m_PointList);
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.SetOwnsElements(true);
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());
    m_OwnedLineList.SetOwnsElements(true);
}

void Shape2D::CloningGeometry(const Shape2D& source)
{
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElements(this, false, true, linked);
    for (Shape2D* shape : linked)
        shape->CloningGeometryWithoutInstance(source);
}

void Shape2D::SetAttributes(const Shape2D* source)
{
    m_bHole = source->m_bHole;
    m_bDummy = source->m_bDummy;
    m_bRenderFolded = source->m_bRenderFolded;
    m_fInnerBKScale = source->m_fInnerBKScale;
    m_fInnerRestSineAngle = source->m_fInnerRestSineAngle;
    m_bShapeLock = source->IsShapeLock();
}

void Shape2D::CopyPositionFrom(const Shape2D& source, bool withLinks, bool reflectSymmetry)
{
    tsAssert(withLinks || !reflectSymmetry, kConstructionAssertFile, 4);
    const auto copy = [&](Point* to, const Point* from) {
        if (withLinks)
            to->SetPosition(from, reflectSymmetry);
        else
            to->SetPositionExceptInstance(from, false);
    };
    for (size_t i = 0; i < m_PointList.size() && i < source.m_PointList.size(); ++i)
        copy(m_PointList[i], source.m_PointList[i]);
    for (size_t l = 0; l < m_LineList.size() && l < source.m_LineList.size(); ++l) {
        PointList& controls = m_LineList[l]->GetControlPointList();
        const PointList& from = source.m_LineList[l]->GetControlPointList();
        for (size_t c = 0; c < controls.size() && c < from.size(); ++c)
            copy(controls[c], from[c]);
    }
    if (withLinks)
        ReflectShapeModification(false, reflectSymmetry);
    else
        ReflectShapeModificationExceptInstance(false);
}

void Shape2D::CopySelectionStatusFrom(Shape2D* source, bool clearFirst)
{
    const bool sameTopology = source && source->m_PointList.size() == m_PointList.size() &&
                              source->m_LineList.size() == m_LineList.size();
    tsAssert(sameTopology, kConstructionAssertFile, 5);
    if (!sameTopology)
        return;
    if (clearFirst)
        UnselectRecursive();
    for (size_t i = 0; i < m_PointList.size(); ++i)
        if (source->m_PointList[i]->IsSelected())
            m_PointList[i]->Select();
    for (size_t l = 0; l < m_LineList.size(); ++l) {
        Line* const from = source->m_LineList[l];
        Line* const to = m_LineList[l];
        if (from->IsSelected())
            to->Select();
        PointList& controls = to->GetControlPointList();
        const PointList& sourceControls = from->GetControlPointList();
        tsAssert(controls.size() == sourceControls.size(), kConstructionAssertFile, 6);
        for (size_t c = 0; c < controls.size() && c < sourceControls.size(); ++c)
            if (sourceControls[c]->IsSelected())
                controls[c]->Select();
    }
}

} // namespace Tessaline

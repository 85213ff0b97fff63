#include "shape/UndoShapePointLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "registry/UIDElement.h"
#include "scene/LinkedPrimitive.h"
#include "shape/Shape2D.h"

#include <iterator>

namespace Tessaline {

namespace {

// The thick-line kinds a record keeps, in the order it exchanges them.
constexpr int kRecordedThickLineKinds[] = {3, 7, 13, 14};
constexpr const char* kUndoShapePointLineFile = "shape/UndoShapePointLine.cpp";

} // namespace

UndoShapePointLine::UndoShapePointLine()
{
    Initialize();
}

UndoShapePointLine::UndoShapePointLine(Shape2D* shape)
{
    Initialize();
    Set(shape);
}

UndoShapePointLine::~UndoShapePointLine()
{
    // Lines refer to the added points: they go first.
    m_pAddedLines->DeleteAll(true);
    m_pAddedPoints->DeleteAll(true);
}

void UndoShapePointLine::Initialize()
{
    m_pShape = nullptr;
    m_ShapeID = 0;
    m_PointList.clear();
    m_LineList.clear();
    for (ThickParametricLineList& list : m_ThickLineLists)
        list.clear();
    m_LinePoints.clear();
    if (m_pAddedLines)
        m_pAddedLines->DeleteAll(true);
    if (m_pAddedPoints)
        m_pAddedPoints->DeleteAll(true);
    m_pAddedPoints = std::make_unique<PointList>(true);
    m_pAddedLines = std::make_unique<LineList>();
    m_pAddedLines->SetOwnsElements(true);
    m_Children.clear();
}

void UndoShapePointLine::Set(Shape2D* shape)
{
    SetWithoutLinked(shape);
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(shape, true, true, linked);
    for (Shape2D* other : linked) {
        auto* companion = new UndoShapePointLine();
        companion->SetWithoutLinked(other);
        AddInstanceForDeleteWithThis(companion);
        InsertNodeNextToThis(companion);
    }
}

void UndoShapePointLine::SetWithoutLinked(Shape2D* shape)
{
    tsAssert(shape != nullptr, kUndoShapePointLineFile, __LINE__);
    m_pShape = shape;
    m_ShapeID = shape->m_ID;
    const PointList& points = shape->GetPointList();
    m_PointList.assign(points.begin(), points.end());
    const LineList& lines = shape->GetLineList();
    m_LineList.assign(lines.begin(), lines.end());
    for (size_t k = 0; k < std::size(kRecordedThickLineKinds); ++k) {
        m_ThickLineLists[k].clear();
        shape->GetThickParametricLineList(m_ThickLineLists[k], kRecordedThickLineKinds[k]);
    }
}

const ThickParametricLineList* UndoShapePointLine::GetThickParametricLineList(int type) const
{
    for (size_t k = 0; k < std::size(kRecordedThickLineKinds); ++k)
        if (kRecordedThickLineKinds[k] == type)
            return &m_ThickLineLists[k];
    return nullptr;
}

void UndoShapePointLine::SetUndoLinePoint(UndoLinePoint& record)
{
    m_LinePoints.push_back(record);
}

bool UndoShapePointLine::IsShapeAlive() const
{
    return m_pShape && UIDElement::GetInstance()->GetElement(m_ShapeID) == m_pShape;
}

std::vector<UndoShapePointLine*> UndoShapePointLine::GetRing()
{
    std::vector<UndoShapePointLine*> ring;
    LinkedPrimitive::GetAllInstancesAndMe(this, ring);
    return ring;
}

void UndoShapePointLine::Swap()
{
    for (UndoShapePointLine* record : GetRing())
        record->SwapExceptLinked();
    if (IsShapeAlive())
        m_pShape->ReflectShapeModification(true, true);
}

void UndoShapePointLine::SwapExceptLinked()
{
    if (!IsShapeAlive())
        return;
    m_pShape->GetLineList().swap(m_LineList);
    m_pShape->GetPointList().swap(m_PointList);
    for (size_t k = 0; k < std::size(kRecordedThickLineKinds); ++k) {
        const int kind = kRecordedThickLineKinds[k];
        ThickParametricLineList current;
        m_pShape->GetThickParametricLineList(current, kind);
        m_pShape->SetThickParametricLineList(m_ThickLineLists[k], kind);
        m_ThickLineLists[k].assign(current.begin(), current.end());
    }
    LineList& lines = m_pShape->GetLineList();
    for (unsigned i = 0; i < lines.size(); ++i) {
        for (UndoLinePoint& record : m_LinePoints) {
            if (record.GetLineIndex() != i)
                continue;
            Line* line = lines[i];
            const PointList& held = line->GetControlPointList();
            PointList current(false);
            current.assign(held.begin(), held.end());
            // The line's list keeps its own ownership mark.
            PointList restored(held.OwnsElements());
            const PointList previous = record.GetPreControlPointList();
            restored.assign(previous.begin(), previous.end());
            line->SetControlPointList(restored, true);
            restored.clear();
            record.SetPreControlPointList(current);
            Point* const start = line->GetStartPt();
            Point* const end = line->GetEndPt();
            line->SetStartPt(record.GetStartPt());
            line->SetEndPt(record.GetEndPt());
            record.SetStartEndPoint(start, end);
            line->InitOnceCurveLine();
            break;
        }
    }
}

} // namespace Tessaline

#include "geometry2d/UndoLine.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "shape/Shape2D.h"

#include <climits>

namespace Tessaline {

namespace {
constexpr const char* kUndoLineFile = "geometry2d/UndoLine.cpp";
} // namespace

UndoLine::UndoLine()
{
    Initialize();
}

UndoLine::UndoLine(Line* line, Shape2D* shape)
{
    Initialize();
    Set(line, shape);
}

UndoLine::~UndoLine()
{
    m_NewControlPointList.DeleteAll(true);
    // The remembered points belong to the line's storage, never to the record.
    m_ControlPointList.SetOwnsElements(false);
    m_ControlPointList.clear();
}

void UndoLine::Initialize()
{
    m_pShape = nullptr;
    m_ControlPointList.clear();
    // Replaced by the line list's own mark by the first SetWithoutLinked.
    m_ControlPointList.SetOwnsElements(true);
}

void UndoLine::Set(Line* line, Shape2D* shape)
{
    std::vector<Shape2D*> linked;
    shape->GetLinkedShapes(linked);
    SetWithoutLinked(line, shape);
    for (Shape2D* other : linked) {
        auto* companion = new UndoLine();
        tsAssert(m_LineIndex < other->GetLineList().size(), kUndoLineFile, __LINE__);
        companion->SetWithoutLinked(other->GetLineList()[m_LineIndex], other, m_LineIndex);
        AddInstanceForDeleteWithThis(companion);
        InsertNodeNextToThis(companion);
    }
}

void UndoLine::SetWithoutLinked(Line* line, Shape2D* shape)
{
    line->SetIndex(UINT_MAX);
    shape->GetLineList().UpdateIndex();
    tsAssert(line->GetIndex() < shape->GetLineList().size(), kUndoLineFile, __LINE__);
    SetWithoutLinked(line, shape, line->GetIndex());
}

void UndoLine::SetWithoutLinked(Line* line, Shape2D* shape, unsigned index)
{
    tsAssert(index < shape->GetLineList().size(), kUndoLineFile, __LINE__);
    m_pShape = shape;
    m_LineIndex = index;
    m_PreLineType = line->GetLineType();
    const PointList& controls = line->GetControlPointList();
    m_ControlPointList.assign(controls.begin(), controls.end());
    m_ControlPointList.SetOwnsElements(controls.OwnsElements());
}

void UndoLine::SetNewControlPointsWithoutLinked(PointList& points)
{
    m_NewControlPointList.assign(points.begin(), points.end());
}

void UndoLine::Swap(bool reflect)
{
    SwapWithoutLinked(reflect);
    for (Instance* i = GetNextInstance(); i && i != this; i = i->GetNextInstance())
        if (auto* record = dynamic_cast<UndoLine*>(i))
            record->SwapWithoutLinked(reflect);
}

void UndoLine::SwapWithoutLinked(bool reflect)
{
    Line* const line = GetLine();
    PointList current(false);
    current.assign(line->GetControlPointList().begin(), line->GetControlPointList().end());
    current.SetOwnsElements(line->GetControlPointList().OwnsElements());
    const int currentType = line->GetLineType();
    line->ChangeLineType(m_PreLineType, m_ControlPointList, false);
    line->UnselectAllControlPointList(false);
    line->DeleteDrawCurvePointList();
    m_ControlPointList.assign(current.begin(), current.end());
    m_ControlPointList.SetOwnsElements(current.OwnsElements());
    current.clear();
    m_PreLineType = currentType;
    if (reflect)
        m_pShape->ReflectShapeModification(true, true);
}

Line* UndoLine::GetLine() const
{
    tsAssert(m_pShape && m_LineIndex < m_pShape->GetLineList().size(), kUndoLineFile, __LINE__);
    return m_pShape->GetLineList()[m_LineIndex];
}

} // namespace Tessaline

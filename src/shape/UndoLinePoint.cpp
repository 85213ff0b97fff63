#include "shape/UndoLinePoint.h"

namespace Tessaline {

UndoLinePoint::UndoLinePoint()
{
    Initialize();
}

UndoLinePoint::UndoLinePoint(unsigned index, Point* start, Point* end, PointList& controlPoints)
{
    Set(index, start, end, controlPoints);
}

void UndoLinePoint::Initialize()
{
    m_LineIndex = 0;
    m_pStartPoint = nullptr;
    m_pEndPoint = nullptr;
    m_PreControlPointList.clear();
}

void UndoLinePoint::Set(unsigned index, Point* start, Point* end, PointList& controlPoints)
{
    Initialize();
    m_LineIndex = index;
    SetStartEndPoint(start, end);
    SetPreControlPointList(controlPoints);
}

void UndoLinePoint::SetStartEndPoint(Point* start, Point* end)
{
    m_pStartPoint = start;
    m_pEndPoint = end;
}

void UndoLinePoint::SetPreControlPointList(const PointList& controlPoints)
{
    m_PreControlPointList.assign(controlPoints.begin(), controlPoints.end());
}

} // namespace Tessaline

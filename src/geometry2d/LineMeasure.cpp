// The 2D measure guides of a line and of its start, control and end points.

#include "geometry2d/Line.h"

#include "geometry2d/Point.h"

namespace Tessaline {

void Line::Update2DMeasure(Shape2D* shape)
{
    m_Measure.UpdateMeasureToLine(shape, this, false);
    for (unsigned long i = 0; i < GetTotalPointSize(); ++i)
        if (Point* point = GetPointToIndex(i))
            point->Update2DMeasure(shape);
}

void Line::Render2DMeasureGuide()
{
    m_Measure.Render();
    for (unsigned long i = 0; i < GetTotalPointSize(); ++i)
        if (const Point* point = GetPointToIndex(i))
            point->Render2DMeasureGuide();
}

void Line::GetMeasureTextAndLines(std::vector<std::pair<QString, vec2>>& texts,
                                  std::vector<std::vector<vec2>>& lines)
{
    m_Measure.GetMeasureLineList(lines);
    m_Measure.GetMeasureTextStrAndPos(texts);
    for (unsigned long i = 0; i < GetTotalPointSize(); ++i)
        if (const Point* point = GetPointToIndex(i))
            point->GetMeasureTextAndLines(texts, lines);
}

} // namespace Tessaline

// The 2D measures of a shape: which element's record a get or set applies to, when the out
// measures apply, and keeping the records of the shape, its lines and points current.

#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

namespace Tessaline {

namespace {

// Up, left, down and right.
constexpr int kMeasureDirections = 4;

bool HasPatternEditor()
{
    return Library::GetInstance()->GetPatternEditor() != nullptr;
}

} // namespace

bool Shape2D::AreAllPointsAndLinesSelected() const
{
    return m_PointList.IsAllSelected() && m_LineList.IsAllSelected();
}

bool Shape2D::GetMeasure(int direction)
{
    if (!HasPatternEditor())
        return false;
    if (AreAllPointsAndLinesSelected())
        return m_Measure.GetShowMeasure(direction);
    for (Line* line : m_LineList) {
        if (line->IsSelected())
            return line->GetMeasure2D().GetShowMeasure(direction);
        for (unsigned long i = 0; i < line->GetTotalPointSize(); ++i) {
            Point* point = line->GetPointToIndex(i);
            if (point && point->IsSelected())
                return point->GetMeasure2D().GetShowMeasure(direction);
        }
    }
    return false;
}

void Shape2D::SetMeasure(int direction, bool show)
{
    if (!HasPatternEditor())
        return;
    if (AreAllPointsAndLinesSelected()) {
        m_Measure.SetShowMeasure(direction, show);
        m_Measure.UpdateMeasureToShape(this, false);
        return;
    }
    const mat3 toWorld = GetLtoW();
    for (Line* line : m_LineList) {
        const bool lineSelected = line->IsSelected();
        if (lineSelected) {
            line->GetMeasure2D().SetShowMeasure(direction, show);
            line->GetMeasure2D().UpdateMeasureToLine(this, line, false);
        }
        const unsigned long total = line->GetTotalPointSize();
        for (unsigned long i = 0; i < total; ++i) {
            // The control points of a selected line go with the line.
            if (lineSelected && i > 0 && i + 1 < total)
                continue;
            Point* point = line->GetPointToIndex(i);
            if (!point || !point->IsSelected())
                continue;
            point->GetMeasure2D().SetShowMeasure(direction, show);
            point->GetMeasure2D().UpdateMeasureToPosition(this, toWorld * point->GetPosition(),
                                                          false);
        }
    }
}

bool Shape2D::IsOutMeasureMode()
{
    tsAssert(m_pParentPattern != nullptr, __FILE__, __LINE__);
    if (!m_pParentPattern)
        return false;
    for (Shape2D* inner : m_pParentPattern->GetInnerShapesOfPattern())
        if (inner->AreAllPointsAndLinesSelected() && inner->GetLineList().IsClosed())
            return true;
    return false;
}

void Shape2D::Update2DMeasure()
{
    m_Measure.UpdateMeasureToShape(this, false);
    for (Line* line : m_LineList)
        line->Update2DMeasure(this);
}

void Shape2D::Render2DMeasureGuide()
{
    m_Measure.Render();
    for (Line* line : m_LineList)
        line->Render2DMeasureGuide();
}

void Shape2D::GetMeasureTextAndLines(std::vector<std::pair<QString, vec2>>& texts,
                                     std::vector<std::vector<vec2>>& lines)
{
    m_Measure.GetMeasureLineList(lines);
    m_Measure.GetMeasureTextStrAndPos(texts);
    for (Line* line : m_LineList)
        line->GetMeasureTextAndLines(texts, lines);
}

void Shape2D::CopyMeasure2D(Shape2D* source)
{
    if (!source || source->m_bDummy || m_LineList.empty() || source->m_LineList.empty() ||
        m_LineList.size() != source->m_LineList.size())
        return;
    for (int direction = 0; direction < kMeasureDirections; ++direction) {
        m_Measure.SetShowMeasure(direction, source->m_Measure.GetShowMeasure(direction));
        m_Measure.SetShowOutMeasure(direction, source->m_Measure.GetShowOutMeasure(direction));
    }
    for (size_t i = 0; i < m_LineList.size(); ++i) {
        Line* line = m_LineList[i];
        Line* from = source->m_LineList[i];
        for (int direction = 0; direction < kMeasureDirections; ++direction)
            line->GetMeasure2D().SetShowMeasure(direction,
                                                from->GetMeasure2D().GetShowMeasure(direction));
        if (line->GetTotalPointSize() != from->GetTotalPointSize()) {
            m_Measure.Initialize();
            return;
        }
        for (unsigned long k = 0; k < line->GetTotalPointSize(); ++k) {
            Measure2D& to = line->GetPointToIndex(k)->GetMeasure2D();
            Measure2D& of = from->GetPointToIndex(k)->GetMeasure2D();
            for (int direction = 0; direction < kMeasureDirections; ++direction)
                to.SetShowMeasure(direction, of.GetShowMeasure(direction));
        }
    }
}

} // namespace Tessaline

// Control points, kinds and selection of a line, and how every change is carried to the
// lines linked with it (its instances and its symmetric twin).
#include "geometry2d/Line.h"

#include "core/system/Assertion.h"
#include "geometry2d/Point.h"
#include "scene/LinkedPrimitive.h"

namespace Tessaline {

namespace {

constexpr const char* kLineControlFile = "geometry2d/LineControlPoints.cpp";

} // namespace

std::vector<Line*> Line::GetLinkGroup(bool symmetric, bool instances, bool withMe)
{
    std::vector<Line*> group;
    if (withMe)
        LinkedPrimitive::GetLinkedElements(this, symmetric, instances, group);
    else
        LinkedPrimitive::GetLinkedElementsExceptMe(this, symmetric, instances, group);
    return group;
}

Point* Line::MakeLinkedCopy(Point* p)
{
    Point* const copy = new Point(*p);
    p->AddInstanceForDeleteWithThis(copy);
    copy->UnselectThisElementOnly();
    return copy;
}

Point* Line::GetPointOfTotal(unsigned long i, unsigned long total) const
{
    if (i == 0)
        return m_pStartPoint;
    if (i + 1 < total)
        return m_ControlPointList[i - 1];
    if (i + 1 == total)
        return m_pEndPoint;
    return nullptr;
}

Point* Line::GetPointToIndex(unsigned long i) const
{
    return GetPointOfTotal(i, GetTotalPointSize());
}

Point* Line::GetPointToIndexFromPureTotalPoint(unsigned long i) const
{
    return GetPointOfTotal(i, GetPureTotalPointSize());
}

Point*& Line::GetControlPoint(const int& i)
{
    tsAssert(i >= 0 && size_t(i) < m_ControlPointList.size(), kLineControlFile, __LINE__);
    return m_ControlPointList[size_t(i)];
}

void Line::PushBackControlPoint(Point* p, const bool& flag)
{
    PushBackControlPointExceptInstance(p, flag);
    for (Line* line : GetLinkGroup(true, true, false))
        line->PushBackControlPointExceptInstance(MakeLinkedCopy(p), flag);
}

void Line::PushBackControlPointExceptInstance(Point* p, const bool&)
{
    m_ControlPointList.push_back(p);
}

void Line::InsertControlPoint(const unsigned& i, Point* p, const bool& flag)
{
    InsertControlPointExceptInstance(i, p, flag);
    for (Line* line : GetLinkGroup(true, true, false))
        line->InsertControlPointExceptInstance(i, MakeLinkedCopy(p), flag);
}

void Line::InsertControlPointExceptInstance(const unsigned& i, Point* p, const bool&)
{
    const size_t at = std::min<size_t>(i, m_ControlPointList.size());
    m_ControlPointList.insert(m_ControlPointList.begin() + long(at), p);
}

void Line::SetControlPoint(const unsigned& i, Point* p, const bool& toLinked)
{
    SetControlPointExceptInstance(i, p, toLinked);
    if (!toLinked)
        return;
    for (Line* line : GetLinkGroup(true, true, false))
        line->SetControlPointExceptInstance(i, MakeLinkedCopy(p), toLinked);
}

void Line::SetControlPointExceptInstance(const unsigned& i, Point* p, const bool&)
{
    if (i < m_ControlPointList.size())
        m_ControlPointList[i] = p;
}

void Line::EraseControlPoint(const unsigned& i, const bool& withSymmetry)
{
    for (Line* line : GetLinkGroup(withSymmetry, true, true))
        line->EraseControlPointExceptInstance(i, withSymmetry);
}

void Line::EraseControlPointExceptInstance(const unsigned& i, const bool&)
{
    if (i < m_ControlPointList.size())
        m_ControlPointList.erase(m_ControlPointList.begin() + long(i));
}

void Line::SetControlPointList(const PointList& list, const bool& toLinked)
{
    SetControlPointListExceptInstance(list, toLinked);
    if (!toLinked)
        return;
    for (Line* line : GetLinkGroup(true, true, false)) {
        PointList copies(false);
        for (Point* p : list)
            copies.push_back(MakeLinkedCopy(p));
        line->SetControlPointListExceptInstance(copies, toLinked);
    }
}

void Line::SetControlPointListExceptInstance(const PointList& list, const bool&)
{
    m_ControlPointList.assign(list.begin(), list.end());
    m_ControlPointList.SetOwnsElements(list.OwnsElements());
    CalculateNonGradingCurvePoint();
}

void Line::ClearControlPointList(const bool& withSymmetry)
{
    for (Line* line : GetLinkGroup(withSymmetry, true, true))
        line->ClearControlPointListExceptInstance(withSymmetry);
}

void Line::ClearControlPointListExceptInstance(const bool&)
{
    m_ControlPointList.clear();
}

void Line::UpdateControlPointListIndex(const bool& withSymmetry)
{
    for (Line* line : GetLinkGroup(withSymmetry, true, true))
        line->UpdateControlPointListIndexExceptInstance(withSymmetry);
}

void Line::UpdateControlPointListIndexExceptInstance(const bool&)
{
    m_ControlPointList.UpdateIndex();
}

void Line::SetChangedSizeOfControlPointList(const unsigned& size, const bool& withSymmetry)
{
    for (Line* line : GetLinkGroup(withSymmetry, true, true))
        line->SetChangedSizeOfControlPointListExceptInstance(size, withSymmetry);
}

void Line::SetChangedSizeOfControlPointListExceptInstance(const unsigned& size, const bool&)
{
    m_ControlPointList.ChangedSize(size);
}

void Line::UnselectAllControlPointList(const bool& withLinks)
{
    for (Line* line : GetLinkGroup(withLinks, withLinks, true))
        line->UnselectAllControlPointListExceptInstance(withLinks);
}

void Line::UnselectAllControlPointListExceptInstance(const bool&)
{
    m_ControlPointList.UnselectAll();
}

void Line::SetLineType(int kind, bool withLinks)
{
    for (Line* line : GetLinkGroup(withLinks, withLinks, true))
        line->SetLineTypeExceptInstance(kind, withLinks);
}

void Line::SetLineTypeExceptInstance(int kind, bool)
{
    m_LineType = kind;
}

void Line::ChangeLineType(int kind, const PointList& list, const bool& flag)
{
    SetLineType(kind, flag);
    SetControlPointList(list, flag);
}

void Line::FitLineTypeToControlPoints()
{
    // Every curved kind reads at least its first control point.
    if (m_LineType != LINE_TYPE_STRAIGHT && GetControlPointCount() == 0)
        m_LineType = LINE_TYPE_STRAIGHT;
}

void Line::CalculateNonGradingCurvePoint()
{
    std::vector<Point*> ungraded;
    for (Point* p : m_ControlPointList)
        if (p && p->GetGradingPositionList().size() < 2)
            ungraded.push_back(p);
    std::vector<std::pair<Point*, Point*>> neighbours;
    for (Point* p : ungraded) {
        Point* previous = m_ControlPointList.GetPreGradingPoint(p);
        Point* next = nullptr;
        // The next graded entry, without wrapping round to the first control point.
        for (size_t i = size_t(p->GetIndex()) + 1; i < m_ControlPointList.size() && !next; ++i)
            if (m_ControlPointList[i]->HasGradingInfo())
                next = m_ControlPointList[i];
        neighbours.emplace_back(previous ? previous : m_pStartPoint, next ? next : m_pEndPoint);
    }
    for (size_t i = 0; i < ungraded.size(); ++i)
        Point::UpdateGradingPosition(neighbours[i].first, neighbours[i].second, ungraded[i]);
}

void Line::InitOnceCurveLine()
{
    m_ControlPointList.UpdateIndex();
    m_ControlPointList.SetOwnsElements(false);
    m_ControlPointStorage.assign(m_ControlPointList.begin(), m_ControlPointList.end());
    m_ControlPointStorage.SetOwnsElements(true);
    UpdateCurve();
    UpdateCurveAlpha(mat3());
}

void Line::RePositionCurvePoint()
{
    const unsigned long n = GetControlPointCount();
    std::vector<vec2> positions;
    for (unsigned long k = 0; k < n; ++k)
        positions.push_back(GetPositionFromAlpha(float(k + 1) / float(n + 1)));
    for (unsigned long k = 0; k < n; ++k)
        m_ControlPointList[k]->SetPosition(positions[k], false);
}

bool Line::DeleteSelectedCubicPointHappens()
{
    if (GetControlPointCount() == 0)
        return false;
    for (unsigned i = 0; i < m_ControlPointList.size();) {
        if (m_ControlPointList[i]->IsSelected())
            EraseControlPoint(i, true);
        else
            ++i;
    }
    if (GetControlPointCount() == 0) {
        SetLineType(LINE_TYPE_STRAIGHT, true);
        Unselect();
    }
    return true;
}

void Line::DeleteBezierCurveHandle()
{
    tsAssert(GetControlPointCount() != 0, kLineControlFile, __LINE__);
    if (m_LineType != LINE_TYPE_BEZIER || m_ControlPointList.size() < 2)
        return;
    if (m_ControlPointList[0]->IsSelected() && m_ControlPointList[1]->IsSelected()) {
        const size_t count = m_ControlPointList.size();
        for (size_t i = 0; i < count; ++i)
            EraseControlPoint(0, true);
        m_pStartPoint->SetHandleConnection(false);
        m_pEndPoint->SetHandleConnection(false);
    }
    if (GetControlPointCount() == 0) {
        SetLineType(LINE_TYPE_STRAIGHT, true);
        Unselect();
    }
}

void Line::DeleteCubicPoint(const std::vector<unsigned>& numbers)
{
    m_ControlPointList.UpdateIndex();
    std::vector<Point*> marked;
    for (Point* p : m_ControlPointList)
        if (std::find(numbers.begin(), numbers.end(), unsigned(p->GetIndex())) != numbers.end())
            marked.push_back(p);
    // The removal walks the whole link group, so the linked lines lose the same entries.
    const std::vector<Line*> group = GetLinkGroup(true, true, true);
    for (unsigned i = 0; i < m_ControlPointList.size();) {
        if (std::find(marked.begin(), marked.end(), m_ControlPointList[i]) != marked.end())
            EraseControlPoint(i, true);
        else
            ++i;
    }
    if (GetControlPointCount() == 0) {
        SetLineType(LINE_TYPE_STRAIGHT, false);
        Unselect();
    }
    // A linked line left without the control points its kind reads becomes straight too.
    for (Line* line : group)
        line->FitLineTypeToControlPoints();
}

void Line::Select()
{
    Element::Select();
    if (m_LineType == LINE_TYPE_BEZIER)
        return;
    const unsigned long n = GetControlPointCount();
    for (unsigned long i = 0; i < n; ++i)
        m_ControlPointList[i]->Select();
}

void Line::Unselect()
{
    Element::Unselect();
    m_ControlPointList.UnselectAll();
}

void Line::ForceSelect()
{
    Element::ForceSelect();
    if (m_LineType == LINE_TYPE_BEZIER)
        return;
    const unsigned long n = GetControlPointCount();
    for (unsigned long i = 0; i < n; ++i)
        m_ControlPointList[i]->ForceSelect();
}

void Line::UnselectThisElementOnly()
{
    Element::UnselectThisElementOnly();
    const unsigned long n = GetControlPointCount();
    for (unsigned long i = 0; i < n; ++i)
        m_ControlPointList[i]->UnselectThisElementOnly();
}

void Line::SelectControlPointOnly()
{
    Element::Unselect();
    if (m_LineType == LINE_TYPE_QUADRATIC && !m_ControlPointList.empty())
        m_ControlPointList[0]->Select();
}

void Line::SelectLineOnly()
{
    Element::Select();
}

bool Line::IsSelectedLineOrStraightPoint()
{
    return IsSelected() || (m_pStartPoint && m_pStartPoint->IsSelected()) ||
           (m_pEndPoint && m_pEndPoint->IsSelected());
}

bool Line::IsCurvePointSelecting()
{
    if (m_LineType == LINE_TYPE_STRAIGHT)
        return false;
    for (Line* line : GetLinkGroup(false, true, true)) {
        const unsigned long n = line->GetControlPointCount();
        for (unsigned long i = 0; i < n; ++i)
            if (line->m_ControlPointList[i]->IsSelecting())
                return true;
    }
    return false;
}

bool Line::IsCurvePointSelected()
{
    const unsigned long n = GetControlPointCount();
    for (unsigned long i = 0; i < n; ++i)
        if (m_ControlPointList[i]->IsSelected())
            return true;
    return false;
}

bool Line::IsSymmetricCurvePointSelected()
{
    Line* const twin = LinkedPrimitive::GetSymmetry(this, true);
    return twin && twin->IsCurvePointSelected();
}

} // namespace Tessaline

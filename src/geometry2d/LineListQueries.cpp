// Selection, lookup, exchange and mesh-walking queries of a line list.
#include "geometry2d/LineList.h"

#include "annotation/Notch.h"
#include "core/system/Assertion.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kLineListQueryFile = "geometry2d/LineListQueries.cpp";
constexpr float kListJointDistance = 0.001f;
constexpr float kListShortLine = 0.1f;
constexpr float kListNearPoint = 0.1f;

void AppendUnique(PointList& out, Point* p)
{
    if (p && !out.IsIncluded(p))
        out.push_back(p);
}

long ControlIndexOf(const Line* line, const Point* p)
{
    const PointList& controls = line->GetControlPointList();
    const auto found = std::find(controls.begin(), controls.end(), p);
    return found == controls.end() ? -1 : long(found - controls.begin());
}

} // namespace

bool LineList::IsSelected() const
{
    return std::any_of(begin(), end(), [](Line* l) { return l->IsSelected(); });
}

bool LineList::IsAllSelected() const
{
    return !empty() && std::all_of(begin(), end(), [](Line* l) { return l->IsSelected(); });
}

bool LineList::IsAllSymmetricSelected() const
{
    return !empty() &&
           std::all_of(begin(), end(), [](Line* l) { return l->IsSymmetricSelected(); });
}

bool LineList::IsNoneSelected(bool alsoSymmetric) const
{
    for (Line* l : *this)
        if (l->IsSelected() || (alsoSymmetric && l->IsSymmetricSelected()))
            return false;
    return true;
}

void LineList::GetSelectedList(std::vector<Line*>& out) const
{
    for (Line* l : *this)
        if (l->IsSelected())
            out.push_back(l);
}

void LineList::GetRelatedSelectedLineList(std::vector<Line*>& out) const
{
    for (Line* l : *this)
        if (l->IsRelatedSelected(true, true, true))
            out.push_back(l);
}

void LineList::SelectAll()
{
    for (Line* l : *this)
        l->Select();
}

void LineList::UnselectAll()
{
    for (Line* l : *this)
        l->Unselect();
}

void LineList::UnselectAllControlPoint()
{
    for (Line* l : *this)
        l->UnselectAllControlPointList(true);
}

Line* LineList::GetControlPointSelected() const
{
    for (Line* l : *this)
        if (l->IsCurvePointSelected())
            return l;
    return nullptr;
}

unsigned LineList::GetSelectedCurvePointCount() const
{
    unsigned count = 0;
    for (Line* l : *this)
        for (Point* p : l->GetControlPointList())
            count += p->IsSelected() ? 1u : 0u;
    return count;
}

void LineList::GetSelectedPointList(PointList& out, bool collect) const
{
    if (!collect)
        return;
    for (Line* line : *this) {
        Point* const start = line->GetStartPt();
        Point* const end = line->GetEndPt();
        if (line->IsSelected() || (start->IsSelected() && end->IsSelected())) {
            for (Point* p : line->GetControlPointList())
                AppendUnique(out, p);
            continue;
        }
        if (line->GetLineType() == LINE_TYPE_BEZIER) {
            // The unbound handles at a selected vertex move with it.
            for (Point* vertex : {start, end}) {
                if (!vertex->IsSelected())
                    continue;
                if (Line* before = GetPrev(vertex))
                    if (Point* handle = before->SelectHandlePoint(1, false, false))
                        AppendUnique(out, handle);
                if (Line* after = GetNext(vertex))
                    if (Point* handle = after->SelectHandlePoint(0, false, false))
                        AppendUnique(out, handle);
            }
        } else if (line->GetLineType() != LINE_TYPE_STRAIGHT) {
            for (Point* p : line->GetControlPointList())
                if (p && p->IsSelected())
                    AppendUnique(out, p);
        }
    }
}

unsigned LineList::GetIndexWithEndPoint(const Point* point) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i]->GetEndPt() == point)
            return unsigned(i);
    return 0xFFFFFFFFu;
}

unsigned LineList::GetIndexWithStartPoint(const Point* point) const
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i]->GetStartPt() == point)
            return unsigned(i);
    return 0xFFFFFFFFu;
}

bool LineList::DoesHave(const Point* a, const Point* b) const
{
    return std::any_of(begin(), end(),
                       [&](Line* l) { return l->GetStartPt() == a && l->GetEndPt() == b; });
}

Line* LineList::IsIncluded(const Point* point, bool asStart) const
{
    Line* found = nullptr;
    for (Line* l : *this)
        if ((asStart ? l->GetStartPt() : l->GetEndPt()) == point)
            found = l;
    return found;
}

void LineList::GetFixedPointList(std::set<Point*>& out)
{
    UpdateIndex();
    for (size_t i = 0; i < size(); ++i) {
        Line* const line = (*this)[i];
        if (line->IsSelected())
            continue;
        Line* const previous = GetPrev(unsigned(i));
        Line* const next = GetNext(unsigned(i));
        if ((!previous || !previous->IsSelected()) && !line->GetStartPt()->IsSelected())
            out.insert(line->GetStartPt());
        if ((!next || !next->IsSelected()) && !line->GetEndPt()->IsSelected())
            out.insert(line->GetEndPt());
    }
}

void LineList::GetAdjacentLines(const vec2& position, std::vector<Line*>& out) const
{
    for (Line* l : *this)
        if ((l->GetStartPt()->GetPosition() - position).norm() <= kListJointDistance ||
            (l->GetEndPt()->GetPosition() - position).norm() <= kListJointDistance)
            out.push_back(l);
    if (!out.empty())
        return;
    vec2 closest;
    float alpha = 0.0f;
    if (Line* nearest = GetClosestLine(position, closest, alpha))
        out.push_back(nearest);
}

void LineList::GetLinesBetweentoTowPoints(std::vector<Line*>& out, const Point* from,
                                          const Point* to)
{
    if (empty())
        return;
    UpdateIndex();
    Line* const first = IsIncluded(from, true) ? IsIncluded(from, true) : front();
    Line* const last = IsIncluded(to, false) ? IsIncluded(to, false) : back();
    const size_t b = first->GetIndex();
    const size_t e = last->GetIndex();
    if (b == 0 && e + 1 == size()) {
        out.insert(out.end(), begin(), end());
        return;
    }
    size_t i = b;
    do {
        out.push_back((*this)[i]);
        i = (i + 1) % size();
    } while (i != e);
    out.push_back((*this)[e]);
}

PointList LineList::GetPointsBetweentoTowPositions(const vec2& p1, const vec2& p2)
{
    PointList out(false);
    vec2 closest;
    float alpha = 0.0f;
    Line* l1 = GetClosestLine(p1, closest, alpha);
    Line* l2 = GetClosestLine(p2, closest, alpha);
    if (!l1 || !l2)
        return out;
    UpdateIndex();
    Point* q1 = l1->GetNearPoint(p1, kListNearPoint);
    Point* q2 = l2->GetNearPoint(p2, kListNearPoint);
    if (!q1 || !q2)
        return out;
    const PointList& c1 = l1->GetControlPointList();
    if (l1 == l2) {
        long i1 = ControlIndexOf(l1, q1);
        long i2 = ControlIndexOf(l1, q2);
        // An end point stands before the first or after the last control point.
        if (i1 < 0 && i2 < 0) {
            out.assign(c1.begin(), c1.end());
            return out;
        }
        const long count = long(c1.size());
        i1 = i1 >= 0 ? i1 : (q1 == l1->GetStartPt() ? -1 : count);
        i2 = i2 >= 0 ? i2 : (q2 == l1->GetStartPt() ? -1 : count);
        for (long k = std::min(i1, i2) + 1; k < std::max(i1, i2); ++k)
            out.push_back(c1[size_t(k)]);
        return out;
    }
    if (l1->GetIndex() > l2->GetIndex()) {
        std::swap(l1, l2);
        std::swap(q1, q2);
    }
    // The earlier line from the chosen point to its end.
    if (q1 != l1->GetEndPt()) {
        const long from = q1 == l1->GetStartPt() ? 0 : ControlIndexOf(l1, q1);
        for (size_t k = size_t(std::max(from, 0L)); k < l1->GetControlPointList().size(); ++k)
            out.push_back(l1->GetControlPointList()[k]);
        out.push_back(l1->GetEndPt());
    }
    // Every point of the lines in between.
    for (size_t i = l1->GetIndex() + 1; i < l2->GetIndex(); ++i) {
        Line* const line = (*this)[i];
        out.push_back(line->GetStartPt());
        for (Point* p : line->GetControlPointList())
            out.push_back(p);
        out.push_back(line->GetEndPt());
    }
    // The later line's points before the chosen point, nearest first.
    if (q2 != l2->GetStartPt()) {
        const PointList& c2 = l2->GetControlPointList();
        const long before = q2 == l2->GetEndPt() ? long(c2.size()) : ControlIndexOf(l2, q2);
        for (long k = before - 1; k >= 0; --k)
            out.push_back(c2[size_t(k)]);
        out.push_back(l2->GetStartPt());
    }
    return out;
}

void LineList::AppendPosAndType(std::vector<vec2>& positions, std::vector<int>& types,
                                std::vector<std::vector<vec2>>* grading, PosAndTypeForm form,
                                unsigned size) const
{
    const auto appendEnd = [&](const Point* p) {
        positions.push_back(form == PosAndTypeForm::Size ? p->GetSizeSpecificPosition(size)
                                                         : p->GetPosition());
        types.push_back(0);
        if (grading)
            grading->push_back(p->GetGradingPositionList());
    };
    for (Line* line : *this) {
        appendEnd(line->GetStartPt());
        std::vector<vec2> inner;
        if (form == PosAndTypeForm::Size)
            line->GetCubicCurvePositionList(inner, size, false);
        else
            line->GetCubicCurvePositionList(inner);
        for (size_t k = 0; k < inner.size(); ++k) {
            positions.push_back(inner[k]);
            types.push_back(2);
            if (!grading)
                continue;
            if (line->GetLineType() == LINE_TYPE_SPLINE)
                grading->push_back(line->GetControlPointList()[k]->GetGradingPositionList());
            else
                grading->push_back({inner[k]});
        }
    }
    if (!empty() && !IsClosed())
        appendEnd(back()->GetEndPt());
}

void LineList::GetPosAndTypeList(std::vector<vec2>& positions, std::vector<int>& types) const
{
    AppendPosAndType(positions, types, nullptr, PosAndTypeForm::Base, 0);
}

void LineList::GetPosAndTypeList(std::vector<vec2>& positions, std::vector<int>& types,
                                 std::vector<std::vector<vec2>>& grading) const
{
    AppendPosAndType(positions, types, &grading, PosAndTypeForm::Grading, 0);
}

void LineList::GetPosAndTypeList(std::vector<vec2>& positions, std::vector<int>& types,
                                 const unsigned& size) const
{
    AppendPosAndType(positions, types, nullptr, PosAndTypeForm::Size, size);
}

void LineList::GetNotchPositionList(std::vector<vec2>& out) const
{
    for (const Line* line : *this)
        for (const Notch* notch : line->GetNotchList())
            out.push_back(notch->GetPosition());
}

void LineList::ClearDataForLineMeshing()
{
    for (Line* line : *this) {
        line->GetSewingEndAlphaList().clear();
        line->GetVirtualSeamPointPairList().clear();
    }
}

bool LineList::HasVeryShortLine(size_t& index) const
{
    if (size() == 1 && IsClosed() && front()->GetLineType() != LINE_TYPE_STRAIGHT)
        return false;
    for (size_t i = 0; i < size(); ++i) {
        const Line* line = (*this)[i];
        if ((line->GetStartPt()->GetPosition() - line->GetEndPt()->GetPosition()).norm() <
            kListShortLine) {
            index = i;
            return true;
        }
    }
    return false;
}

void LineList::SetRestPositionPointList(const vec2* meshPositions, std::vector<vec2>& out) const
{
    for (const Line* line : *this) {
        const std::vector<unsigned>& mesh = line->GetMeshPointIndexList();
        for (unsigned k : mesh)
            out.push_back(meshPositions[k]);
        if (!mesh.empty())
            out.pop_back();
    }
}

void LineList::GetLineIndexAndPointIndexForMeshPoint(int meshIndex, int& line, int& entry) const
{
    for (size_t i = 0; i < size(); ++i) {
        const std::vector<unsigned>& mesh = (*this)[i]->GetMeshPointIndexList();
        for (size_t k = 0; k < mesh.size(); ++k)
            if (int(mesh[k]) == meshIndex) {
                line = int(i);
                entry = int(k);
                return;
            }
    }
}

void LineList::GetPreMeshPointIndex(int meshIndex, int& out) const
{
    int line = -1, entry = -1;
    GetLineIndexAndPointIndexForMeshPoint(meshIndex, line, entry);
    if (line < 0)
        return;
    if (entry > 0) {
        out = int((*this)[size_t(line)]->GetMeshPointIndexList()[size_t(entry - 1)]);
        return;
    }
    const std::vector<unsigned>& mesh =
        (*this)[line == 0 ? size() - 1 : size_t(line - 1)]->GetMeshPointIndexList();
    const size_t n = mesh.size();
    if (n < 2)
        return;
    out = int(n > 2 && mesh[n - 2] == mesh[n - 3] ? mesh[n - 3] : mesh[n - 2]);
}

void LineList::GetNextMeshPointIndex(int meshIndex, int& out) const
{
    int line = -1, entry = -1;
    GetLineIndexAndPointIndexForMeshPoint(meshIndex, line, entry);
    if (line < 0)
        return;
    const std::vector<unsigned>& own = (*this)[size_t(line)]->GetMeshPointIndexList();
    if (size_t(entry) + 1 < own.size()) {
        out = int(own[size_t(entry) + 1]);
        return;
    }
    const std::vector<unsigned>& mesh =
        (*this)[(size_t(line) + 1) % size()]->GetMeshPointIndexList();
    if (mesh.size() < 2)
        return;
    out = int(mesh.size() >= 3 && mesh[1] == mesh[2] ? mesh[2] : mesh[1]);
}

bool LineList::IsDisconnectedPoint(unsigned line, unsigned entry) const
{
    const Line* own = (*this)[line];
    const std::vector<unsigned>& mesh = own->GetMeshPointIndexList();
    if (size_t(entry) + 1 < mesh.size()) {
        const std::vector<bool>& flags = const_cast<Line*>(own)->GetMeshEdgeFlagList();
        return entry + 1 < flags.size() && !flags[entry + 1];
    }
    const std::vector<unsigned>& next =
        (*this)[(size_t(line) + 1) % size()]->GetMeshPointIndexList();
    // The outline goes on when the next line starts at this line's last mesh point.
    return next.empty() || mesh.empty() || next.front() != mesh.back();
}

vec3 LineList::GetPointNormal(unsigned line, unsigned entry, const vec3*& meshPositions) const
{
    const size_t count = size();
    const std::vector<unsigned>& own = (*this)[line]->GetMeshPointIndexList();
    const std::vector<unsigned>& previous =
        (*this)[line == 0 ? count - 1 : line - 1]->GetMeshPointIndexList();
    const std::vector<unsigned>& next = (*this)[(line + 1) % count]->GetMeshPointIndexList();
    const bool valid =
        own.size() >= 2 && previous.size() >= 2 && next.size() > 1 && entry < own.size();
    tsAssert(valid, kLineListQueryFile, __LINE__);
    if (!valid)
        return vec3();
    const vec3* P = meshPositions;
    const auto unit = [](vec3 v) {
        const float length = v.norm();
        return length > 0.0f ? v / length : vec3();
    };
    const size_t last = own.size() - 1;
    if (entry == 0)
        return unit(P[own[1]] - P[own[0]]);
    const vec3 incoming = P[own[entry]] - P[own[entry - 1]];
    if (entry == last)
        return unit(incoming);
    const vec3 outgoing = P[own[entry + 1]] - P[own[entry]];
    return unit(incoming + outgoing);
}

} // namespace Tessaline

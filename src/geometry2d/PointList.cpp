#include "geometry2d/PointList.h"

#include "core/system/Assertion.h"
#include "geometry2d/LineList.h"
#include "geometry2d/ParametricChalkPoint.h"
#include "geometry2d/Point.h"
#include "mathsim/GeometryClosestPoints.h"
#include "scene/Transformer2D.h"

#include <algorithm>
#include <cfloat>
#include <set>

namespace Tessaline {

void PointList::UpdateIndex()
{
    for (size_t i = 0; i < size(); ++i)
        if ((*this)[i])
            (*this)[i]->SetIndex(int(i));
}

bool PointList::IsIncluded(const Point* point) const
{
    return std::find(begin(), end(), point) != end();
}

bool PointList::IsAllSelected() const
{
    if (empty())
        return false;
    return std::all_of(begin(), end(), [](Point* p) { return p && p->IsSelected(); });
}

bool PointList::HasSelectedPoint() const
{
    return std::any_of(begin(), end(), [](Point* p) { return p && p->IsSelected(); });
}

void PointList::SelectAll()
{
    for (Point* p : *this)
        if (p)
            p->Select();
}

void PointList::UnselectAll()
{
    for (Point* p : *this)
        if (p)
            p->Unselect();
}

Point* PointList::GetClosestPoint(const vec2& position) const
{
    Point* best = nullptr;
    float bestDistance = FLT_MAX;
    for (Point* p : *this) {
        if (!p)
            continue;
        const float d = (p->GetPosition() - position).norm();
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

Point* PointList::GetPrePoint(const Point* point) const
{
    const auto found = std::find(begin(), end(), point);
    if (found == end())
        return nullptr;
    return found == begin() ? back() : *(found - 1);
}

Point* PointList::GetNextPoint(const Point* point) const
{
    const auto found = std::find(begin(), end(), point);
    if (found == end())
        return nullptr;
    return found + 1 == end() ? front() : *(found + 1);
}

Point* PointList::GetPreGradingPoint(Point* point)
{
    if (!IsIncluded(point))
        return nullptr;
    UpdateIndex();
    for (int i = point->GetIndex() - 1; i >= 0; --i)
        if ((*this)[size_t(i)] && (*this)[size_t(i)]->HasGradingInfo())
            return (*this)[size_t(i)];
    return nullptr;
}

Point* PointList::GetNextGradingPoint(Point* point)
{
    if (!IsIncluded(point))
        return nullptr;
    UpdateIndex();
    const size_t index = size_t(point->GetIndex());
    for (size_t i = index + 1; i < size(); ++i)
        if ((*this)[i] && (*this)[i]->HasGradingInfo())
            return (*this)[i];
    if (index + 1 == size() && front() && front()->HasGradingInfo())
        return front();
    return nullptr;
}

void PointList::PushBackSymmetryPoint(const Transformer2D* shape, const Point* p,
                                      const vec2& direction, const vec2& origin, int type,
                                      bool selected)
{
    const mat3 toWorld = shape->GetLtoW();
    const mat3 toLocal = shape->GetWtoL();
    const auto mirror = [&](const vec2& local) {
        const vec2 world = toWorld * local;
        const vec2 foot = GetClosestPositionOnRay(origin, direction, world);
        return toLocal * (foot - (world - foot));
    };
    std::vector<vec2> grading;
    for (const vec2& entry : p->GetGradingPositionList())
        grading.push_back(mirror(entry));
    Point* const mirrored = new Point(mirror(p->GetPosition()), selected, type, grading);
    mirrored->SetHandleConnection(p->IsHandleShared());
    push_back(mirrored);
}

bool PointList::HasGradingInfo() const
{
    return std::any_of(begin(), end(), [](Point* p) { return p && p->HasGradingInfo(); });
}

bool PointList::IsChangedSizeOfPoint(unsigned size) const
{
    return std::any_of(begin(), end(), [size](Point* p) { return p && p->IsValidSize(size); });
}

void PointList::ChangedSize(unsigned size)
{
    for (Point* p : *this)
        if (p)
            p->ChangedSize(size);
}

void PointList::AddGradingSize()
{
    for (Point* p : *this)
        if (p)
            p->AddGradingSize();
}

void PointList::ResetGradingRule(unsigned count)
{
    for (Point* p : *this)
        if (p)
            p->ResetGradingRule(count);
}

void PointList::InsertGradingSize(int index)
{
    for (Point* p : *this)
        if (p)
            p->InsertGradingSize(index);
}

void PointList::DeleteGradingSize(int index)
{
    for (Point* p : *this)
        if (p)
            p->DeleteGradingSize(index);
}

void PointList::GetAllGradingPositions(std::map<Point*, std::vector<vec2>>& out) const
{
    for (Point* p : *this)
        if (p)
            out[p] = p->GetGradingPositionList();
}

void PointList::GetGradingPositions(int size, std::vector<std::pair<Point*, vec2>>& out) const
{
    vec2 entry;
    for (Point* p : *this)
        if (p && p->GetGradingPosition(size, entry))
            out.emplace_back(p, entry);
}

void PointList::CreateFromSelected(const PointList& other)
{
    for (Point* p : other)
        if (p && p->IsSelected())
            push_back(p);
}

void PointList::CloningFrom(const PointList& other, Pattern* pattern)
{
    clear();
    for (const Point* p : other) {
        if (const auto* chalk = dynamic_cast<const ParametricChalkPoint*>(p)) {
            auto* copy = new ParametricChalkPoint(*chalk);
            copy->SetPattern(pattern);
            push_back(copy);
        } else {
            push_back(p ? new Point(*p) : nullptr);
        }
    }
}

void PointList::CreateFromSelectedStartPointAndEndPointOfLines(const LineList& lines)
{
    std::set<Point*> ends;
    for (Line* line : lines) {
        const bool selected = line->IsSelected();
        for (Point* end : {line->GetStartPt(), line->GetEndPt()})
            if (end && (selected || end->IsSelected()))
                ends.insert(end);
    }
    insert(this->end(), ends.begin(), ends.end());
}

void PointList::CreateFromSelectedControlPoint(const LineList& lines)
{
    for (Line* line : lines) {
        const bool selectedBezier = line->GetLineType() == LINE_TYPE_BEZIER && line->IsSelected();
        for (Point* control : line->GetControlPointList()) {
            if (control->IsSelected())
                push_back(control);
            if (selectedBezier)
                push_back(control);
        }
    }
}

void PointList::CreateFromMovingControlPoint(const LineList& lines, TranslatePointLineMode mode)
{
    for (Line* line : lines) {
        const int type = line->GetLineType();
        PointList& controls = line->GetControlPointList();
        if (mode == 2) {
            if (type == LINE_TYPE_QUADRATIC)
                continue;
            for (Point* control : controls)
                if (control->IsSelected()) {
                    push_back(control);
                    return;
                }
            continue;
        }
        bool moves = line->IsSelected();
        if (type == LINE_TYPE_QUADRATIC) {
            if (moves && !controls.empty())
                push_back(controls.front());
            continue;
        }
        if (mode == 0)
            moves = moves || (line->GetStartPt() && line->GetStartPt()->IsSelected()) ||
                    (line->GetEndPt() && line->GetEndPt()->IsSelected());
        else if (type != LINE_TYPE_SPLINE && type != LINE_TYPE_BEZIER)
            moves = false;
        if (moves)
            insert(end(), controls.begin(), controls.end());
    }
}

void PointList::Translate(const LineList& lines, const vec2& offset)
{
    constexpr int kUnmarked = 0;
    constexpr int kMarked = 1;
    for (Point* p : *this)
        p->SetIndex(kUnmarked);
    for (Line* line : lines)
        for (Point* end : {line->GetStartPt(), line->GetEndPt()})
            if (end)
                end->SetIndex(kUnmarked);
    for (Point* p : *this) {
        p->Translate(offset, true);
        p->SetIndex(kMarked);
    }
    for (Line* line : lines) {
        for (Point* end : {line->GetStartPt(), line->GetEndPt()})
            if (end && end->GetIndex() != kMarked) {
                end->Translate(offset, true);
                end->SetIndex(kMarked);
            }
        if (line->GetLineType() == LINE_TYPE_SPLINE)
            for (Point* control : line->GetControlPointList())
                control->Translate(offset, true);
    }
}

float PointList::GetDistanceFromPoint(const Point* point, const vec2& position) const
{
    return point ? (point->GetPosition() - position).getDistance() : 3.4028235e38f;
}

PointList PointList::GetSelectedPointList() const
{
    PointList selected(false);
    selected.CreateFromSelected(*this);
    return selected;
}

void PointList::SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas,
                                   mat3& m, bool relative)
{
    for (Point* p : *this)
        p->SetGradingPosition(size, deltas, false, m, relative);
}

void PointList::SetGradingPosition(int size, std::vector<std::pair<unsigned, vec2>>& deltas,
                                   const std::vector<float>& scales, mat3& m, bool relative)
{
    tsAssert(scales.size() == this->size(), __FILE__, __LINE__);
    for (size_t i = 0; i < this->size() && i < scales.size(); ++i)
        (*this)[i]->SetGradingPosition(size, deltas, scales[i], false, m, relative);
}

void PointList::GetGradingPosition(const std::vector<std::pair<unsigned, vec2>>& sizes,
                                   std::vector<std::vector<vec2>>& out) const
{
    for (const Point* p : *this) {
        std::vector<vec2> entries;
        for (const auto& size : sizes) {
            vec2 entry;
            if (p->GetGradingPosition(int(size.first), entry))
                entries.push_back(entry);
        }
        out.push_back(std::move(entries));
    }
}

} // namespace Tessaline

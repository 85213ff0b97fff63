// Shape2D: whether deleting the selected points and lines would leave too few points.
#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

namespace {

// A closed outline keeps at least this many points, an open one (or a closed non-sewn
// shape of two lines) at least the smaller count.
constexpr int kClosedOutlineMinimumPoints = 3;
constexpr int kOpenOutlineMinimumPoints = 2;
constexpr unsigned long kTwoLineDummyLineCount = 2;

} // namespace

bool Shape2D::IsDeletedShapeFromPointLineCount()
{
    const int count = int(m_PointList.size());
    m_PointList.UpdateIndex();
    const auto mark = [count](Point* point) {
        if (point)
            point->SetIndex(count);
    };
    for (Line* line : m_LineList) {
        if (line && (line->IsSelected() || line->IsSymmetricSelected())) {
            mark(line->GetStartPt());
            mark(line->GetEndPt());
        }
    }
    for (Point* point : m_PointList)
        if (point && (point->IsSelected() || point->IsSymmetricSelected()))
            mark(point);
    const int survivors =
        int(std::count_if(m_PointList.begin(), m_PointList.end(),
                          [count](const Point* p) { return p && p->GetIndex() != count; }));
    const bool twoLineDummy = IsClosed() && m_bDummy && m_LineList.size() == kTwoLineDummyLineCount;
    const int threshold =
        IsClosed() && !twoLineDummy ? kClosedOutlineMinimumPoints : kOpenOutlineMinimumPoints;
    return survivors < threshold;
}

} // namespace Tessaline

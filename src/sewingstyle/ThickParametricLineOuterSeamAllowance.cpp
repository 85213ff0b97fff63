// The outer seam allowance members of a thick line: the links to the allowance lines of the
// neighbouring outline lines, the end and corner kinds kept equal on both sides of each
// corner, validity, the covered outline lines and the kind icons; the width, polyline and
// notch copies of the allowance that its one region holds.
#include "sewingstyle/ThickParametricLine.h"

#include "annotation/Notch.h"
#include "geometry2d/Line.h"
#include "registry/Library.h"
#include "shape/Shape2D.h"

#include <QtGui/QIcon>
#include <QtGui/QPixmap>

#include <cmath>

namespace Tessaline {

namespace {

constexpr int kOuterSeamAllowanceIconSize = 40;
// What Shape2D::GetLineIndex answers for a line not in the shape.
constexpr unsigned long kLineNotInShape = 0xFFFFFFFFul;

// Selection states of a line's ends: the start, the end, the whole line.
constexpr int kAllowanceSelectedStart = 1;
constexpr int kAllowanceSelectedEnd = 2;
constexpr int kAllowanceSelectedWhole = 3;

QPixmap OuterSeamAllowanceIcon(const QList<QIcon>& icons, int index)
{
    if (index < 0 || index >= icons.size())
        return QPixmap();
    return icons[index].pixmap(kOuterSeamAllowanceIconSize, kOuterSeamAllowanceIconSize,
                               QIcon::Normal, QIcon::Off);
}

// Whether some region of the list answers true.
template <typename Predicate>
bool AnyAllowanceRegion(const ElementVector<ThickRegion*>& regions, Predicate answers)
{
    for (const ThickRegion* region : regions) {
        if (region && answers(*region))
            return true;
    }
    return false;
}

} // namespace

// ---- the allowance held by the line's one region ----

float ThickParametricLine::GetOuterSeamAllowanceLinePropertyOffset()
{
    if (m_ThickRegionList.size() != 1 || !m_ThickRegionList.front())
        return 0.0f;
    const float width =
        std::fabs(m_ThickRegionList.front()->GetOuterSeamAllowanceThickLineOffset());
    const Library* library = Registry();
    return library ? library->ToDisplayUnit(width) : width;
}

void ThickParametricLine::SetOuterSeamAllowanceLinePropertyOffset(float width)
{
    if (m_ThickRegionList.size() != 1 || !m_ThickRegionList.front() || !(width > 0.0f))
        return;
    const Library* library = Registry();
    const float offset = library ? library->ToSystemUnit(-width) : -width;
    m_ThickRegionList.front()->SetOuterSeamAllowanceThickLineOffset(offset);
    UpdateOuterSeamAllowanceLine();
    UpdateOutterSeamAllowanceNotchPosition();
}

void ThickParametricLine::UpdateOuterSeamAllowanceLine()
{
    UpdateLineListAndRegion(false);
    if (ThickParametricLine* previous = GetPrevOuterSeamAllowanceLine())
        previous->UpdateLineListAndRegion(false);
    if (ThickParametricLine* next = GetNextOuterSeamAllowanceLine())
        next->UpdateLineListAndRegion(false);
}

bool ThickParametricLine::HasShape(Shape2D* shape)
{
    return shape && GetShape2D() &&
           AnyAllowanceRegion(m_ThickRegionList, [shape](const ThickRegion& region) {
               return region.HasShape(shape);
           });
}

bool ThickParametricLine::HasLine(Line* line)
{
    return line && GetShape2D() &&
           AnyAllowanceRegion(m_ThickRegionList,
                              [line](const ThickRegion& region) { return region.HasLine(line); });
}

void ThickParametricLine::GetOutterSeamAllowancePosition(std::vector<vec2>& out, bool local,
                                                         bool withEnds)
{
    if (m_ThickRegionList.size() == 1 && m_ThickRegionList.front())
        m_ThickRegionList.front()->GetOutterSeamAllowancePosition(out, local, withEnds);
}

void ThickParametricLine::GetOuterSeamAllowancePointList(std::vector<vec2>& out)
{
    if (m_ThickLineType != THICK_LINE_OUTER_SEAM_ALLOWANCE)
        return;
    for (const ThickRegion* region : m_ThickRegionList) {
        if (!region)
            continue;
        for (const ThickLine* piece : region->GetThickLineList()) {
            out.push_back(piece->GetStartPosition(region->GetThickPointList()));
            out.push_back(piece->GetEndPosition(region->GetThickPointList()));
        }
    }
}

void ThickParametricLine::UpdateOutterSeamAllowanceNotchPosition()
{
    ForEachCoveredNotch(
        [this](Notch& notch) { notch.UpdateOutterSeamAllowanceNotchPosition(this); });
}

void ThickParametricLine::ClearOutterSeamAllowanceNotchPosition()
{
    ForEachCoveredNotch([](Notch& notch) { notch.ClearOutterSeamAllowanceNotchPosition(); });
}

void ThickParametricLine::ForEachCoveredNotch(const std::function<void(Notch&)>& visit)
{
    if (!GetShape2D() || m_ThickRegionList.size() != 1 || !m_ThickRegionList.front())
        return;
    std::vector<Line*> covered;
    GetCoveredOutlineLines(covered);
    for (Line* line : covered) {
        for (Notch* notch : line->GetNotchList()) {
            if (notch)
                visit(*notch);
        }
    }
}

vec2 ThickParametricLine::GetOutterSeamAllowanceNotchPosition(const vec2& p)
{
    if (!GetShape2D() || m_ThickRegionList.size() != 1 || !m_ThickRegionList.front())
        return p;
    return m_ThickRegionList.front()->GetOutterSeamAllowanceNotchPosition(p);
}

// ---- neighbours and kinds ----

ThickParametricLine* ThickParametricLine::GetPrevOuterSeamAllowanceLine()
{
    Shape2D* shape = GetShape2D();
    if (!shape || !GetStartLine())
        return nullptr;
    return shape->GetLinkOuterSeamAllowance(GetStartLine(), true);
}

ThickParametricLine* ThickParametricLine::GetNextOuterSeamAllowanceLine()
{
    Shape2D* shape = GetShape2D();
    if (!shape || !GetEndLine())
        return nullptr;
    return shape->GetLinkOuterSeamAllowance(GetEndLine(), false);
}

bool ThickParametricLine::HasPrevOuterSeamAllowanceLine()
{
    return GetPrevOuterSeamAllowanceLine() != nullptr;
}

bool ThickParametricLine::HasNextOuterSeamAllowanceLine()
{
    return GetNextOuterSeamAllowanceLine() != nullptr;
}

ThickParametricLine* ThickParametricLine::GetLinkPrevOuterSeamAllowanceLine()
{
    return IsOuterSeamAllowanceJoinedKind(m_RealStartOuterSeamAllowanceType)
               ? GetPrevOuterSeamAllowanceLine()
               : nullptr;
}

ThickParametricLine* ThickParametricLine::GetLinkNextOuterSeamAllowanceLine()
{
    return IsOuterSeamAllowanceJoinedKind(m_RealEndOuterSeamAllowanceType)
               ? GetNextOuterSeamAllowanceLine()
               : nullptr;
}

int ThickParametricLine::GetStartOuterSeamAllowanceType()
{
    return HasPrevOuterSeamAllowanceLine() ? TS_OSA_NOT_APPLICABLE
                                           : m_RealStartOuterSeamAllowanceType;
}

int ThickParametricLine::GetEndOuterSeamAllowanceType()
{
    return HasNextOuterSeamAllowanceLine() ? TS_OSA_NOT_APPLICABLE
                                           : m_RealEndOuterSeamAllowanceType;
}

void ThickParametricLine::SetStartOuterSeamAllowanceType(int kind)
{
    if (IsOuterSeamAllowanceEndKind(kind) && !HasPrevOuterSeamAllowanceLine())
        m_RealStartOuterSeamAllowanceType = TS_OuterSeamAllowanceType(kind);
}

void ThickParametricLine::SetEndOuterSeamAllowanceType(int kind)
{
    if (IsOuterSeamAllowanceEndKind(kind) && !HasNextOuterSeamAllowanceLine())
        m_RealEndOuterSeamAllowanceType = TS_OuterSeamAllowanceType(kind);
}

void ThickParametricLine::SetOuterSeamAllowanceCornerType(int corner, const int& selection)
{
    if (corner < 0 || corner >= kOuterSeamAllowanceCornerCount)
        return;
    const auto kind = TS_OuterSeamAllowanceType(corner + kOuterSeamAllowanceFirstCorner);
    const bool start = selection == kAllowanceSelectedStart || selection == kAllowanceSelectedWhole;
    const bool end = selection == kAllowanceSelectedEnd || selection == kAllowanceSelectedWhole;
    if (ThickParametricLine* prev = start ? GetPrevOuterSeamAllowanceLine() : nullptr) {
        m_RealStartOuterSeamAllowanceType = kind;
        prev->m_RealEndOuterSeamAllowanceType = kind;
    }
    if (ThickParametricLine* next = end ? GetNextOuterSeamAllowanceLine() : nullptr) {
        m_RealEndOuterSeamAllowanceType = kind;
        next->m_RealStartOuterSeamAllowanceType = kind;
    }
}

int ThickParametricLine::GetOuterSeamAllowanceCornerType()
{
    const int selection = GetSelectionState();
    if (HasPrevOuterSeamAllowanceLine() &&
        m_RealStartOuterSeamAllowanceType >= kOuterSeamAllowanceFirstCorner &&
        (selection == kAllowanceSelectedStart || selection == kAllowanceSelectedWhole))
        return m_RealStartOuterSeamAllowanceType - kOuterSeamAllowanceFirstCorner;
    if (HasNextOuterSeamAllowanceLine() &&
        m_RealEndOuterSeamAllowanceType >= kOuterSeamAllowanceFirstCorner)
        return selection == kAllowanceSelectedEnd || selection == kAllowanceSelectedWhole
                   ? m_RealEndOuterSeamAllowanceType - kOuterSeamAllowanceFirstCorner
                   : TS_OSA_NOT_APPLICABLE;
    return TS_OSA_NOT_APPLICABLE;
}

namespace {

// Stores the kind on this line's end and on the neighbour's facing end: an end kind only
// without a neighbour, a corner kind only with one, 9 for anything else.
void StoreAllowanceKindOnBothSides(TS_OuterSeamAllowanceType kind, TS_OuterSeamAllowanceType& own,
                                   TS_OuterSeamAllowanceType* facing)
{
    const bool fits =
        facing ? IsOuterSeamAllowanceCornerKind(kind) : IsOuterSeamAllowanceEndKind(kind);
    own = fits ? kind : TS_OSA_NOT_APPLICABLE;
    if (facing)
        *facing = own;
}

} // namespace

ThickParametricLine*
ThickParametricLine::SetStartOuterSeamAllowanceTypeToLinked(TS_OuterSeamAllowanceType kind)
{
    ThickParametricLine* prev = GetPrevOuterSeamAllowanceLine();
    StoreAllowanceKindOnBothSides(kind, m_RealStartOuterSeamAllowanceType,
                                  prev ? &prev->m_RealEndOuterSeamAllowanceType : nullptr);
    return prev;
}

ThickParametricLine*
ThickParametricLine::SetEndOuterSeamAllowanceTypeeToLinked(TS_OuterSeamAllowanceType kind)
{
    ThickParametricLine* next = GetNextOuterSeamAllowanceLine();
    StoreAllowanceKindOnBothSides(kind, m_RealEndOuterSeamAllowanceType,
                                  next ? &next->m_RealStartOuterSeamAllowanceType : nullptr);
    return next;
}

void ThickParametricLine::CopyRealOuterSeamAllowanceType(const ThickParametricLine* source)
{
    m_RealStartOuterSeamAllowanceType =
        source ? source->m_RealStartOuterSeamAllowanceType : TS_OSA_NOT_APPLICABLE;
    m_RealEndOuterSeamAllowanceType =
        source ? source->m_RealEndOuterSeamAllowanceType : TS_OSA_NOT_APPLICABLE;
}

void ThickParametricLine::SetRealOuterSeamAllowanceType()
{
    SetExtendStart(false);
    SetExtendEnd(false);
    SetRightAngled(false);
    m_RealStartOuterSeamAllowanceType = TS_OSA_END_ALONG_NEIGHBOUR;
    m_RealEndOuterSeamAllowanceType = TS_OSA_END_ALONG_NEIGHBOUR;
}

bool ThickParametricLine::IsValidOuterSeamAllowance() const
{
    const Line* line = GetConstStartLine();
    const Shape2D* shape = GetConstShape2D();
    if (!line || line != GetConstEndLine() || !shape)
        return false;
    return shape->GetLineIndex(const_cast<Line*>(line)) != kLineNotInShape;
}

void ThickParametricLine::GetCoveredOutlineLines(std::vector<Line*>& out) const
{
    const Shape2D* shape = GetConstShape2D();
    if (!shape || !GetConstStartLine() || !GetConstEndLine())
        return;
    const LineList& lines = shape->GetLineList();
    const unsigned long startIndex = shape->GetLineIndex(const_cast<Line*>(GetConstStartLine()));
    const unsigned long endIndex = shape->GetLineIndex(const_cast<Line*>(GetConstEndLine()));
    if (startIndex == kLineNotInShape || endIndex == kLineNotInShape)
        return;
    const long start = long(startIndex);
    const long end = long(endIndex);
    const long count = long(lines.size());
    const bool forward = GetDirection();
    long index = start;
    long last = end;
    if (IsLoop(false)) {
        index = forward ? 0 : count - 1;
        last = forward ? count - 1 : 0;
    }
    for (long visited = 0; visited < count; ++visited) {
        out.push_back(lines[std::size_t(index)]);
        if (index == last)
            return;
        index = forward ? (index + 1) % count : (index + count - 1) % count;
    }
}

QPixmap ThickParametricLine::GetThumbnailStart()
{
    return OuterSeamAllowanceIcon(Library::GetInstance()->GetOuterSeamAllowanceTypeIconList(),
                                  GetStartOuterSeamAllowanceType());
}

QPixmap ThickParametricLine::GetThumbnailEnd()
{
    return OuterSeamAllowanceIcon(Library::GetInstance()->GetOuterSeamAllowanceTypeIconList(),
                                  GetEndOuterSeamAllowanceType());
}

QPixmap ThickParametricLine::GetCornerThumbnail()
{
    return OuterSeamAllowanceIcon(Library::GetInstance()->GetOuterSeamAllowanceCornerTypeIconList(),
                                  GetOuterSeamAllowanceCornerType());
}

} // namespace Tessaline

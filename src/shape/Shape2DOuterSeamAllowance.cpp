// The outer seam allowance lines of a shape's outline: finding the allowance line of an
// outline line and of its neighbours, and keeping the kinds at their corners in agreement.
#include "shape/Shape2D.h"

#include "sewingstyle/ThickParametricLine.h"

namespace Tessaline {

ThickParametricLine* Shape2D::GetOuterSeamAllowance(Line* line)
{
    if (!line)
        return nullptr;
    for (ThickParametricLine* allowance : m_OuterSeamAllowanceLineList) {
        if (allowance && allowance->IsValidOuterSeamAllowance() &&
            allowance->GetStartLine() == line)
            return allowance;
    }
    return nullptr;
}

ThickParametricLine* Shape2D::GetLinkOuterSeamAllowance(Line* line, bool previous)
{
    if (!line || m_OuterSeamAllowanceLineList.empty() || !GetOuterSeamAllowance(line))
        return nullptr;
    const unsigned long count = m_LineList.size();
    const unsigned long index = GetLineIndex(line);
    if (index >= count)
        return nullptr;
    const bool atStart = index == 0;
    const bool atEnd = index + 1 == count;
    if (!IsClosed() && (previous ? atStart : atEnd))
        return nullptr;
    const unsigned long neighbour = previous ? (index + count - 1) % count : (index + 1) % count;
    if (neighbour == index)
        return nullptr; // a single closed line is not its own neighbour
    return GetOuterSeamAllowance(m_LineList[neighbour]);
}

void Shape2D::UpdateOuterSeamAllowanceType()
{
    for (ThickParametricLine* line : m_OuterSeamAllowanceLineList) {
        if (!line)
            continue;
        if (ThickParametricLine* prev = line->GetPrevOuterSeamAllowanceLine()) {
            if (prev->GetRealEndOuterSeamAllowanceType() !=
                line->GetRealStartOuterSeamAllowanceType()) {
                prev->SetRealEndOuterSeamAllowanceType(TS_OSA_CORNER_CROSS);
                line->SetRealStartOuterSeamAllowanceType(TS_OSA_CORNER_CROSS);
            }
        } else if (line->GetRealStartOuterSeamAllowanceType() >
                   TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR) {
            line->SetRealStartOuterSeamAllowanceType(TS_OSA_END_ALONG_NEIGHBOUR);
        }
        if (ThickParametricLine* next = line->GetNextOuterSeamAllowanceLine()) {
            if (next->GetRealStartOuterSeamAllowanceType() !=
                line->GetRealEndOuterSeamAllowanceType()) {
                next->SetRealStartOuterSeamAllowanceType(TS_OSA_CORNER_CROSS);
                line->SetRealEndOuterSeamAllowanceType(TS_OSA_CORNER_CROSS);
            }
        } else if (line->GetRealEndOuterSeamAllowanceType() > TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR) {
            line->SetRealEndOuterSeamAllowanceType(TS_OSA_END_ALONG_NEIGHBOUR);
        }
    }
}

} // namespace Tessaline

#include "geometry2d/VirtualSeamPointPair.h"

#include "geometry2d/Line.h"
#include "meshing/UBP.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

VirtualSeamPointPair::~VirtualSeamPointPair() = default;

bool VirtualSeamPointPair::ConnectUBP()
{
    UBP* const first = m_First.GetUBP();
    UBP* const second = m_Second.GetUBP();
    if (!first || !second)
        return false;
    if (first->IsAdjacent(second))
        return true;
    return first->GetRealUBP()->ConnectUBP(second->GetRealUBP());
}

bool comp(VirtualSeamPointPair* a, VirtualSeamPointPair* b)
{
    return a->GetFirst().GetAlpha() < b->GetFirst().GetAlpha();
}

vec2 GetMiddlePosition(Line* line, float p1, float p2)
{
    const float mid = std::min(p1, p2) + std::fabs(p1 - p2) / 2.0f;
    return line->GetPositionFromLengthParam(mid, false);
}

bool Line::IsDuplicatedForVSP(VirtualSeamPointPair& pair)
{
    const VirtualSeamPoint& p1 = pair.GetFirst();
    const VirtualSeamPoint& p2 = pair.GetSecond();
    for (const VirtualSeamPointPair* existing : m_VirtualSeamPointPairList) {
        const VirtualSeamPoint& e1 = existing->GetFirst();
        const VirtualSeamPoint& e2 = existing->GetSecond();
        if (p1.GetLine() == e1.GetLine() && p2.GetLine() == e2.GetLine()) {
            if (p1.GetAlpha() == e1.GetAlpha() || p2.GetAlpha() == e2.GetAlpha())
                return true;
        } else if (p1.GetLine() == e2.GetLine() && p2.GetLine() == e1.GetLine()) {
            if (p1.GetAlpha() == e2.GetAlpha() || p2.GetAlpha() == e1.GetAlpha())
                return true;
        }
    }
    return false;
}

} // namespace Tessaline

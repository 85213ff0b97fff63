// The copy of a notch on the outer seam allowance outside its line.
#include "annotation/Notch.h"

#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

namespace Tessaline {

void Notch::UpdateOutterSeamAllowanceNotchPosition(ThickParametricLine* allowance)
{
    ClearOutterSeamAllowanceNotchPosition();
    Shape2D* shape = allowance ? allowance->GetShape2D() : nullptr;
    if (!shape || shape->GetOuterSeamAllowanceList().empty() || !m_pLine ||
        !allowance->HasLine(m_pLine))
        return;
    m_bHasOutterSeamAllowanceNotch = true;
    m_OutterSeamAllowanceNotchPosition =
        allowance->GetOutterSeamAllowanceNotchPosition(GetPosition());
}

void Notch::ClearOutterSeamAllowanceNotchPosition()
{
    m_bHasOutterSeamAllowanceNotch = false;
    m_OutterSeamAllowanceNotchPosition = vec2();
}

} // namespace Tessaline

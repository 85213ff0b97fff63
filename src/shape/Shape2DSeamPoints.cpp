// The segment breaks that a seam line adds to its shape's outline.
#include "shape/Shape2D.h"

#include "sewing/SeamLine.h"

namespace Tessaline {

void Shape2D::InsertSeamPointToSegmentList(SeamLine* seamLine)
{
    m_SegmentBreakParams.insert(seamLine->GetLengthParamStart(false));
    m_SegmentBreakParams.insert(seamLine->GetLengthParamEnd(false));
}

} // namespace Tessaline

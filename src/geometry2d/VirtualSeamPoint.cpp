#include "geometry2d/VirtualSeamPoint.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/Segment.h"
#include "meshing/UBP.h"

#include <cmath>

namespace Tessaline {

namespace {
constexpr const char* kVirtualSeamFile = "VirtualSeamPoint";
// A point lies at a segment end when their parameters agree this closely.
constexpr float kSegmentEndTolerance = 1e-7f;
} // namespace

void VirtualSeamPoint::Create(Shape2D* shape, Line* line, float alpha)
{
    m_pShape = shape;
    m_pLine = line;
    m_fAlpha = alpha;
}

UBP* VirtualSeamPoint::GetUBP() const
{
    tsAssert(m_pLine != nullptr, kVirtualSeamFile, 1);
    if (!m_pLine)
        return nullptr;
    const float p = m_pLine->GetLengthParam(m_fAlpha);
    for (const Segment* segment : m_pLine->GetSegmentList()) {
        const UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
        if (entries.empty())
            continue;
        if (std::fabs(segment->GetStartLengthParam(false) - p) < kSegmentEndTolerance)
            return entries.front()->GetUBP();
        if (std::fabs(segment->GetEndLengthParam(false) - p) < kSegmentEndTolerance)
            return entries.back()->GetUBP();
    }
    tsAssert(false, kVirtualSeamFile, 2);
    return nullptr;
}

} // namespace Tessaline

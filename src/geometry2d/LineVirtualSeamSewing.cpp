// Turning the virtual seam point pairs on a line into sewing: runs of two pairs that join the
// same two lines with spans of about one length and middles that lie together.
#include "geometry2d/Line.h"

#include "core/system/Assertion.h"
#include "geometry2d/LineList.h"
#include "geometry2d/VirtualSeamPointPair.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroupList.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr const char* kLineVirtualSeamFile = "geometry2d/LineVirtualSeamSewing.cpp";
// Spans may differ by this much (millimetres) and still be sewn.
constexpr float kSpanLengthTolerance = 1.00001f;
// Span middles may lie this far apart (millimetres, world) and still be sewn.
constexpr float kMiddleDistanceTolerance = 0.50001f;

// The sewing of the run from a to c, or null when its spans do not match.
SeamLinePairGroup* SewRun(Line& line, const VirtualSeamPointPair& a, const VirtualSeamPointPair& c)
{
    Line* partner = a.GetSecond().GetLine();
    Shape2D* shape = a.GetFirst().GetShape();
    Shape2D* partnerShape = a.GetSecond().GetShape();
    const float o = line.GetLengthParam(a.GetFirst().GetAlpha());
    const float t = line.GetLengthParam(c.GetFirst().GetAlpha());
    const float u = partner->GetLengthParam(a.GetSecond().GetAlpha());
    const float l = partner->GetLengthParam(c.GetSecond().GetAlpha());
    if ((o == t && u == l) || !shape || !partnerShape)
        return nullptr;
    const float d1 = shape->GetLineList().GetDistance(o, t, false);
    const float d2 = partnerShape->GetLineList().GetDistance(u, l, false);
    if (std::fabs(d1 - d2) > kSpanLengthTolerance)
        return nullptr;
    const vec2 middle = shape->GetWorldPosition(GetMiddlePosition(&line, o, t));
    const vec2 partnerMiddle = partnerShape->GetWorldPosition(GetMiddlePosition(partner, u, l));
    if ((middle - partnerMiddle).norm() > kMiddleDistanceTolerance)
        return nullptr;
    // Two places at one parameter of this line cannot start and end a span on it.
    if (!(t > o))
        return nullptr;
    SeamLine first, second;
    first.Create(shape, vec3(0.0f, 0.0f, 0.0f), &line, &line, a.GetFirst().GetAlpha(),
                 c.GetFirst().GetAlpha(), t > o);
    second.Create(partnerShape, vec3(0.0f, 0.0f, 0.0f), partner, partner, a.GetSecond().GetAlpha(),
                  c.GetSecond().GetAlpha(), l > u);
    if (!first.IsValid(false) || !second.IsValid(false))
        return nullptr;
    return new SeamLinePairGroup(new SeamLinePair(&first, &second, false), false, false);
}

} // namespace

void Line::MakeVirtualSeamLinePairGroupListFromVirtualSeamPoint(SeamLinePairGroupList& groups)
{
    std::vector<VirtualSeamPointPair*>& pairs = m_VirtualSeamPointPairList;
    for (VirtualSeamPointPair* pair : pairs) {
        if (pair->GetFirst().GetLine() != this)
            pair->Swap();
        tsAssert(pair->GetFirst().GetLine() == this, kLineVirtualSeamFile, __LINE__);
    }
    std::sort(pairs.begin(), pairs.end(), comp);
    std::vector<VirtualSeamPointPair*> sewn;
    for (size_t i = 0; i < pairs.size(); ++i) {
        VirtualSeamPointPair* a = pairs[i];
        if (a->IsUsed())
            continue;
        for (size_t j = i + 1; j < pairs.size(); ++j) {
            VirtualSeamPointPair* c = pairs[j];
            if (c->IsUsed() || c->GetSecond().GetLine() != a->GetSecond().GetLine())
                continue;
            SeamLinePairGroup* group = SewRun(*this, *a, *c);
            if (!group)
                continue;
            groups.push_back(group);
            sewn.push_back(a);
            sewn.push_back(c);
            break;
        }
    }
    for (VirtualSeamPointPair* pair : sewn)
        pair->SetUsed(true);
}

} // namespace Tessaline

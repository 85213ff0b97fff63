// Proximity virtual seams of one shape: where a segment of this shape runs between two
// boundary points that another stretch of the same pattern shares, a seam-line pair the user
// never made sews the two stretches together, so that the mesh stays connected along them.

#include "shape/Shape2D.h"

#include "geometry2d/Segment.h"
#include "mathsim/GeometryClosestPoints.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"

#include <cmath>
#include <set>

namespace Tessaline {

namespace {

// A point of the second stretch farther than this from the chord between the shared ends
// means the stretches do not lie on each other.
constexpr float kProximitySeamChordTolerance = 0.1f;

using UBPEntryMap = std::map<UBP*, std::vector<UBPOnSegment*>>;
using EntrySegmentMap = std::map<UBPOnSegment*, Segment*>;

Segment* SegmentOfEntry(const EntrySegmentMap& entryMap, UBPOnSegment* entry)
{
    const auto found = entryMap.find(entry);
    return found == entryMap.end() ? nullptr : found->second;
}

// A seam line of the proximity kind on the shape from one line to another, with its length
// parameters for mesh given by the two entries.
void MakeProximitySeamLine(SeamLine& line, Shape2D* shape, Line* from, Line* to, bool direction,
                           const UBPOnSegment& start, const UBPOnSegment& end)
{
    line.Create(shape, vec3(0.0f, 0.0f, 0.0f), from, to, 0.0f, 1.0f, direction);
    line.SetProximityVirtualSeamLine(true);
    line.SetStartLengthParamForMesh(start.GetLengthParamForMesh());
    line.SetEndLengthParamForMesh(end.GetLengthParamForMesh());
}

} // namespace

bool GetDirection(Shape2D* a, float a1, float a2, Shape2D* b, float b1, float b2)
{
    const float alongA = a->GetLineList().GetDistance(a1, a2, true, true);
    const float forward = b->GetLineList().GetDistance(b1, b2, true, true);
    const float backward = b->GetLineList().GetDistance(b1, b2, false, true);
    if (forward < 0.0f)
        return false;
    if (backward < 0.0f)
        return true;
    return std::fabs(alongA - backward) > std::fabs(alongA - forward);
}

bool IsValidProximityVirtualSeamLinePair(UBP* ubpA, UBP* ubpB, SeamLine& first, SeamLine& second)
{
    const vec2 pA = ubpA->GetRealPosition();
    const vec2 pB = ubpB->GetRealPosition();
    const Shape2D* const firstShape = first.GetConstShape2D();
    const bool firstOnBoundary = firstShape && firstShape->IsBoundary();
    second.MakeSegmentList(true);
    for (const Segment* segment : second.GetSegmentList())
        for (const UBPOnSegment* entry : segment->GetUBPOnSegmentList()) {
            const UBP* const real = entry->GetRealUBP();
            if (real != ubpA && real != ubpB && firstOnBoundary && real && real->IsBoundary())
                return false;
            if (GetClosestDistanceOnLine(pA, pB, entry->GetUBPPosition()) >
                kProximitySeamChordTolerance)
                return false;
        }
    return true;
}

void Shape2D::ConstructUBPMap(std::map<UBP*, std::vector<UBPOnSegment*>>& ubpMap,
                              std::map<UBPOnSegment*, Segment*>& entryMap)
{
    for (Segment* segment : m_SegmentList) {
        if (!segment)
            continue;
        for (UBPOnSegment* entry : segment->GetUBPOnSegmentList()) {
            if (!entry)
                continue;
            ubpMap[entry->GetRealUBP()].push_back(entry);
            entryMap[entry] = segment;
        }
    }
}

void Shape2D::MakeProximityVirtualSeamLinePairGroupList(
    std::map<UBP*, std::vector<UBPOnSegment*>>& ubpMap, std::map<UBPOnSegment*, Segment*>& entryMap,
    SeamLinePairGroupList& out)
{
    const size_t count = m_SegmentList.size();
    const bool closed = m_LineList.IsClosed();
    for (size_t s = 0; s < count; ++s) {
        Segment* const segment = m_SegmentList[s];
        if (!segment)
            continue;
        const UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
        // A segment with points between its ends has mesh vertices of its own.
        if (entries.size() < 2 || entries.size() > 2)
            continue;
        UBPOnSegment* const first = entries.front();
        UBPOnSegment* const last = entries.back();
        UBP* const ubpA = first->GetRealUBP();
        UBP* const ubpB = last->GetRealUBP();
        if (!ubpA || !ubpB)
            continue;

        const Segment* const before =
            s > 0 ? m_SegmentList[s - 1] : (closed ? m_SegmentList[count - 1] : nullptr);
        const Segment* const after =
            s + 1 < count ? m_SegmentList[s + 1] : (closed ? m_SegmentList[0] : nullptr);
        const UBPOnSegment* const prev = before && !before->GetUBPOnSegmentList().empty()
                                             ? before->GetUBPOnSegmentList().back()
                                             : nullptr;
        const UBPOnSegment* const next = after && !after->GetUBPOnSegmentList().empty()
                                             ? after->GetUBPOnSegmentList().front()
                                             : nullptr;

        // Copies: the loops below must not see entries added to the maps meanwhile.
        const std::vector<UBPOnSegment*> atA = ubpMap[ubpA];
        const std::vector<UBPOnSegment*> atB = ubpMap[ubpB];
        std::set<const UBP*> used;
        for (UBPOnSegment* entryA : atA) {
            if (entryA == prev || entryA == first || used.count(entryA->GetRealUBP()))
                continue;
            Segment* const segmentA = SegmentOfEntry(entryMap, entryA);
            if (!segmentA)
                continue;
            for (UBPOnSegment* entryB : atB) {
                if (entryB == next || entryB == last || used.count(entryB->GetRealUBP()))
                    continue;
                Segment* const segmentB = SegmentOfEntry(entryMap, entryB);
                if (!segmentB || segmentA->GetShape() != segmentB->GetShape())
                    continue;
                Shape2D* const other = segmentA->GetShape();
                const bool direction = GetDirection(
                    this, first->GetLengthParamForMesh(), last->GetLengthParamForMesh(), other,
                    entryA->GetLengthParamForMesh(), entryB->GetLengthParamForMesh());
                SeamLine here;
                MakeProximitySeamLine(here, this, segment->GetLine(), segment->GetLine(), true,
                                      *first, *last);
                SeamLine there;
                MakeProximitySeamLine(there, other, segmentA->GetLine(), segmentB->GetLine(),
                                      direction, *entryA, *entryB);
                if (!here.IsValid(true) || !there.IsValid(true) ||
                    !IsValidProximityVirtualSeamLinePair(ubpA, ubpB, here, there))
                    continue;
                out.push_back(
                    new SeamLinePairGroup(new SeamLinePair(&here, &there, false), false, false));
                used.insert(entryA->GetRealUBP());
                used.insert(entryB->GetRealUBP());
            }
        }
    }
}

} // namespace Tessaline

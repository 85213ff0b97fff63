#include "geometry2d/Segment.h"
#include "meshing/SegmentEdge.h"
#include "meshing/UBP.h"
#include "meshing/UBPList.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"

namespace Tessaline {

namespace {

// The existing point of the pattern that vertex (edge, atStart) may be merged with, or null
// when the vertex must be left alone (stop tells which).
UBP* ExistingProximityPoint(UBP* real, UBP* own, UBP* nearest, UBP* nearestOwn, bool otherFirst,
                            bool& stop)
{
    stop = false;
    if (nearestOwn && nearestOwn->IsAdjacent(own)) {
        stop = true;
        return nullptr;
    }
    if (!nearest)
        return nullptr;
    if ((real->IsBoundary() && nearest->IsBoundary()) ||
        (otherFirst ? real : nearest)->IsBoundary()) {
        stop = true;
        return nullptr;
    }
    return nearest;
}

// A new point of the pattern at target on the other edge's segment, or null when the vertex
// must be left alone.
UBP* NewProximityPoint(Pattern* pattern, const vec2& target, UBP* real, UBP* own,
                       SegmentEdge& otherEdge, bool otherFirst)
{
    if (real->IsBoundary() && otherEdge.GetStartRealUBP()->IsBoundary() &&
        otherEdge.GetEndRealUBP()->IsBoundary())
        return nullptr;
    if (otherFirst && real->IsBoundary())
        return nullptr;
    Segment* segment = otherEdge.GetSegment();
    Shape2D* shape = otherEdge.GetStartUBP()->GetShape();
    // A point beside the vertex along its own shape would fold the boundary: try first.
    UBP trial(target, shape, segment);
    trial.ComputePreNext(segment);
    if (own->IsAdjacent(&trial))
        return nullptr;
    UBP* point = pattern->GetUBPList().Add(target, shape, segment);
    point->ComputePreNext(segment);
    point->SetConnected(true);
    return point;
}

} // namespace

void SetProximityPointBetweenTwoEdge(Pattern* pattern, vec2& target, float tolerance,
                                     std::vector<SegmentEdge>& edges, unsigned int other,
                                     unsigned int edge, bool atStart, bool otherFirst,
                                     bool onBoundary)
{
    SegmentEdge& vertexEdge = edges[edge];
    SegmentEdge& otherEdge = edges[other];
    UBP* const real = atStart ? vertexEdge.GetStartRealUBP() : vertexEdge.GetEndRealUBP();
    UBP* const own = atStart ? vertexEdge.GetStartUBP() : vertexEdge.GetEndUBP();

    UBP* nearestOwn = nullptr;
    UBP* nearest = pattern->GetUBPList().GetClosest(otherEdge.GetSegment()->GetUBPOnSegmentList(),
                                                    nearestOwn, target, tolerance);
    real->SetSplited(true);
    if (nearest)
        nearest->SetSplited(true);
    if (nearest == real) {
        nearest = nullptr;
        nearestOwn = nullptr;
    }

    bool stop = false;
    UBP* point = ExistingProximityPoint(real, own, nearest, nearestOwn, otherFirst, stop);
    if (stop)
        return;
    if (!point)
        point = NewProximityPoint(pattern, target, real, own, otherEdge, otherFirst);
    if (!point)
        return;

    if (onBoundary)
        point->SetOnLine(true);
    if (otherFirst)
        real->SetImmediateUBP(point);
    else
        point->SetImmediateUBP(real);
    otherEdge.InsertUBPOnSegment(point);
}

} // namespace Tessaline

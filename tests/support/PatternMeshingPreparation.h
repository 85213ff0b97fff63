#pragma once
// What the sewing hand-off does to a lone pattern before it is meshed, for the meshing tests
// and the meshing benchmark: the outline and the holes cut into one segment per line, each
// segment given boundary points at the particle distance, the unified boundary points made,
// and the lengths for mesh measured. Segments sewn to each other may be given one common
// boundary point count through seams before the points are made.

#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace QorTestSupport {

// The segments of a pattern's outline and of its inner shapes, and the sets the preparation
// made of them (one per segment).
class PatternMeshingPreparation {
  public:
    explicit PatternMeshingPreparation(Tessaline::Pattern& pattern) : m_Pattern(pattern)
    {
        for (Tessaline::Shape2D* inner : pattern.GetInnerShapeList())
            inner->SetParentPattern(&pattern);
        pattern.UpdateLengthParam(true);
        pattern.InsertPointToSegmentList();
        pattern.MakeSegmentList(&m_Sets);
        pattern.ConnectSegmentAndLine(false);
    }

    // Every segment gets round(length / distance) - 1 points between its ends.
    void SpaceBoundaryPoints(float distance)
    {
        ForEachSegment([distance](Tessaline::Segment* s) {
            const float pieces = std::round(s->GetLength(false) / distance);
            s->SetBoundaryPointCount(unsigned(std::max(1.0f, pieces)) - 1u);
        });
    }

    // The segments of both sides agree on one boundary point count, as sewn segments do.
    static void Sew(Tessaline::Segment* a, Tessaline::Segment* b)
    {
        Tessaline::SegmentSet seam;
        seam.insert(a);
        seam.insert(b);
        seam.ComputeBoundaryPointCount();
    }

    // The points, entries and lengths for mesh; the pattern is then ready for Meshing.
    void MakeBoundaryPoints()
    {
        m_Pattern.MakeUBPListAndUBPOnSegmentList();
        m_Pattern.UpdateLengthForMesh();
        m_Pattern.UpdateLengthParamForMesh();
    }

    // Spaced at distance and made, in one step.
    void Prepare(float distance)
    {
        SpaceBoundaryPoints(distance);
        MakeBoundaryPoints();
    }

  private:
    template <typename Visit> void ForEachSegment(Visit&& visit)
    {
        for (Tessaline::Segment* s : m_Pattern.GetSegmentList())
            visit(s);
        for (Tessaline::Shape2D* inner : m_Pattern.GetInnerShapeList())
            for (Tessaline::Segment* s : inner->GetSegmentList())
                visit(s);
    }

    Tessaline::Pattern& m_Pattern;
    Tessaline::SegmentSetList m_Sets;
};

} // namespace QorTestSupport

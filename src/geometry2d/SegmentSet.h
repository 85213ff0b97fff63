#pragma once
// The segments sewn onto each other, directly or through a chain of sewings: they get one
// boundary point count so that both sides of every seam meet vertex for vertex. The set
// does not own its segments (their shapes' segment lists do).

#include "core/containers/SuperVector.h"

#include <set>
#include <vector>

namespace Tessaline {

class Pattern;
class SeamLine;
class Segment;
class Shape2D;
class UBP;

class SegmentSet : public std::set<Segment*> {
  public:
    SegmentSet() = default;
    // Holds segment, whose set becomes this one.
    explicit SegmentSet(Segment* segment);
    SegmentSet(const SegmentSet& other) = default;
    SegmentSet& operator=(const SegmentSet& other) = default;
    virtual ~SegmentSet() = default;

    bool HasSegment(Segment* segment) const { return count(segment) != 0; }
    bool HasSegmentWithShape(const Shape2D* shape) const;
    // A member on pattern that lies on a boundary shape (the pattern or a hole).
    bool IsBoundary(const Pattern* pattern) const;
    // The members agree on one count: the largest of the deciding members' counts, fewer
    // when that would space the points of the shortest member closer than 0.8.
    void ComputeBoundaryPointCount();
    // Cuts every member in two where a break of the sewing falls (at ratio of the member,
    // or 1 - ratio when its direction differs from sameDirection) and returns the set of
    // the cut-off parts, which follow or precede their members in the shapes' segment
    // lists. With forMesh the UBP entries are divided at the entry of alpha among alphas
    // (byInterval: a new UBP placed there, ubp serving its pattern when given). Null, with
    // nothing changed, when ubp's own boundary shape would be split by interval.
    SegmentSet* SplitSetWithSegment(float ratio, float alpha, bool sameDirection, bool forMesh,
                                    bool byInterval, bool referenceDirection,
                                    const std::vector<float>& alphas, UBP* ubp);

    // ---- seam lines over the members (SegmentSetSeamLines.cpp) ----
    // The first member on the seam line's shape whose range lies inside the seam line; null
    // (an internal error) when none does.
    Segment* GetSegment(SeamLine* seamLine, bool forMesh) const;
    // The direction flag of that member; true when none is found.
    bool GetOrder(SeamLine* seamLine, bool forMesh) const;
};

class SegmentSetList : public SuperVector<SegmentSet*> {
  public:
    SegmentSetList() : SuperVector<SegmentSet*>(true) {}
    explicit SegmentSetList(SegmentSet* set) : SuperVector<SegmentSet*>(true) { push_back(set); }
    ~SegmentSetList() override = default;

    SegmentSet* FindSegmentSet(Segment* segment) const;
    bool HasCommonSegmentSet(const SegmentSetList& other) const;
    // Whether this list shares a set with other or, for the seam lines after the first, with
    // the sets of that seam line; false for no seam lines.
    bool HasCommonSegmentSet(const SegmentSetList& other, std::vector<SeamLine*>& lines,
                             bool forMesh) const;
    // Moves b's members into a (inverting their direction unless sameDirection); b is
    // left a copy of the merged set.
    void UnionSegmentSet(SegmentSet* a, SegmentSet* b, bool sameDirection);
};

} // namespace Tessaline

// Sewing synchronisation for meshing: the segment sets are made to agree with the sewings so
// that both sides of every seam get one boundary point count piece by piece, and the small
// sewing services of the same family (outside segments, reversing, picking).

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "geometry2d/Line.h"
#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "meshing/UBP.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairList.h"
#include "sewing/SeamLinePairWalk.h"
#include "undo/UnReReverseSeamLine.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kSewingSyncFile = "editor/PatternEditorSewingSync.cpp";
// Two piece boundaries closer than this fraction of the shortest mesh edge, or this many
// millimetres, are one boundary in the first pass.
constexpr float kMergeToleranceEdgeShare = 0.3f;
constexpr float kMinimumMergeTolerance = 0.1f;

// One side of a seam line pair during the matching walk.
struct SyncSide {
    SeamLine* line = nullptr;
    SegmentSetList sets;
    std::vector<float> alpha;
    std::vector<bool> split;
    std::vector<bool> isNew;
};

// What the matching walk of one pair ended with.
enum class WalkResult { Matched, InvalidPair, SameSet };

void AppendPairs(const SeamLinePairGroupList& groups, SeamLinePairList& out)
{
    for (SeamLinePairGroup* group : groups)
        if (group)
            for (SeamLinePair* pair : group->GetSeamLinePairList())
                out.push_back(pair);
}

// Both seam lines of pair lie within one seam line of another input pair.
bool IsEnclosedInputPair(SeamLinePair* pair, const SeamLinePairList& inputPairs)
{
    for (SeamLinePair* other : inputPairs) {
        if (other == pair)
            continue;
        if (pair->IsIncluded(&other->GetSeamLine(0)) || pair->IsIncluded(&other->GetSeamLine(1)))
            return true;
    }
    return false;
}

// Positions into the list of all pairs: the input pairs that are not enclosed, the enclosed
// ones, then every pair after the input pairs.
std::vector<size_t> ProcessingOrder(const SeamLinePairList& inputPairs, size_t allCount)
{
    std::vector<size_t> order;
    std::vector<size_t> enclosed;
    const size_t inputCount = std::min(inputPairs.size(), allCount);
    for (size_t i = 0; i < inputCount; ++i) {
        if (IsEnclosedInputPair(inputPairs[i], inputPairs))
            enclosed.push_back(i);
        else
            order.push_back(i);
    }
    order.insert(order.end(), enclosed.begin(), enclosed.end());
    for (size_t i = inputCount; i < allCount; ++i)
        order.push_back(i);
    return order;
}

// The entry at the far end of segment in the seam's direction.
UBPOnSegment* FarEndEntry(Segment* segment, bool seamForward)
{
    UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
    if (entries.empty())
        return nullptr;
    return seamForward ? entries.back() : entries.front();
}

UBPOnSegment* NearEndEntry(Segment* segment, bool seamForward)
{
    return FarEndEntry(segment, !seamForward);
}

// A proximity seam interrupted on side 2 by a boundary point of a pattern outline or hole:
// a set of side 1 lies on a boundary and side 2 runs over more than one set, one of which
// (but the last) ends on a boundary point.
bool IsInterruptedProximitySeam(const SyncSide& side1, const SyncSide& side2)
{
    const Pattern* pattern = side1.line->GetPattern();
    const bool side1OnBoundary =
        std::any_of(side1.sets.begin(), side1.sets.end(),
                    [pattern](const SegmentSet* set) { return set->IsBoundary(pattern); });
    if (!side1OnBoundary || side2.sets.size() < 2)
        return false;
    for (size_t k = 0; k + 1 < side2.sets.size(); ++k) {
        for (Segment* segment : *side2.sets[k]) {
            UBPOnSegment* entry = FarEndEntry(segment, side2.line->GetDirection());
            const UBP* real = entry ? entry->GetRealUBP() : nullptr;
            if (real && real->IsBoundary())
                return true;
        }
    }
    return false;
}

void ResetEntryAlphas(const SegmentSetList& sets)
{
    for (SegmentSet* set : sets)
        for (Segment* segment : *set)
            for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
                entry->SetAlpha(-1.0f);
}

// Fills the alpha, split and new lists of both sides; false when the pair cannot be
// synchronised (an interrupted proximity seam).
bool PrepareAlphaLists(SyncSide& side1, SyncSide& side2, bool prox, bool forMesh)
{
    if (prox) {
        side1.line->MakeSegmentList(true);
        side2.line->MakeSegmentList(true);
        if (IsInterruptedProximitySeam(side1, side2))
            return false;
        side1.line->ClearAlphaForProximitySeamLine();
        side2.line->ClearAlphaForProximitySeamLine();
        side1.line->UpdateAlphaAndSplitForProximitySeamLine(side2.line, side1.split, side2.split,
                                                            side1.alpha, side2.alpha);
        side1.isNew.assign(side1.alpha.size(), false);
        side2.isNew.assign(side2.alpha.size(), false);
        return true;
    }
    if (!forMesh) {
        for (SyncSide* side : {&side1, &side2}) {
            side->line->MakeSegmentList(false);
            side->line->GetSegmentAlpha(&side->alpha, false);
            side->isNew.assign(side->alpha.size(), false);
        }
        return true;
    }
    ResetEntryAlphas(side1.sets);
    ResetEntryAlphas(side2.sets);
    side1.line->MakeSegmentList(true);
    side2.line->MakeSegmentList(true);
    side1.line->UpdateAlphaForUBPOnSegment(false);
    side1.line->UpdateAlphaForUBPOnSegmentFriends(side2.line);
    side1.line->UpdateAlphaForNewAddedPoint();
    side2.line->UpdateAlphaForNewAddedPoint();
    for (SyncSide* side : {&side1, &side2}) {
        side->line->GetSegmentAlpha(&side->alpha, true);
        side->line->GetSegmentSplitAndNewList(&side->split, &side->isNew, true);
    }
    return true;
}

bool FlagAt(const std::vector<bool>& flags, int index)
{
    return index >= 0 && size_t(index) < flags.size() && flags[size_t(index)];
}

float AlphaBefore(const std::vector<float>& alpha, int index)
{
    return index > 0 ? alpha[size_t(index - 1)] : 0.0f;
}

bool HaveEqualEntryCounts(const SegmentSet* a, const SegmentSet* b)
{
    if (a->empty() || b->empty())
        return a->empty() == b->empty();
    return (*a->begin())->GetUBPOnSegmentList().size() ==
           (*b->begin())->GetUBPOnSegmentList().size();
}

float SmallestMeshEdge(const SegmentSet* a, const SegmentSet* b, bool forMesh)
{
    float smallest = FLT_MAX;
    for (const SegmentSet* set : {a, b})
        for (const Segment* segment : *set)
            smallest = std::min(smallest, segment->GetMinMeshEdgeDistance(forMesh));
    return smallest;
}

// The step of the walk where side "ahead" begins its current piece at the larger fraction:
// merge when the behind side's boundary is not a split point (second pass) or lies within
// the tolerance (the two boundaries are one), else split the behind side.
bool MergeWhenAhead(bool forMesh, bool close, float behindAlpha, float aheadPrevious,
                    bool behindSplit, bool aheadSplit, bool equalCounts, bool sameNew)
{
    const bool oneBoundary = close && behindAlpha != 0.0f && behindAlpha > aheadPrevious;
    if (!forMesh)
        return oneBoundary;
    if (!aheadSplit)
        return true;
    if (!behindSplit)
        return false;
    return oneBoundary && equalCounts && sameNew;
}

// Splits the current set of "cut" at the other side's fraction and puts the split-off part
// into the other side's current set. False when no piece could be made.
bool SplitAndJoin(SegmentSetList& editorSets, SyncSide& cut, Segment* cutSegment, int cutIndex,
                  SyncSide& other, Segment* otherSegment, int otherIndex, float end, bool prox,
                  bool forMesh)
{
    const float a = cut.alpha[size_t(cutIndex)];
    const float at = other.alpha[size_t(otherIndex)];
    const float ratio = (at - a) / (end - a);
    std::vector<float> entryAlphas;
    for (UBPOnSegment* entry : cutSegment->GetUBPOnSegmentList()) {
        const UBP* real = entry->GetRealUBP();
        entryAlphas.push_back(prox && real ? real->GetAlpha() : entry->GetAlpha());
    }
    UBP* anchor = nullptr;
    if (prox)
        if (UBPOnSegment* entry = NearEndEntry(otherSegment, other.line->GetDirection()))
            anchor = entry->GetRealUBP();
    SegmentSet* const cutSet = cut.sets[size_t(cutIndex)];
    SegmentSet* piece = cutSet->SplitSetWithSegment(
        ratio, at, cut.line->GetDirection() == cutSegment->GetDirection(), forMesh,
        FlagAt(other.isNew, otherIndex) || prox, cutSegment->GetDirection(), entryAlphas, anchor);
    if (!piece)
        return false;
    const bool same = (cutSegment->GetDirection() == otherSegment->GetDirection()) ==
                      (cut.line->GetDirection() == other.line->GetDirection());
    editorSets.UnionSegmentSet(other.sets[size_t(otherIndex)], piece, same);
    delete piece;
    return true;
}

// Proximity pieces of one pattern share their points: each point of seg1 and its partner on
// seg2 become one (a boundary point stays real).
void MergeProximityPoints(Segment* seg1, Segment* seg2, bool sidesRunAlike)
{
    UBPOnSegmentList& first = seg1->GetUBPOnSegmentList();
    UBPOnSegmentList& second = seg2->GetUBPOnSegmentList();
    const size_t count = second.size();
    for (size_t j = 0; j < first.size() && j < count; ++j) {
        UBP* r1 = first[j]->GetRealUBP();
        UBP* r2 = second[sidesRunAlike ? j : count - 1 - j]->GetRealUBP();
        if (!r1 || !r2 || r1 == r2)
            continue;
        const bool b1 = r1->IsBoundary();
        const bool b2 = r2->IsBoundary();
        if (b1 && b2)
            continue;
        if (b1)
            r2->SetImmediateUBP(r1);
        else
            r1->SetImmediateUBP(r2);
    }
}

bool HasDistinctConsecutiveRealPoints(const Segment* segment)
{
    const UBPOnSegmentList& entries = segment->GetUBPOnSegmentList();
    for (size_t j = 1; j < entries.size(); ++j)
        if (entries[j - 1]->GetRealUBP() == entries[j]->GetRealUBP())
            return false;
    return true;
}

// Merges the current sets of both sides; SameSet when they are one set already.
WalkResult MergeCurrentSets(SegmentSetList& editorSets, SyncSide& side1, int i1, Segment* seg1,
                            SyncSide& side2, int i2, Segment* seg2, bool prox, bool forMesh)
{
    SegmentSet* const set1 = side1.sets[size_t(i1)];
    SegmentSet* const set2 = side2.sets[size_t(i2)];
    if (set1 == set2)
        return WalkResult::SameSet;
    const bool same = (seg1->GetDirection() == seg2->GetDirection()) ==
                      (side1.line->GetDirection() == side2.line->GetDirection());
    editorSets.UnionSegmentSet(set1, set2, same);
    if (prox && seg1->GetPattern() == seg2->GetPattern())
        MergeProximityPoints(seg1, seg2, side1.line->GetDirection() == side2.line->GetDirection());
    const auto earlier = side2.sets.begin() + i2;
    if (std::find(side2.sets.begin(), earlier, set2) == earlier) {
        // Only a set of the editor's list is the editor's to delete.
        const auto listed = std::find(editorSets.begin(), editorSets.end(), set2);
        if (listed != editorSets.end()) {
            editorSets.erase(listed);
            delete set2;
        }
    }
    if (forMesh) {
        tsAssert(HasDistinctConsecutiveRealPoints(seg1), kSewingSyncFile, __LINE__);
        tsAssert(HasDistinctConsecutiveRealPoints(seg2), kSewingSyncFile, __LINE__);
    }
    return WalkResult::Matched;
}

// Walks both sides from their ends towards their starts, merging pieces that begin at the
// same fraction and splitting the longer piece where they do not.
WalkResult MatchPair(SegmentSetList& editorSets, SyncSide& side1, SyncSide& side2, bool prox,
                     bool forMesh)
{
    int i1 = int(side1.alpha.size()) - 1;
    int i2 = int(side2.alpha.size()) - 1;
    const std::vector<Segment*>& list1 = side1.line->GetSegmentList();
    const std::vector<Segment*>& list2 = side2.line->GetSegmentList();
    if (list1.empty() || list2.empty() || int(side1.sets.size()) <= i1 ||
        int(side2.sets.size()) <= i2)
        return WalkResult::InvalidPair;
    Segment* seg1 = list1.back();
    Segment* seg2 = list2.back();
    float end = 1.0f;
    const float length1 = side1.line->GetLength(forMesh);
    const float length2 = side2.line->GetLength(forMesh);
    while (i1 >= 0 && i2 >= 0 && seg1 && seg2) {
        tsAssert(end > 0.0f, kSewingSyncFile, __LINE__);
        SegmentSet* const set1 = side1.sets[size_t(i1)];
        SegmentSet* const set2 = side2.sets[size_t(i2)];
        if (!forMesh) {
            set1->ComputeBoundaryPointCount();
            set2->ComputeBoundaryPointCount();
        }
        const float tolerance =
            std::max(kMinimumMergeTolerance,
                     kMergeToleranceEdgeShare * SmallestMeshEdge(set1, set2, forMesh));
        const float a1 = side1.alpha[size_t(i1)];
        const float a2 = side2.alpha[size_t(i2)];
        const float d = std::fabs(a2 - a1);
        const bool close = tolerance > d * length1 || tolerance > d * length2;
        const bool split1 = FlagAt(side1.split, i1);
        const bool split2 = FlagAt(side2.split, i2);
        const bool equalCounts = HaveEqualEntryCounts(set1, set2);
        const bool sameNew = FlagAt(side1.isNew, i1) == FlagAt(side2.isNew, i2);

        bool merge = a1 == a2;
        if (!merge && a2 > a1)
            merge = MergeWhenAhead(forMesh, close, a1, AlphaBefore(side2.alpha, i2), split1, split2,
                                   equalCounts, sameNew);
        else if (!merge)
            merge = MergeWhenAhead(forMesh, close, a2, AlphaBefore(side1.alpha, i1), split2, split1,
                                   equalCounts, sameNew);

        if (merge) {
            if (MergeCurrentSets(editorSets, side1, i1, seg1, side2, i2, seg2, prox, forMesh) ==
                WalkResult::SameSet)
                return WalkResult::SameSet;
            end = std::max(a1, a2);
            seg1 = side1.line->GetPrevSegment(seg1);
            seg2 = side2.line->GetPrevSegment(seg2);
            --i1;
            --i2;
        } else if (a2 > a1) {
            if (!SplitAndJoin(editorSets, side1, seg1, i1, side2, seg2, i2, end, prox, forMesh))
                return WalkResult::InvalidPair;
            end = a2;
            seg2 = side2.line->GetPrevSegment(seg2);
            --i2;
        } else {
            if (!SplitAndJoin(editorSets, side2, seg2, i2, side1, seg1, i1, end, prox, forMesh))
                return WalkResult::InvalidPair;
            end = a1;
            seg1 = side1.line->GetPrevSegment(seg1);
            --i1;
        }
    }
    return WalkResult::Matched;
}

// The first group of the list whose pairs hold pair.
SeamLinePairGroup* FindGroupOfPair(const SeamLinePairGroupList& groups, SeamLinePair* pair)
{
    for (SeamLinePairGroup* group : groups) {
        if (!group)
            continue;
        SeamLinePairList& pairs = group->GetSeamLinePairList();
        if (std::find(pairs.begin(), pairs.end(), pair) != pairs.end())
            return group;
    }
    return nullptr;
}

// Removes, from the seam line's list, every segment that lies outside its pattern.
void RemoveOutsideSegments(SeamLine& line)
{
    for (size_t k = line.GetSegmentList().size(); k-- > 0;)
        if (line.GetSegmentList()[k]->IsOutSide())
            line.RemoveSegmentAt(k);
}

} // namespace

bool PatternEditor::HasOverlappedSeamLinePair(unsigned long index, SeamLine* const (&lines)[2],
                                              const SeamLinePairList& pairs,
                                              SeamLinePairList& otherPairs,
                                              const SegmentSetList* const (&sets)[2], bool forMesh)
{
    std::vector<SeamLine*> connected0{lines[0]};
    std::vector<SeamLine*> connected1{lines[1]};
    if (index < pairs.size()) {
        for (SeamLinePair* other : otherPairs) {
            if (!other || !other->IsValid(forMesh, true))
                continue;
            SeamLine* first = &other->GetSeamLine(0);
            SeamLine* second = &other->GetSeamLine(1);
            if (lines[0]->IsIncluded(first))
                connected0.push_back(second);
            if (lines[1]->IsIncluded(first))
                connected1.push_back(second);
            if (lines[0]->IsIncluded(second))
                connected0.push_back(first);
            if (lines[1]->IsIncluded(second))
                connected1.push_back(first);
        }
    }
    return sets[0]->HasCommonSegmentSet(*sets[1], connected1, forMesh) ||
           sets[1]->HasCommonSegmentSet(*sets[0], connected0, forMesh);
}

bool PatternEditor::SyncSeamLinePairGroup(const PatternList& patterns,
                                          SeamLinePairGroupList& meshingSewings,
                                          const SeamLinePairGroupList& inputSewings,
                                          SeamLinePairGroupList& virtualSewings, bool checkOverlap,
                                          bool showMessage, bool forMesh)
{
    ClearOverlappedSLPGroupWhenSync();
    if (!forMesh)
        ComputeBoundaryPointCount(patterns);

    SeamLinePairList inputPairs(false);
    SeamLinePairList virtualPairs(false);
    SeamLinePairList allPairs(false);
    AppendPairs(inputSewings, inputPairs);
    AppendPairs(virtualSewings, virtualPairs);
    AppendPairs(meshingSewings, allPairs);

    bool overlapFound = false;
    for (const size_t position : ProcessingOrder(inputPairs, allPairs.size())) {
        SeamLinePair* pair = allPairs[position];
        if (!pair || !pair->IsValid(forMesh, true))
            continue;
        SyncSide side1;
        SyncSide side2;
        side1.line = &pair->GetSeamLine(0);
        side2.line = &pair->GetSeamLine(1);
        side1.line->GetSegmentSetList(&side1.sets, forMesh);
        side2.line->GetSegmentSetList(&side2.sets, forMesh);
        const bool prox = side1.line->GetProximityVirtualSeamLine();

        SeamLine* const lines[2] = {side1.line, side2.line};
        const SegmentSetList* const sets[2] = {&side1.sets, &side2.sets};
        if (HasOverlappedSeamLinePair(position, lines, inputPairs, virtualPairs, sets, forMesh)) {
            if (checkOverlap && position < inputPairs.size()) {
                if (showMessage)
                    ShowMessageBox(
                        QCoreApplication::translate("PatternEditor", "Overlapping Sewing Line"),
                        QSize(-1, -1));
                overlapFound = true;
                if (SeamLinePairGroup* group = FindGroupOfPair(seamLinePairGroupList, pair)) {
                    SetOverlappedSLPGroupWhenSync(group);
                    return false;
                }
                continue;
            }
            pair->SetInvalid(true);
            continue;
        }
        if (overlapFound)
            continue;

        if (!PrepareAlphaLists(side1, side2, prox, forMesh)) {
            pair->SetInvalid(true);
            continue;
        }
        tsAssert(!side1.alpha.empty() && !side2.alpha.empty(), kSewingSyncFile, __LINE__);
        if (side1.alpha.empty() || side2.alpha.empty()) {
            pair->SetInvalid(true);
            continue;
        }
        const WalkResult result = MatchPair(m_SegmentSetList, side1, side2, prox, forMesh);
        if (result == WalkResult::SameSet)
            return false;
        if (result == WalkResult::InvalidPair)
            pair->SetInvalid(true);
    }

    if (overlapFound)
        return false;
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        pattern->DeleteInvalidSegment();
        if (!checkOverlap && !forMesh) {
            tsAssert(pattern->IsOrderedSegmentList(), kSewingSyncFile, __LINE__);
            pattern->ConnectSegmentAndLine(false);
        }
    }
    return true;
}

void PatternEditor::DeleteOutsideSegmentFromSeamLinePairGroup(bool wholeGarment,
                                                              const SeamLinePairGroupList& sewings)
{
    ForEachSeamLinePair(sewings, [wholeGarment](SeamLinePair& pair) {
        SeamLine& first = pair.GetSeamLine(0);
        SeamLine& second = pair.GetSeamLine(1);
        if (!wholeGarment) {
            if (first.IsModifiedForRemeshing())
                RemoveOutsideSegments(first);
            if (second.IsModifiedForRemeshing())
                RemoveOutsideSegments(second);
            return;
        }
        tsAssert(first.GetSegmentList().size() == second.GetSegmentList().size(), kSewingSyncFile,
                 __LINE__);
        size_t k = 0;
        while (k < first.GetSegmentList().size() && k < second.GetSegmentList().size()) {
            if (first.GetSegmentList()[k]->IsOutSide() || second.GetSegmentList()[k]->IsOutSide()) {
                first.RemoveSegmentAt(k);
                second.RemoveSegmentAt(k);
            } else {
                ++k;
            }
        }
    });
}

void PatternEditor::ReverseSeamLine()
{
    std::vector<SeamLinePairGroup*> reversed;
    for (SeamLinePairGroup* group : seamLinePairGroupList) {
        if (!group || !group->IsSelected())
            continue;
        reversed.push_back(group);
        group->Reverse(true, 0);
    }
    if (!reversed.empty())
        PushBackUnReStack(new UnReReverseSeamLine(this, reversed, 0));
}

SeamLinePairGroup* PatternEditor::GetPickedSeamLinePairGroup(const vec2& position, int& pairIndex)
{
    Shape2D* picked = GetPickedShape();
    if (!picked)
        return nullptr;
    Line* pickedLine = picked->GetPickedLine();
    for (SeamLinePairGroup* group : seamLinePairGroupList) {
        if (!group)
            continue;
        SeamLinePairList& pairs = group->GetSeamLinePairList();
        for (size_t j = 0; j < pairs.size(); ++j) {
            if (!pairs[j])
                continue;
            for (unsigned side = 0; side < 2; ++side) {
                SeamLine& line = pairs[j]->GetSeamLine(side);
                if (line.GetShape2D() != picked || !pickedLine)
                    continue;
                const float lengthParam = pickedLine->GetLengthParam(picked->GetPickedLineParam());
                if (line.IsInside(position, lengthParam, 0.0f, false) > 0) {
                    pairIndex = int(j);
                    return group;
                }
            }
        }
    }
    pairIndex = -1;
    return nullptr;
}

} // namespace Tessaline

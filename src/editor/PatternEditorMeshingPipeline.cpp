#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "editor/GuideThickRegionWithPhysicalProperty.h"
#include "geometry2d/Segment.h"
#include "geometry2d/SegmentSet.h"
#include "geometry2d/VirtualSeamPointPair.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairWalk.h"
#include "shape/Shape2DList.h"

#include <QtCore/QSize>
#include <QtCore/QString>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kMeshingPipelineFile = "editor/PatternEditorMeshingPipeline.cpp";
// Ends of seam line pairs closer than this to a seam point snap onto it.
constexpr float kMagneticSeamPointDistance = 0.55f;

// The pattern followed by its inner shapes.
std::vector<Shape2D*> ShapesOfPattern(Pattern* pattern)
{
    std::vector<Shape2D*> shapes{pattern};
    for (Shape2D* inner : pattern->GetInnerShapeList())
        if (inner)
            shapes.push_back(inner);
    return shapes;
}

// The segment sets name the segments: they go with them.
void DeleteSegmentLists(const PatternList& patterns, SegmentSetList& sets)
{
    sets.DeleteAll(false);
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->DeleteSegmentList();
}

using GuideShapeMap = std::map<Pattern*, std::vector<Shape2D*>>;

// The regular-mesh guide lines and the seam-taping strips of each pattern.
GuideShapeMap CollectGuideShapes(
    const GuideShapeMap& regularGuides,
    const std::map<Pattern*, std::vector<GuideThickRegionWithPhysicalProperty>>& regions)
{
    GuideShapeMap all = regularGuides;
    for (const auto& [pattern, records] : regions) {
        const Shape2DList& inner = pattern->GetInnerShapes();
        for (size_t j = 0; j < records.size() && j < inner.size(); ++j)
            if (records[j].kind == GuideThickRegionWithPhysicalProperty::kSeamTapingGuide &&
                inner[j])
                all[pattern].push_back(inner[j]);
    }
    return all;
}

// Guide shapes' segments leave the editor's segment sets; a set left empty is deleted.
void RemoveSegmentsOfShapes(SegmentSetList& sets, const std::set<const Shape2D*>& shapes)
{
    for (SegmentSet* set : sets) {
        if (!set)
            continue;
        for (auto it = set->begin(); it != set->end();)
            it = shapes.count((*it)->GetShape()) ? set->erase(it) : std::next(it);
    }
    for (size_t i = sets.size(); i-- > 0;)
        if (!sets[i] || sets[i]->empty())
            sets.Delete(i);
}

// Before guide shapes are deleted nothing that outlives them may name them.
void ForgetGuideShapes(const GuideShapeMap& guides, SegmentSetList& sets)
{
    std::set<const Shape2D*> all;
    for (const auto& [pattern, shapes] : guides)
        all.insert(shapes.begin(), shapes.end());
    if (all.empty())
        return;
    RemoveSegmentsOfShapes(sets, all);
    for (const auto& [pattern, shapes] : guides)
        pattern->DeleteUBPsOfShapes(std::set<const Shape2D*>(shapes.begin(), shapes.end()));
}

void ClearBothSegmentLists(SeamLinePair& pair)
{
    pair.GetSeamLine(0).ClearSegmentList();
    pair.GetSeamLine(1).ClearSegmentList();
}

// Loose-valid pairs rebuild both sides' segment lists with forMesh, the others lose them.
void RemakeSeamLineSegmentLists(const SeamLinePairGroupList& sewings, bool forMesh)
{
    ForEachSeamLinePair(sewings, [forMesh](SeamLinePair& pair) {
        if (!pair.IsValid(false, true)) {
            ClearBothSegmentLists(pair);
            return;
        }
        pair.GetSeamLine(0).MakeSegmentList(forMesh);
        pair.GetSeamLine(1).MakeSegmentList(forMesh);
    });
}

} // namespace

void PatternEditor::ComputeBoundaryPointCount(const PatternList& patterns)
{
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->ComputeBoundaryPointCount();
    for (SegmentSet* set : m_SegmentSetList)
        if (set)
            set->ComputeBoundaryPointCount();
}

void PatternEditor::UpdateAllSegmentLengthParamAndSeamLineRatioForMesh(
    bool wholeGarment, const PatternList& patterns, const SeamLinePairGroupList& groups,
    bool strictValidity)
{
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        pattern->UpdateLengthForMesh();
        pattern->UpdateLengthParamForMesh();
    }
    ForEachSeamLinePair(groups, [wholeGarment, strictValidity](SeamLinePair& pair) {
        if (!pair.IsValid(strictValidity, true))
            return;
        for (unsigned side = 0; side < 2; ++side) {
            SeamLine& line = pair.GetSeamLine(side);
            if (wholeGarment || line.IsModifiedForRemeshing())
                line.UpdateLengthParamForMesh();
        }
    });
}

void PatternEditor::UpdateSegmentSetList(const PatternList& patterns)
{
    m_SegmentSetList.DeleteAll(false);
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        for (Shape2D* shape : ShapesOfPattern(pattern))
            for (Segment* segment : shape->GetSegmentList())
                m_SegmentSetList.push_back(new SegmentSet(segment));
    }
}

bool PatternEditor::PrepareForMeshing(bool wholeGarment, const PatternList& patterns,
                                      const SeamLinePairGroupList& groups)
{
    SeamLinePairGroupList virtualSewings(true);
    SeamLinePairGroupList meshingSewings(false);
    for (SeamLinePairGroup* group : groups)
        if (group)
            group->GetSeamLinePairList().MakeMagneticSeamPoint(kMagneticSeamPointDistance);

    if (!MakeSegmentSetList(wholeGarment, patterns, groups, virtualSewings, meshingSewings)) {
        DeleteSegmentLists(patterns, m_SegmentSetList);
        return false;
    }

    ComputeBoundaryPointCount(patterns);
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->MakeUBPListAndUBPOnSegmentList();

    // A virtual sewing whose sides cannot share their points takes no part in meshing.
    ForEachSeamLinePair(virtualSewings, [](SeamLinePair& pair) {
        if (pair.IsValid(false, true) && !pair.GetSeamLine(0).ConnectUBP(&pair.GetSeamLine(1)))
            pair.SetInvalid(true);
    });

    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        for (Shape2D* shape : ShapesOfPattern(pattern))
            shape->UpdateLineToSegment();
        std::vector<VirtualSeamPointPair*>& pairs = pattern->GetVirtualSeamPointPairList();
        for (VirtualSeamPointPair* pair : pairs)
            if (pair)
                pair->ConnectUBP();
        for (VirtualSeamPointPair* pair : pairs)
            delete pair;
        pairs.clear();
    }

    QString message;
    if (!ComputeProximityPointAndIntersectPoint(patterns, message)) {
        DeleteSegmentLists(patterns, m_SegmentSetList);
        ShowMessageBox(message, QSize(-1, -1));
        return false;
    }

    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->SplitSegmentByNewAddedUBPOnSegment(false);

    RemakeSeamLineSegmentLists(meshingSewings, false);
    UpdateAllSegmentLengthParamAndSeamLineRatioForMesh(wholeGarment, patterns, meshingSewings,
                                                       false);

    if (!wholeGarment)
        ForEachSeamLinePair(groups, [](SeamLinePair& pair) {
            if (!pair.IsValid(false, true))
                return;
            for (unsigned side = 0; side < 2; ++side) {
                SeamLine& line = pair.GetSeamLine(side);
                if (!line.IsModifiedForRemeshing())
                    continue;
                line.MakeSegmentList(false);
                line.UpdateLengthParamForMesh();
            }
        });

    SeamLinePairGroupList proximitySewings(true);
    MakeProximityVirtualSeamLinePairGroupList(patterns, proximitySewings);
    for (SeamLinePairGroup* group : proximitySewings)
        meshingSewings.push_back(group);

    ForEachSeamLinePair(virtualSewings, [](SeamLinePair& pair) {
        pair.GetSeamLine(0).SetProximityVirtualSeamLine(true);
        pair.GetSeamLine(1).SetProximityVirtualSeamLine(true);
    });

    // Strictly valid pairs fix every point on their sides as a split place.
    ForEachSeamLinePair(meshingSewings, [](SeamLinePair& pair) {
        if (!pair.IsValid(true, true)) {
            ClearBothSegmentLists(pair);
            return;
        }
        for (unsigned side = 0; side < 2; ++side) {
            SeamLine& line = pair.GetSeamLine(side);
            line.MakeSegmentList(true);
            for (Segment* segment : line.GetSegmentList())
                for (UBPOnSegment* entry : segment->GetUBPOnSegmentList())
                    if (entry)
                        entry->SetSplited(true);
        }
    });

    // The split pieces get fresh entries, which carry no length parameter for mesh yet; the
    // synchronisation finds the seam lines' ends by those parameters.
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        pattern->SplitSegmentByNewAddedUBPOnSegment(true);
        pattern->UpdateLengthParamForMesh();
    }
    UpdateSegmentSetList(patterns);

    const SeamLinePairGroupList noSewings(false);
    if (!SyncSeamLinePairGroup(patterns, meshingSewings, wholeGarment ? groups : noSewings,
                               virtualSewings, false, true, true))
        return false;

    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        pattern->SetOutsideSegment();
        tsAssert(pattern->IsValidSegmentList(), kMeshingPipelineFile, __LINE__);
    }

    ForEachSeamLinePair(groups, [wholeGarment](SeamLinePair& pair) {
        if (!pair.IsValid(true, true)) {
            ClearBothSegmentLists(pair);
            return;
        }
        SeamLine& first = pair.GetSeamLine(0);
        SeamLine& second = pair.GetSeamLine(1);
        if (!wholeGarment) {
            for (SeamLine* line : {&first, &second})
                if (line->IsModifiedForRemeshing())
                    line->MakeSegmentList(true);
            return;
        }
        first.MakeSegmentList(true);
        second.MakeSegmentList(true);
        const std::vector<Segment*>& a = first.GetSegmentList();
        const std::vector<Segment*>& b = second.GetSegmentList();
        tsAssert(a.size() == b.size(), kMeshingPipelineFile, __LINE__);
        for (size_t k = 0; k < a.size() && k < b.size(); ++k)
            tsAssert(a[k]->GetSegmentSet() == b[k]->GetSegmentSet(), kMeshingPipelineFile,
                     __LINE__);
    });

    UpdateAllSegmentLengthParamAndSeamLineRatioForMesh(wholeGarment, patterns, groups, true);
    DeleteOutsideSegmentFromSeamLinePairGroup(wholeGarment, groups);

    // The count a segment keeps is the points between its two ends.
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        for (Shape2D* shape : ShapesOfPattern(pattern))
            for (Segment* segment : shape->GetSegmentList()) {
                const size_t entries = segment->GetUBPOnSegmentList().size();
                segment->SetBoundaryPointCount(entries >= 2 ? unsigned(entries - 2) : 0u);
            }
    }
    return true;
}

bool PatternEditor::MeshingPatterns_(bool wholeGarment, const PatternList& patterns,
                                     const SeamLinePairGroupList& groups, bool meshFlagA,
                                     bool meshFlagB)
{
    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->InitializeMeshingFlag();

    // The guide lines of a regular mesh are inner shapes for this meshing only.
    std::map<Pattern*, std::vector<Shape2D*>> guides;
    for (Pattern* pattern : patterns) {
        if (!pattern || !pattern->IsRegularMesh())
            continue;
        Shape2DList made(false);
        pattern->AddRegularInnerShapes(made);
        std::vector<Shape2D*>& list = guides[pattern];
        list.insert(list.end(), made.begin(), made.end());
    }
    for (auto& [pattern, shapes] : guides)
        for (Shape2D* shape : shapes) {
            pattern->GetInnerShapes().push_back(shape);
            pattern->AddChild(shape);
        }

    std::map<Pattern*, std::vector<GuideThickRegionWithPhysicalProperty>> regions;
    std::map<Shape2D*, Shape2D*> shapeToShape;
    std::map<Shape2D*, Line*> shapeToLine;
    CreateGuideRegion(patterns, regions, shapeToShape, shapeToLine);

    if (HasVeryShortLineExceptPipingPattern(patterns) ||
        !PrepareForMeshing(wholeGarment, patterns, groups)) {
        ForgetGuideShapes(CollectGuideShapes(guides, regions), m_SegmentSetList);
        DeleteInnerShapeGuideThickRegion(patterns, regions, shapeToShape);
        DeleteGuideInnerShapes(guides);
        return false;
    }

    for (Pattern* pattern : patterns)
        if (pattern)
            pattern->Meshing(meshFlagA, meshFlagB);
    SetSeamTapingWithGuideThickRegion(patterns, regions, shapeToShape, shapeToLine);
    ForgetGuideShapes(CollectGuideShapes(guides, regions), m_SegmentSetList);
    DeleteInnerShapeGuideThickRegion(patterns, regions, shapeToShape);
    shapeToShape.clear();
    DeleteGuideInnerShapes(guides);
    UpdateInnerShapeFabricTriangles(patterns);

    return std::none_of(patterns.begin(), patterns.end(), [](const Pattern* pattern) {
        return pattern && pattern->IsMeshingFailed();
    });
}

bool PatternEditor::HasVeryShortLineExceptPipingPattern(const PatternList& patterns)
{
    UpdateIndex();
    for (Pattern* pattern : patterns)
        if (pattern && !pattern->IsPipingPattern() && pattern->HasVeryShortLine(true))
            return true;
    return false;
}

void PatternEditor::DeleteGuideInnerShapes(std::map<Pattern*, std::vector<Shape2D*>>& guides)
{
    for (auto& [pattern, shapes] : guides) {
        Shape2DList& inner = pattern->GetInnerShapes();
        for (Shape2D* shape : shapes) {
            if (!shape)
                continue;
            inner.erase(std::remove(inner.begin(), inner.end(), shape), inner.end());
            shape->Detach();
            delete shape;
        }
        shapes.clear();
    }
}

void PatternEditor::UpdateInnerShapeFabricTriangles(const PatternList& patterns)
{
    for (Pattern* pattern : patterns)
        if (pattern)
            for (Shape2D* inner : pattern->GetInnerShapeList())
                if (inner)
                    inner->UpdateInnerShapeFabricTriangles();
}

} // namespace Tessaline

#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "editor/ParamDataForShapeModif.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "mathsim/mat3.h"
#include "scene/LinkedPrimitive.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/ParametricLine.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/Shape2D.h"
#include "trim/Binding.h"
#include "trim/Piping.h"
#include "trim/Zipper.h"

#include <set>
#include <vector>

namespace Tessaline {

namespace {

// The place at t of an interval; exact ends stay exact.
float InterpolateLineChangeInterval(float lo, float hi, float t)
{
    if (t == 0.0f)
        return lo;
    if (t == 1.0f)
        return hi;
    return (1.0f - t) * lo + t * hi;
}

// The share of the whole run that each line ends at: C(i) / L, by 2D length under m.
std::vector<float> RunningLengthRatios(const LineList& lines, const mat3& m)
{
    const float whole = lines.GetEntireLength(m);
    std::vector<float> ends;
    ends.reserve(lines.size());
    float sum = 0.0f;
    for (const Line* line : lines) {
        sum += line->Get2DLength(m);
        ends.push_back(whole > 0.0f ? sum / whole : 0.0f);
    }
    return ends;
}

// The alpha of the point's closest place on the line.
float ClosestAlphaOnLine(const Line* line, const Point* point)
{
    vec2 closest;
    float alpha = 0.0f;
    line->GetClosestPositionAndAlpha(point->GetPosition(), closest, alpha);
    return alpha;
}

// The records of the thick lines of one kind on each linked shape, each with its twin.
void AppendThickLineEnds(std::vector<ParamDataForShapeModif>& records, int32_t kind,
                         int thickLineType, const std::vector<Shape2D*>& shapes,
                         const std::vector<Line*>& lines)
{
    for (Shape2D* linkedShape : shapes) {
        ThickParametricLineList thickLines;
        linkedShape->GetThickParametricLineList(thickLines, thickLineType);
        for (ThickParametricLine* thickLine : thickLines) {
            if (!thickLine)
                continue;
            std::vector<ThickParametricLine*> twins;
            LinkedPrimitive::GetLinkedElements(thickLine, true, false, twins);
            for (ThickParametricLine* twin : twins)
                ParamDataForShapeModif::AppendEnds(records, kind, twin, nullptr, lines);
        }
    }
}

// The records of the lines of a trim path that lie on a shape the test accepts.
template <typename ShapeTest>
void AppendTrimPathEnds(std::vector<ParamDataForShapeModif>& records, int32_t kind,
                        ParametricLineGroup* path, const std::vector<Line*>& lines,
                        ShapeTest isOnShape)
{
    if (!path)
        return;
    for (unsigned i = 0; i < path->Size(); ++i) {
        ThickParametricLine* const line = (*path)[i];
        if (line && isOnShape(line->GetShape2D()))
            ParamDataForShapeModif::AppendEnds(records, kind, line, nullptr, lines);
    }
}

// Whether the sewing runs over one of the lines or a line linked to it.
bool IsSewingOverLines(SeamLinePairGroup* sewing, const std::vector<Line*>& lines)
{
    for (Line* line : lines) {
        if (!line)
            continue;
        std::vector<Line*> linked;
        LinkedPrimitive::GetLinkedElements(line, true, true, linked);
        for (Line* each : linked)
            if (sewing->IsIntersectedWithLine(each))
                return true;
    }
    return false;
}

void ClearSeamLinePairsOfRecordedSewings(std::vector<ParamDataForShapeModif>& records)
{
    std::set<SeamLinePairGroup*> cleared;
    for (const ParamDataForShapeModif& record : records)
        if (record.sewing && cleared.insert(record.sewing).second)
            record.sewing->ClearSeamLinePairList();
}

// The intervals that the lines of a replaced run and of the run that took its place cover,
// as shares of the run, and where the ends of one parametric line lay on the old run.
struct SwapRunIntervals {
    std::vector<float> oldLo, oldHi, newLo, newHi;
};

SwapRunIntervals MakeSwapRunIntervals(const LineList& oldLines, const LineList& newLines,
                                      const mat3& m, bool firstIsKept, bool lastIsKept)
{
    SwapRunIntervals run;
    run.oldHi = RunningLengthRatios(oldLines, m);
    run.newHi = RunningLengthRatios(newLines, m);
    for (std::size_t i = 0; i < run.oldHi.size(); ++i)
        run.oldLo.push_back(i == 0 ? 0.0f : run.oldHi[i - 1]);
    const std::size_t count = newLines.size();
    if (count >= 2) {
        // A kept part of an old end line keeps its place along the old run.
        if (firstIsKept)
            run.newHi[0] = InterpolateLineChangeInterval(
                run.oldLo.front(), run.oldHi.front(),
                ClosestAlphaOnLine(oldLines.front(), newLines.front()->GetEndPt()));
        if (lastIsKept)
            run.newHi[count - 2] = InterpolateLineChangeInterval(
                run.oldLo.back(), run.oldHi.back(),
                ClosestAlphaOnLine(oldLines.back(), newLines.back()->GetStartPt()));
    }
    for (std::size_t k = 0; k < count; ++k)
        run.newLo.push_back(k == 0 ? 0.0f : run.newHi[k - 1]);
    return run;
}

// Moves both ends of the parametric line from the old run onto the new one.
void MapEndsOntoNewRun(ParametricLine* parametricLine, const LineList& oldLines,
                       const LineList& newLines, const SwapRunIntervals& run)
{
    Shape2D* const shape = parametricLine->GetShape2D();
    float startPosition = -1.0f;
    float endPosition = -1.0f;
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        std::vector<Line*> linked;
        LinkedPrimitive::GetLinkedElements(oldLines[i], true, true, linked);
        for (Line* each : linked) {
            if (each == parametricLine->GetStartLine())
                startPosition = InterpolateLineChangeInterval(run.oldLo[i], run.oldHi[i],
                                                              parametricLine->GetStartRatio());
            if (each == parametricLine->GetEndLine())
                endPosition = InterpolateLineChangeInterval(run.oldLo[i], run.oldHi[i],
                                                            parametricLine->GetEndRatio());
        }
    }
    if (startPosition < 0.0f && endPosition < 0.0f)
        return;

    const bool forwards = parametricLine->GetDirection();
    Line* startLine = parametricLine->GetStartLine();
    Line* endLine = parametricLine->GetEndLine();
    float startRatio = parametricLine->GetStartRatio();
    float endRatio = parametricLine->GetEndRatio();
    bool startTaken = false;
    bool endTaken = false;
    std::vector<Line*> candidates;
    for (std::size_t k = 0; k < newLines.size(); ++k) {
        Line* const candidate = newLines[k]->GetRelatedLineWithShape2D(shape);
        tsAssert(candidate != nullptr, __FILE__, __LINE__);
        candidates.push_back(candidate);
        if (!candidate)
            continue;
        const float v = run.newLo[k];
        const float w = run.newHi[k];
        const float d = w - v;
        const float s = startPosition;
        const float e = endPosition;
        if (s >= 0.0f && ((s > v && s < w) || (s == v && forwards) || (s == w && !forwards))) {
            startRatio = d > 0.0f ? (s - v) / d : 0.0f;
            startLine = candidate;
            startTaken = true;
        }
        if (e >= 0.0f && ((e > v && e < w) || (e == w && forwards) || (e == v && !forwards))) {
            endRatio = d > 0.0f ? (e - v) / d : 1.0f;
            endLine = candidate;
            endTaken = true;
        }
    }
    // An end at the outer boundary of the run that points out of it matches no new line;
    // it goes to the first or last new line at the same place, so that it names no line
    // that has left the shape.
    if (!candidates.empty() && candidates.front() && candidates.back()) {
        if (startPosition >= 0.0f && !startTaken) {
            const bool atRunStart = startPosition <= run.newLo.front();
            startLine = atRunStart ? candidates.front() : candidates.back();
            startRatio = atRunStart ? 0.0f : 1.0f;
        }
        if (endPosition >= 0.0f && !endTaken) {
            const bool atRunStart = endPosition <= run.newLo.front();
            endLine = atRunStart ? candidates.front() : candidates.back();
            endRatio = atRunStart ? 0.0f : 1.0f;
        }
    }
    parametricLine->Set(shape, startLine, endLine, startRatio, endRatio, forwards, false);
}

} // namespace

void PatternEditor::GetSeamLinePairGroupListWithPBtoP(SeamLinePairGroupList& out) const
{
    // The pattern-block manager holds no sewings to patterns of its own yet: the garment's
    // sewings are the whole list.
    for (SeamLinePairGroup* sewing : seamLinePairGroupList)
        out.push_back(sewing);
}

void PatternEditor::BackupParametricLines(std::vector<ParamDataForShapeModif>& records,
                                          Shape2D* shape)
{
    if (!shape)
        return;
    std::vector<Line*> lines;
    for (Line* line : shape->GetLineList()) {
        Point* const start = line->GetStartPt();
        Point* const end = line->GetEndPt();
        if ((start && start->IsSelected()) || (end && end->IsSelected()))
            lines.push_back(line);
    }
    BackupParametricLinesFromLines(records, shape, lines);
}

void PatternEditor::BackupParametricLinesFromLines(std::vector<ParamDataForShapeModif>& records,
                                                   Shape2D* shape, std::vector<Line*> lines)
{
    if (!shape || lines.empty())
        return;

    SeamLinePairGroupList sewings(false);
    GetSeamLinePairGroupListWithPBtoP(sewings);
    std::set<SeamLinePairGroup*> recorded;
    sewings.BackupParametricLinesFromLines(records, lines, recorded);

    std::vector<Shape2D*> shapes;
    LinkedPrimitive::GetLinkedElements(shape, false, true, shapes);
    AppendThickLineEnds(records, ParamDataForShapeModif::kDecorStitch,
                        ThickParametricLine::THICK_LINE_STITCH, shapes, lines);
    AppendThickLineEnds(records, ParamDataForShapeModif::kOuterPuckering,
                        ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING, shapes, lines);

    const auto isShape = [shape](Shape2D* each) { return each == shape; };
    for (Piping* piping : pipingList)
        AppendTrimPathEnds(records, ParamDataForShapeModif::kPipingOrBinding, piping, lines,
                           isShape);
    for (Zipper* zipper : zipperList)
        for (unsigned side = 0; zipper && side < 2; ++side)
            AppendTrimPathEnds(records, ParamDataForShapeModif::kZipperTeeth, zipper->GetSide(side),
                               lines, isShape);
    const auto isLinkedShape = [shape](Shape2D* each) {
        return each && LinkedPrimitive::IsLinked(shape, each, true, true);
    };
    for (Binding* binding : bindingList)
        AppendTrimPathEnds(records, ParamDataForShapeModif::kPipingOrBinding, binding, lines,
                           isLinkedShape);

    for (SeamLinePairGroup* sewing : sewings) {
        if (!sewing || recorded.count(sewing) > 0)
            continue;
        if (IsSewingOverLines(sewing, lines))
            records.push_back(
                {ParamDataForShapeModif::kCrossingSewing, nullptr, sewing, nullptr, 0.0f, false});
    }
}

void PatternEditor::UpdateParametricLinesFromSwapLines(std::vector<ParamDataForShapeModif>& records,
                                                       LineList& oldLines, LineList& newLines,
                                                       bool firstIsKept, bool lastIsKept)
{
    if (records.empty() || oldLines.empty() || newLines.empty())
        return;
    for (ParamDataForShapeModif& record : records) {
        if (record.kind == ParamDataForShapeModif::kCrossingSewing)
            continue;
        ParametricLine* const parametricLine = record.parametricLine;
        tsAssert(parametricLine != nullptr, __FILE__, __LINE__);
        if (!parametricLine || !parametricLine->GetShape2D())
            continue;
        bool onOldRun = false;
        for (Line* oldLine : oldLines)
            onOldRun = onOldRun ||
                       (record.line && LinkedPrimitive::IsLinked(oldLine, record.line, true, true));
        if (!onOldRun)
            continue;
        const mat3 toWorld = parametricLine->GetShape2D()->GetLtoW();
        const SwapRunIntervals run =
            MakeSwapRunIntervals(oldLines, newLines, toWorld, firstIsKept, lastIsKept);
        MapEndsOntoNewRun(parametricLine, oldLines, newLines, run);
    }
    ClearSeamLinePairsOfRecordedSewings(records);
}

void PatternEditor::UpdateParametricLinesFromNewLines(
    std::vector<ParamDataForShapeModif>& records, std::vector<std::pair<Line*, Line*>>& replaced,
    std::vector<std::pair<Point*, float>>& /*pointRatios*/)
{
    if (replaced.empty())
        return;
    for (ParamDataForShapeModif& record : records) {
        if (record.kind == ParamDataForShapeModif::kCrossingSewing)
            continue;
        ParametricLine* const parametricLine = record.parametricLine;
        tsAssert(parametricLine != nullptr, __FILE__, __LINE__);
        if (!parametricLine || !record.line)
            continue;
        Shape2D* const shape = parametricLine->GetShape2D();
        if (!shape)
            continue;
        for (const std::pair<Line*, Line*>& pair : replaced) {
            if (!pair.first || !pair.second ||
                !LinkedPrimitive::IsLinked(pair.first, record.line, true, true))
                continue;
            Line* const newLine = pair.second->GetRelatedLineWithShape2D(shape);
            tsAssert(newLine != nullptr, __FILE__, __LINE__);
            if (!newLine)
                continue;
            Line* const oldLine =
                record.isStart ? parametricLine->GetStartLine() : parametricLine->GetEndLine();
            if (!oldLine)
                continue;
            const bool startKept = shape->GetPointList().IsIncluded(oldLine->GetStartPt());
            const bool endKept = shape->GetPointList().IsIncluded(oldLine->GetEndPt());
            // A line that kept both its points was not merged away.
            if (startKept && endKept)
                continue;
            float lo = 0.0f;
            float hi = 1.0f;
            if (startKept) {
                hi = ClosestAlphaOnLine(newLine, oldLine->GetEndPt());
                if (shape->GetLineList().size() == 1 && record.isStart &&
                    oldLine->GetEndPt() == newLine->GetStartPt())
                    lo = 1.0f;
            } else if (endKept) {
                lo = ClosestAlphaOnLine(newLine, oldLine->GetStartPt());
            } else {
                lo = ClosestAlphaOnLine(newLine, oldLine->GetStartPt());
                hi = ClosestAlphaOnLine(newLine, oldLine->GetEndPt());
            }
            Line* startLine = parametricLine->GetStartLine();
            Line* endLine = parametricLine->GetEndLine();
            float startRatio = parametricLine->GetStartRatio();
            float endRatio = parametricLine->GetEndRatio();
            if (record.isStart) {
                startLine = newLine;
                startRatio = InterpolateLineChangeInterval(lo, hi, startRatio);
            } else {
                endLine = newLine;
                endRatio = InterpolateLineChangeInterval(lo, hi, endRatio);
            }
            parametricLine->Set(shape, startLine, endLine, startRatio, endRatio,
                                parametricLine->GetDirection(), false);
        }
    }
    ClearSeamLinePairsOfRecordedSewings(records);
}

} // namespace Tessaline

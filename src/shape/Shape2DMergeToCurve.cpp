#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "editor/ParamDataForShapeModif.h"
#include "editor/PatternEditor.h"
#include "geometry2d/CombinationGID.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "shape/UndoShapePointLine.h"

#include <QtCore/QObject>

#include <algorithm>
#include <memory>

namespace Tessaline {

namespace {

// Trailing curve positions closer than this to each other or to the run's end are dropped
// when the merged line follows the curve positions only.
constexpr float kMergedCurveEndTolerance = 0.55f;

bool IsPointSelected(Point* point)
{
    return point && point->IsSelected();
}

// Drops the trailing positions that crowd each other or the run's end point.
void DropCrowdedTrailingPositions(std::vector<vec2>& positions, const vec2& end)
{
    std::size_t n = positions.size();
    while (n > 1) {
        if ((positions[n - 2] - positions[n - 1]).norm() < kMergedCurveEndTolerance)
            positions.pop_back();
        if (!positions.empty() && (positions.back() - end).norm() < kMergedCurveEndTolerance) {
            positions.pop_back();
            --n;
        }
        if (n <= 1)
            break;
        --n;
    }
}

// The lines of a run from the line starting at start to the line ending at end; all lines
// from start round the outline when start and end are one point.
std::vector<Line*> RunLines(const LineList& lines, Point* start, Point* end)
{
    std::vector<Line*> run;
    Line* line = lines.IsIncluded(start, true);
    while (line && run.size() < lines.size()) {
        run.push_back(line);
        if (line->GetEndPt() == end && (start != end || run.size() == lines.size()))
            break;
        line = lines.IsIncluded(line->GetEndPt(), true);
    }
    return run;
}

} // namespace

bool Shape2D::MergeToCurveLine(LineList& merged, std::vector<std::pair<Line*, Line*>>& pairs,
                               int kind, std::vector<std::pair<Point*, float>>& vertexAlphas)
{
    PointList& points = GetPointList();
    LineList& lines = GetLineList();
    const auto selectedCount = std::count_if(points.begin(), points.end(), IsPointSelected);
    if (selectedCount == 0)
        return false;
    if (std::size_t(selectedCount) == points.size()) {
        ShowMessageBox(QObject::tr("All segments points cannot be converted to curve points. At "
                                   "least one point must remain a segment point."),
                       QSize());
        return false;
    }
    if (!lines.IsClosed() && (IsPointSelected(points.front()) || IsPointSelected(points.back())))
        return false;
    points.UpdateIndex();
    lines.UpdateIndex();
    pairs.clear();

    std::vector<std::pair<Point*, Line*>> vertices;
    for (;;) {
        const auto found = std::find_if(points.begin(), points.end(), IsPointSelected);
        if (found == points.end())
            break;
        Point* start = *found;
        while (IsPointSelected(start))
            start = points.GetPrePoint(start);
        Point* end = *found;
        while (IsPointSelected(end))
            end = points.GetNextPoint(end);
        const std::vector<Line*> run = RunLines(lines, start, end);
        if (run.empty())
            return false;

        std::vector<vec2> positions;
        for (std::size_t i = 0; i < run.size(); ++i) {
            run[i]->GetCubicCurvePositionList(positions);
            if (kind == LINE_TYPE_SPLINE && i + 1 < run.size())
                positions.push_back(run[i]->GetEndPt()->GetPosition());
        }
        int mergedKind = LINE_TYPE_SPLINE;
        if (kind != LINE_TYPE_SPLINE) {
            DropCrowdedTrailingPositions(positions, end->GetPosition());
            mergedKind = positions.empty() ? LINE_TYPE_STRAIGHT : LINE_TYPE_SPLINE;
        }
        auto* const line = new Line(start, end, nullptr, positions, mergedKind, false,
                                    CombinationGID(), CombinationGID());
        merged.push_back(line);
        for (std::size_t i = 0; i < run.size(); ++i) {
            pairs.emplace_back(run[i], line);
            if (i + 1 < run.size())
                vertices.emplace_back(run[i]->GetEndPt(), line);
        }

        for (std::size_t i = 0; i + 1 < run.size(); ++i) {
            const auto at = std::find(points.begin(), points.end(), run[i]->GetEndPt());
            if (at != points.end())
                ErasePoint(static_cast<unsigned long>(at - points.begin()), true);
        }
        for (Line* replaced : run) {
            const auto at = std::find(lines.begin(), lines.end(), replaced);
            if (at != lines.end())
                EraseLine(static_cast<unsigned long>(at - lines.begin()), true);
        }
        unsigned long index = 0;
        if (Line* const before = lines.IsIncluded(start, false)) {
            const auto at = std::find(lines.begin(), lines.end(), before);
            index = static_cast<unsigned long>(at - lines.begin()) + 1;
            if (index == lines.size() && !lines.empty() && end == lines.front()->GetStartPt())
                index = 0;
        }
        InsertLine(index, line, false);
        points.UpdateIndex();
        lines.UpdateIndex();
    }

    LinkedPrimitive::UpdateAllLink(this);
    ReflectShapeModification(false, true);
    for (const std::pair<Point*, Line*>& vertex : vertices) {
        vec2 closest;
        float alpha = 0.0f;
        vertex.second->GetClosestPositionAndAlpha(vertex.first->GetPosition(), closest, alpha);
        vertexAlphas.emplace_back(vertex.first, alpha);
    }
    return true;
}

bool Shape2D::ConvertStraightPointToCurvePoint(
    std::vector<UndoShapePointLine*>& snapshots, std::vector<LineList*>& lineLists,
    std::vector<std::vector<ParamDataForShapeModif>>& backups, int kind, bool check)
{
    const PointList& points = GetPointList();
    if (std::none_of(points.begin(), points.end(), IsPointSelected))
        return false;
    {
        Shape2D* trialShape = nullptr;
        std::unique_ptr<Pattern> trial = Pattern::MakeTrialCopy(this, trialShape);
        if (!trial || !trialShape)
            return false;
        LineList trialMerged;
        std::vector<std::pair<Line*, Line*>> trialPairs;
        std::vector<std::pair<Point*, float>> trialAlphas;
        const bool mergedOnCopy =
            trialShape->MergeToCurveLine(trialMerged, trialPairs, kind, trialAlphas);
        // The merged lines are the copy's now; the copy frees them with itself.
        for (Line* line : trialMerged)
            trialShape->AddToOwnedList(line);
        if (!mergedOnCopy || (check && !trial->IsValidShape(true, true)))
            return false;
    }

    Library* const library = Library::GetInstance();
    PatternEditor* const editor = library ? library->GetPatternEditor() : nullptr;
    tsAssert(editor != nullptr, __FILE__, __LINE__);
    if (!editor)
        return false;
    auto snapshot = std::make_unique<UndoShapePointLine>(this);
    std::vector<ParamDataForShapeModif> backup;
    editor->BackupParametricLines(backup, this);
    auto merged = std::make_unique<LineList>();
    merged->SetOwnsElements(true);
    std::vector<std::pair<Line*, Line*>> pairs;
    std::vector<std::pair<Point*, float>> alphas;
    if (!MergeToCurveLine(*merged, pairs, kind, alphas))
        return false;
    editor->UpdateParametricLinesFromNewLines(backup, pairs, alphas);
    snapshots.push_back(snapshot.release());
    lineLists.push_back(merged.release());
    backups.push_back(std::move(backup));
    return true;
}

} // namespace Tessaline

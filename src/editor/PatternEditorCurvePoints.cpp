#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "geometry2d/Line.h"
#include "geometry2d/LineList.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "geometry2d/UndoLine.h"
#include "mathsim/mat3.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "scene/SelectedElement.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairList.h"
#include "shape/Shape2D.h"
#include "undo/UnReBezierCurveBind.h"
#include "undo/UnReBezierCurveLink.h"
#include "undo/UnReChangeLine.h"

#include <QtCore/QCoreApplication>

#include <memory>
#include <utility>
#include <vector>

namespace Tessaline {

namespace {

// Lines shorter than this (world millimetres) are shot lines.
constexpr float kShotLineLength = 0.55f;

QString DeleteCurvePointText(const char* text)
{
    return QCoreApplication::translate("Tessaline", text);
}

// The outline and then the inner shapes of a pattern.
std::vector<Shape2D*> OutlineAndInnerShapes(Pattern* pattern)
{
    std::vector<Shape2D*> shapes{pattern};
    for (Shape2D* inner : pattern->GetInnerShapes())
        if (inner)
            shapes.push_back(inner);
    return shapes;
}

bool HasSelectedControlPoint(const Line* line)
{
    for (const Point* control : line->GetControlPointList())
        if (control && const_cast<Point*>(control)->IsSelected())
            return true;
    return false;
}

// A line turned straight: no control points, the change carried to its linked lines.
void MakeLineStraight(Line* line)
{
    line->ChangeLineType(LINE_TYPE_STRAIGHT, PointList(false), true);
}

// A temporary copy of the pattern that holds the shape, and the shape's copy in it.
struct CurvePointTrialCopy {
    std::unique_ptr<Pattern> pattern;
    Shape2D* shape = nullptr;
};

// Records the snapshot as its own line change: into the group, or pushed alone.
void RecordLineChange(PatternEditor& editor, UndoLine* snapshot, UnReMultipleOperations* group)
{
    std::vector<UndoLine*> snapshots{snapshot};
    auto* const record = new UnReChangeLine(&editor, snapshots);
    if (group)
        group->PushUndoFunction(record);
    else
        editor.PushBackUnReStack(record);
}

bool IsLonelyClosedLine(Shape2D* shape)
{
    return shape->GetLineList().size() == 1 && shape->GetLineList().IsClosed();
}

void AppendCurrentSelection(std::vector<SelectedElement>& out)
{
    if (Library* const library = Library::GetInstance())
        library->GetSelectedElementList(out);
}

void ClearCurrentSelection()
{
    if (Library* const library = Library::GetInstance())
        library->ClearSelection();
}

// Records into the group the selection change of clearing the selection and then running
// select; before and after are filled anew.
template <typename SelectStep>
void RecordClearedSelection(PatternEditor& editor, UnReMultipleOperations& group,
                            std::vector<SelectedElement>& before,
                            std::vector<SelectedElement>& after, SelectStep select)
{
    before.clear();
    after.clear();
    AppendCurrentSelection(before);
    ClearCurrentSelection();
    select();
    AppendCurrentSelection(after);
    group.PushUndoFunction(new UnReSelection(&editor, before, after));
}

} // namespace

bool PatternEditor::DeleteBezierCurveHandleLine(Shape2D* shape, Line* line,
                                                UnReMultipleOperations* group, bool trial)
{
    if (!shape || !line || line->GetLineType() != LINE_TYPE_BEZIER ||
        line->GetControlPointCount() < 2)
        return false;
    Point* const h0 = line->GetControlPoint(0);
    Point* const h1 = line->GetControlPoint(1);
    const bool s0 = h0->IsSelected();
    const bool s1 = h1->IsSelected();
    if (!s0 && !s1)
        return false;
    const bool record = group && !trial;
    Point* const handle = s0 ? h0 : h1;
    Point* const other = s0 ? h1 : h0;
    Point* const point = s0 ? line->GetStartPt() : line->GetEndPt();
    if (s0 != s1 && other->getHandleBinded()) {
        h0->Select();
        h1->Select();
    }
    if (h0->IsSelected() && h1->IsSelected()) {
        Point* const start = line->GetStartPt();
        Point* const end = line->GetEndPt();
        const bool startShared = start->IsHandleShared();
        const bool endShared = end->IsHandleShared();
        line->DeleteBezierCurveHandle();
        if (record) {
            if (start->IsHandleShared() != startShared)
                group->PushUndoFunction(new UnReBezierCurveLink(this, start));
            if (end->IsHandleShared() != endShared)
                group->PushUndoFunction(new UnReBezierCurveLink(this, end));
        }
    } else {
        const bool wasBound = handle->getHandleBinded();
        const bool wasShared = point->IsHandleShared();
        PointList moved(false);
        moved.push_back(handle);
        TranslatePointList(shape, moved, {point->GetPosition()}, group, trial);
        handle->setHandleBinded(true);
        point->SetHandleConnection(false);
        if (record) {
            if (handle->getHandleBinded() != wasBound)
                group->PushUndoFunction(new UnReBezierCurveBind(this, handle));
            if (point->IsHandleShared() != wasShared)
                group->PushUndoFunction(new UnReBezierCurveLink(this, point));
        }
    }
    if (!trial)
        shape->ReflectShapeModification(true, true);
    return true;
}

bool PatternEditor::DeleteSelectedCurvePoint(UnReMultipleOperations* group, bool checkValid)
{
    if (patternList.empty())
        return false;
    PatternList candidates(false);
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        if (pattern->IsSelected() && !pattern->IsAllLineSelected()) {
            candidates.push_back(pattern);
            continue;
        }
        for (Shape2D* inner : pattern->GetInnerShapes())
            if (inner && inner->IsSelected() && !inner->IsAllLineSelected())
                candidates.push_back(pattern);
    }
    PatternList patterns(false);
    candidates.GetAllRelatedPatternList(patterns);

    unsigned selectedCurvePoints = 0;
    for (Pattern* pattern : patterns)
        for (Shape2D* shape : OutlineAndInnerShapes(pattern))
            selectedCurvePoints += shape->GetLineList().GetSelectedCurvePointCount();
    if (selectedCurvePoints == 0)
        return false;

    std::vector<UndoLine*> snapshots;
    for (Pattern* pattern : patterns)
        pattern->DeleteSelectedCurvePoint(snapshots);
    if (snapshots.empty())
        return false;

    std::unique_ptr<UnReMultipleOperations> ownGroup;
    if (!group)
        ownGroup = std::make_unique<UnReMultipleOperations>(this, DeleteCurvePointText("Delete"));
    UnReMultipleOperations* const target = group ? group : ownGroup.get();

    std::vector<UndoLine*> kept;
    for (UndoLine* snapshot : snapshots) {
        Shape2D* const shape = snapshot->GetShape2D();
        Line* const line = snapshot->GetLine();
        const int kind = snapshot->GetPreLineType();
        const unsigned long recordsBefore = target->Size();
        bool changed = true;
        if (kind == LINE_TYPE_BEZIER) {
            changed = DeleteBezierCurveHandleLine(shape, line, target, false);
        } else if (kind == LINE_TYPE_SPLINE) {
            changed = line->DeleteSelectedCubicPointHappens();
            if (changed)
                shape->ReflectShapeModification(true, true);
        } else if (kind == LINE_TYPE_QUADRATIC) {
            MakeLineStraight(line);
            shape->ReflectShapeModification(true, true);
            PointList none(false);
            snapshot->SetNewControlPointsWithoutLinked(none);
        }
        if (!changed) {
            delete snapshot;
            continue;
        }
        Pattern* const pattern = shape->GetParentPattern();
        if (pattern && (!checkValid || pattern->IsValidShape(true, true))) {
            kept.push_back(snapshot);
            continue;
        }
        // The change left the pattern invalid: the handle records and the line go back.
        // Every record the handle removal made goes, not only the last one: a collapsed
        // handle leaves its move, bound flag and connection records.
        while (kind == LINE_TYPE_BEZIER && target->Size() > recordsBefore) {
            const unsigned long size = target->Size();
            target->PopUndoFunction();
            if (target->Size() == size)
                break;
        }
        snapshot->Swap(true);
        delete snapshot;
    }
    if (kept.empty())
        return false;
    target->PushUndoFunction(new UnReChangeLine(this, kept));
    if (ownGroup)
        PushBackUnReStack(ownGroup.release());
    return true;
}

bool PatternEditor::DeleteCurvePointLine(Shape2D* shape, bool& collapsed,
                                         UnReMultipleOperations* group, bool checkValid)
{
    collapsed = false;
    if (!shape)
        return false;
    Line* const line = shape->GetLineList().GetControlPointSelected();
    if (!line)
        return false;
    CurvePointTrialCopy trial;
    trial.pattern = Pattern::MakeTrialCopy(shape, trial.shape);
    if (!trial.pattern || !trial.shape)
        return false;
    Line* const trialLine = trial.shape->GetLineList().GetControlPointSelected();
    tsAssert(trialLine != nullptr, __FILE__, __LINE__);
    if (!trialLine)
        return false;

    auto snapshot = std::make_unique<UndoLine>(line, shape);
    const auto lonelyClosedLineCollapses = [&trial]() {
        return IsLonelyClosedLine(trial.shape) &&
               trial.shape->GetLineList().front()->GetControlPointCount() < 2;
    };
    const auto trialIsInvalid = [&trial, checkValid]() {
        return checkValid && !trial.pattern->IsValidShape(true, true);
    };
    switch (trialLine->GetLineType()) {
    case LINE_TYPE_QUADRATIC: {
        MakeLineStraight(trialLine);
        if (trialIsInvalid())
            return false;
        MakeLineStraight(line);
        shape->ReflectShapeModification(true, true);
        PointList none(false);
        snapshot->SetNewControlPointsWithoutLinked(none);
        RecordLineChange(*this, snapshot.release(), group);
        return true;
    }
    case LINE_TYPE_SPLINE: {
        const bool trialErased = trialLine->DeleteSelectedCubicPointHappens();
        tsAssert(trialErased, __FILE__, __LINE__);
        if (lonelyClosedLineCollapses()) {
            collapsed = true;
            return false;
        }
        if (trialIsInvalid())
            return false;
        const bool erased = line->DeleteSelectedCubicPointHappens();
        tsAssert(erased, __FILE__, __LINE__);
        shape->ReflectShapeModification(true, true);
        RecordLineChange(*this, snapshot.release(), group);
        return true;
    }
    case LINE_TYPE_BEZIER: {
        DeleteBezierCurveHandleLine(trial.shape, trialLine, nullptr, true);
        if (lonelyClosedLineCollapses()) {
            collapsed = true;
            return false;
        }
        if (trialIsInvalid())
            return false;
        std::unique_ptr<UnReMultipleOperations> ownGroup;
        if (!group)
            ownGroup =
                std::make_unique<UnReMultipleOperations>(this, DeleteCurvePointText("Delete"));
        UnReMultipleOperations* const target = group ? group : ownGroup.get();
        DeleteBezierCurveHandleLine(shape, line, target, false);
        RecordLineChange(*this, snapshot.release(), target);
        if (ownGroup)
            PushBackUnReStack(ownGroup.release());
        return true;
    }
    default:
        return false;
    }
}

void PatternEditor::DeleteCurvePointToSelectedLine()
{
    const bool curvePointMode = GetMainMode() == EDIT_CURVE_POINT;
    std::vector<std::pair<Shape2D*, Line*>> pairs;
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        for (Shape2D* shape : OutlineAndInnerShapes(pattern))
            for (Line* line : shape->GetLineList()) {
                const int kind = line->GetLineType();
                const bool selectedCurve = line->IsSelected() && kind != LINE_TYPE_STRAIGHT;
                const bool pickedControls =
                    curvePointMode && (kind == LINE_TYPE_SPLINE || kind == LINE_TYPE_BEZIER) &&
                    HasSelectedControlPoint(line);
                if (selectedCurve || pickedControls)
                    pairs.emplace_back(shape, line);
            }
    }
    if (pairs.empty())
        return;

    auto* const group =
        new UnReMultipleOperations(this, DeleteCurvePointText("Delete All Curve Points"));
    std::vector<SelectedElement> before;
    std::vector<SelectedElement> after;
    RecordClearedSelection(*this, *group, before, after, [] {});

    bool collapsed = false;
    for (const std::pair<Shape2D*, Line*>& pair : pairs) {
        Shape2D* const shape = pair.first;
        Line* const line = pair.second;
        if (line->GetLineType() == LINE_TYPE_BEZIER) {
            if (line->GetControlPointCount() >= 2) {
                line->GetControlPoint(0)->Select();
                line->GetControlPoint(1)->Select();
            }
            AppendCurrentSelection(after);
            group->PushUndoFunction(new UnReSelection(this, before, after));
            if (!DeleteCurvePointLine(shape, collapsed, group, false)) {
                RollBackAndDeleteUndoFunction(group);
                return;
            }
            before.clear();
            after.clear();
            AppendCurrentSelection(before);
            continue;
        }
        while (line->GetControlPointCount() > 0) {
            line->GetControlPoint(0)->Select();
            if (!DeleteCurvePointLine(shape, collapsed, group, false)) {
                RollBackAndDeleteUndoFunction(group);
                return;
            }
        }
    }

    if (!patternList.IsValidShape(true)) {
        RollBackAndDeleteUndoFunction(group);
        return;
    }
    RecordClearedSelection(*this, *group, before, after, [&pairs] {
        for (const std::pair<Shape2D*, Line*>& pair : pairs)
            pair.second->Select();
    });
    PushBackUnReStack(group);
}

bool PatternEditor::DeleteShotLineToShape(Shape2D* shape, UnReMultipleOperations* group)
{
    if (!shape)
        return false;
    const mat3 toWorld = shape->GetLtoW();
    // The list is read again at every step: a conversion changes it.
    for (std::size_t i = 0; i < shape->GetLineList().size(); ++i) {
        Line* const line = shape->GetLineList()[i];
        if (!line || line->Get2DLength(toWorld) >= kShotLineLength)
            continue;
        Point* const point = line->GetStartPt();
        const bool wasSelected = point->IsSelected();
        if (!wasSelected)
            point->Select();
        const bool converted = ConvertStraightPointToCurvePoint(shape, 0, group, true);
        if (!wasSelected)
            point->Unselect();
        if (!converted)
            return false;
        return DeleteShotLineToShape(shape, group);
    }
    return true;
}

void PatternEditor::DeleteShotLine()
{
    auto* const group =
        new UnReMultipleOperations(this, DeleteCurvePointText("Delete All Overlapping Points"));
    std::vector<SelectedElement> before;
    std::vector<SelectedElement> after;
    RecordClearedSelection(*this, *group, before, after, [] {});
    if (patternList.empty()) {
        RollBackAndDeleteUndoFunction(group);
        return;
    }
    bool changed = false;
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        for (Shape2D* shape : OutlineAndInnerShapes(pattern)) {
            const std::size_t linesBefore = shape->GetLineList().size();
            if (!DeleteShotLineToShape(shape, group)) {
                RollBackAndDeleteUndoFunction(group);
                return;
            }
            changed = changed || shape->GetLineList().size() != linesBefore;
        }
    }
    if (!changed) {
        RollBackAndDeleteUndoFunction(group);
        return;
    }
    RecordClearedSelection(*this, *group, before, after, [] {});
    PushBackUnReStack(group);
}

bool PatternEditor::IsSelectedCurveLine()
{
    const PATTERN_EDIT_MODE mode = GetMainMode();
    if (mode != EDIT_PATTERN && mode != EDIT_CURVE_POINT)
        return false;
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        if (mode == EDIT_PATTERN && pattern->GetPickedPoint() &&
            pattern->GetPickedPoint()->GetPointType() == 3)
            continue;
        for (Shape2D* shape : OutlineAndInnerShapes(pattern))
            for (Line* line : shape->GetLineList()) {
                const bool splinePoint = mode == EDIT_CURVE_POINT &&
                                         line->GetLineType() == LINE_TYPE_SPLINE &&
                                         HasSelectedControlPoint(line);
                if (splinePoint ||
                    (line->IsSelected() && line->GetLineType() != LINE_TYPE_STRAIGHT))
                    return true;
            }
    }
    return false;
}

bool PatternEditor::HasSelectedClosedInnerShapeWithoutPattern()
{
    for (Pattern* pattern : patternList)
        if (pattern && pattern->IsSelected())
            return false;
    for (Pattern* pattern : patternList) {
        if (!pattern)
            continue;
        for (Shape2D* inner : pattern->GetInnerShapes())
            if (inner && inner->IsSelected() && inner->GetLineList().IsClosed())
                return true;
    }
    return false;
}

bool PatternEditor::IsAbnormalSeamLineExist()
{
    for (SeamLinePairGroup* sewing : seamLinePairGroupList) {
        if (!sewing)
            continue;
        for (SeamLinePair* pair : sewing->GetSeamLinePairList()) {
            if (!pair || !pair->IsBoundaryToBoundary())
                continue;
            if (pair->GetSeamLine(0).GetMeshPointIndexList().empty() ||
                pair->GetSeamLine(1).GetMeshPointIndexList().empty())
                return true;
        }
    }
    return false;
}

} // namespace Tessaline

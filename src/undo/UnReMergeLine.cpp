#include "undo/UnReMergeLine.h"

#include "core/system/Assertion.h"
#include "editor/Editor2D.h"
#include "geometry2d/LineList.h"
#include "geometry2d/PointList.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ParametricLine.h"
#include "sewingstyle/ParametricLineGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"
#include "shape/UndoShapePointLine.h"

#include <utility>

namespace Tessaline {

namespace {

// Gives the parametric line the recorded end and keeps its current one in the record.
void ExchangeRecordedEnd(ParamDataForShapeModif& record)
{
    ParametricLine* const line = record.parametricLine;
    Line* const currentLine = record.isStart ? line->GetStartLine() : line->GetEndLine();
    const float currentRatio = record.isStart ? line->GetStartRatio() : line->GetEndRatio();
    if (record.isStart) {
        line->SetStartLine(record.line);
        line->SetStartRatio(record.ratio);
    } else {
        line->SetEndLine(record.line);
        line->SetEndRatio(record.ratio);
    }
    record.line = currentLine;
    record.ratio = currentRatio;
}

// A list whose entries went to another owner forgets them before it goes.
template <typename List> void DeleteMergeList(List* list, bool keepEntries)
{
    if (!list)
        return;
    if (keepEntries)
        list->clear();
    delete list;
}

} // namespace

UnReMergeLine::UnReMergeLine(Editor2D* editor, const std::vector<Shape2D*>& shapes,
                             const std::vector<UndoShapePointLine*>& snapshots,
                             const std::vector<PointList*>& pointLists,
                             std::vector<LineList*> lineLists,
                             const std::vector<std::vector<ParamDataForShapeModif>>& parametricData,
                             const std::vector<SelectedElement>& selectionBefore,
                             const std::vector<SelectedElement>& selectionAfter)
    : UnReFunctionCloth(editor), m_Shapes(shapes), m_Snapshots(snapshots), m_PointLists(pointLists),
      m_LineLists(std::move(lineLists)), m_ParametricData(parametricData),
      m_SelectionBefore(selectionBefore), m_SelectionAfter(selectionAfter)
{
    tsAssert(m_Shapes.size() == m_Snapshots.size(), __FILE__, __LINE__);
    if (editor && editor->GetMainFrame() && !m_Shapes.empty())
        editor->GetMainFrame()->UpdateScenegraph(m_Shapes.front());
}

UnReMergeLine::~UnReMergeLine()
{
    for (std::size_t i = 0; i < m_LineLists.size(); ++i) {
        LineList* const lines = m_LineLists[i];
        tsAssert(lines != nullptr, __FILE__, __LINE__);
        // Done, the shape holds the created lines: it keeps them from now on.
        Shape2D* const holder = i < m_Shapes.size() ? m_Shapes[i] : nullptr;
        const bool holderAlive =
            i < m_Snapshots.size() && m_Snapshots[i] && m_Snapshots[i]->IsShapeAlive();
        const bool handOver = m_bDone && holder && holderAlive;
        if (handOver && lines)
            for (Line* line : *lines)
                holder->AddToOwnedList(line);
        DeleteMergeList(lines, handOver);
    }
    for (std::size_t i = 0; i < m_PointLists.size(); ++i) {
        PointList* const points = m_PointLists[i];
        Shape2D* const holder = i < m_Shapes.size() ? m_Shapes[i] : nullptr;
        const bool handOver = m_bDone && holder && i < m_Snapshots.size() && m_Snapshots[i] &&
                              m_Snapshots[i]->IsShapeAlive();
        if (handOver && points)
            for (Point* point : *points)
                holder->AddToOwnedList(point);
        DeleteMergeList(points, handOver);
    }
    for (UndoShapePointLine* snapshot : m_Snapshots)
        delete snapshot;
}

void UnReMergeLine::Undo(Editor2D* editor)
{
    Execute(editor, true);
}

void UnReMergeLine::Redo(Editor2D* editor)
{
    Execute(editor, false);
}

void UnReMergeLine::Execute(Editor2D* editor, bool undo)
{
    if (Library* const library = Library::GetInstance())
        library->ClearSelection();
    for (std::size_t i = 0; i < m_Shapes.size(); ++i) {
        if (i < m_Snapshots.size() && m_Snapshots[i])
            m_Snapshots[i]->Swap();
        if (i >= m_ParametricData.size())
            continue;
        for (ParamDataForShapeModif& record : m_ParametricData[i]) {
            if (record.parametricLine)
                ExchangeRecordedEnd(record);
            if (record.sewing)
                record.sewing->ComputeSeamLinePair();
        }
    }
    m_bDone = !undo;
    std::vector<SelectedElement>& selection = undo ? m_SelectionBefore : m_SelectionAfter;
    for (SelectedElement& entry : selection)
        entry.Select();
    if (!editor)
        return;
    editor->UpdateSelectionChangedElementListOn3D();
    if (editor->GetMainFrame())
        editor->GetMainFrame()->UpdateScenegraph(
            selection.empty() ? nullptr : selection.front().GetElement());
}

ModificationMode UnReMergeLine::UpdateModifMode()
{
    for (Shape2D* shape : m_Shapes)
        if (shape)
            shape->SetSafeModifMode(6, true);
    for (std::vector<ParamDataForShapeModif>& records : m_ParametricData)
        for (ParamDataForShapeModif& record : records) {
            if (!record.sewing)
                continue;
            for (unsigned side = 0; side < 2; ++side) {
                ParametricLineGroup& group = (*record.sewing)[side];
                for (unsigned k = 0; k < group.Size(); ++k)
                    if (group[k] && group[k]->GetShape2D())
                        group[k]->GetShape2D()->SetSafeModifMode(6, true);
            }
        }
    return GetModifMode();
}

void UnReMergeLine::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline

#pragma once
// The undo record of a change that replaced lines of shapes (points turned into curve
// points, a run of lines swapped for another): per shape the snapshot of its points and
// lines in the other state and the records of the parametric-line ends moved onto the new
// lines, with the selections before and after. Undo and Redo are the same exchange: the
// shapes take back the other point and line lists, every recorded end takes back the other
// line and ratio, and every recorded sewing computes its seam line pairs again. Level 6.
//
// Owns the snapshots and the point and line lists handed over; the line lists hold the
// lines the change created. While the record stands done the shapes hold those lines, so
// destroying it then hands them (and the handed-over points) to the shape's owner lists;
// while it stands undone they are freed with it.

#include "editor/ParamDataForShapeModif.h"
#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class LineList;
class PointList;
class Shape2D;
class UndoShapePointLine;

class UnReMergeLine : public UnReFunctionCloth {
  public:
    // Takes over the snapshots and the lists; as many snapshots as shapes, no null line list.
    UnReMergeLine(Editor2D* editor, const std::vector<Shape2D*>& shapes,
                  const std::vector<UndoShapePointLine*>& snapshots,
                  const std::vector<PointList*>& pointLists, std::vector<LineList*> lineLists,
                  const std::vector<std::vector<ParamDataForShapeModif>>& parametricData,
                  const std::vector<SelectedElement>& selectionBefore,
                  const std::vector<SelectedElement>& selectionAfter);
    ~UnReMergeLine() override;
    UnReMergeLine(const UnReMergeLine&) = delete;
    UnReMergeLine& operator=(const UnReMergeLine&) = delete;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Execute(Editor2D* editor, bool undo) override;
    ModificationMode GetModifMode() override { return 6; }
    // Marks every shape and the shapes on both sides of every recorded sewing with 6.
    ModificationMode UpdateModifMode() override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

    // Whether the change stands done (the shapes hold the created lines).
    bool IsDone() const { return m_bDone; }

  private:
    std::vector<Shape2D*> m_Shapes;
    std::vector<UndoShapePointLine*> m_Snapshots;
    std::vector<PointList*> m_PointLists;
    std::vector<LineList*> m_LineLists;
    std::vector<std::vector<ParamDataForShapeModif>> m_ParametricData;
    std::vector<SelectedElement> m_SelectionBefore;
    std::vector<SelectedElement> m_SelectionAfter;
    bool m_bDone = true;
};

} // namespace Tessaline

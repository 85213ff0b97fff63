#pragma once
// The undo record of thick lines of one kind (decorative stitches 3, outline puckering 7,
// pattern symbols 14) taken off shapes: each shape's list of that kind before the deletion
// and after it, with the selections before and after. Undo gives every shape its list
// before and the selection before; Redo the lists and the selection after. The lines stay
// in their shapes' owner lists all along, so the record owns none of them.

#include "scene/UnReFunctionCloth.h"
#include "scene/UnReSelection.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/Shape2DList.h"

#include <vector>

namespace Tessaline {

class SelectedElement;

class UnReDeleteThickParametricLine : public UnReFunctionCloth {
  public:
    // listsBefore[i] is the list shapes[i] had before the deletion; the lists after are
    // read from the shapes now.
    UnReDeleteThickParametricLine(Editor2D* editor, const Shape2DList& shapes,
                                  const std::vector<ThickParametricLineList>& listsBefore,
                                  const std::vector<SelectedElement>& selectionBefore,
                                  const std::vector<SelectedElement>& selectionAfter,
                                  ThickParametricLine::ThickLineType kind);
    ~UnReDeleteThickParametricLine() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // The patterns rebuild the meshes of their thick lines.
    ModificationMode GetModifMode() override { return kModifMode; }
    ModificationMode UpdateModifMode() override { return kModifMode; }

  private:
    static constexpr ModificationMode kModifMode = 4;

    void SetLists(const std::vector<ThickParametricLineList>& lists);

    Shape2DList m_Shapes{false};
    std::vector<ThickParametricLineList> m_ListsBefore;
    std::vector<ThickParametricLineList> m_ListsAfter;
    UnReSelection m_Selection;
    ThickParametricLine::ThickLineType m_Kind;
};

} // namespace Tessaline

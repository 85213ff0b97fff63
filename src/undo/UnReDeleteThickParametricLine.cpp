#include "undo/UnReDeleteThickParametricLine.h"

#include "shape/Shape2D.h"

#include <QtCore/QObject>

namespace Tessaline {

UnReDeleteThickParametricLine::UnReDeleteThickParametricLine(
    Editor2D* editor, const Shape2DList& shapes,
    const std::vector<ThickParametricLineList>& listsBefore,
    const std::vector<SelectedElement>& selectionBefore,
    const std::vector<SelectedElement>& selectionAfter, ThickParametricLine::ThickLineType kind)
    : UnReFunctionCloth(editor, QObject::tr("Delete")), m_ListsBefore(listsBefore),
      m_Selection(editor, selectionBefore, selectionAfter), m_Kind(kind)
{
    m_Shapes.assign(shapes.begin(), shapes.end());
    for (Shape2D* shape : m_Shapes) {
        m_ListsAfter.emplace_back();
        if (shape)
            shape->GetThickParametricLineList(m_ListsAfter.back(), m_Kind);
    }
}

UnReDeleteThickParametricLine::~UnReDeleteThickParametricLine() = default;

void UnReDeleteThickParametricLine::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    SetLists(m_ListsBefore);
    m_Selection.Undo(editor);
}

void UnReDeleteThickParametricLine::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    SetLists(m_ListsAfter);
    m_Selection.Redo(editor);
}

void UnReDeleteThickParametricLine::SetLists(const std::vector<ThickParametricLineList>& lists)
{
    for (std::size_t i = 0; i < m_Shapes.size() && i < lists.size(); ++i) {
        if (m_Shapes[i])
            m_Shapes[i]->SetThickParametricLineList(lists[i], m_Kind);
    }
}

} // namespace Tessaline

#include "undo/UnReDeleteSeamLinePairGroup.h"

#include "editor/Editor2D.h"

#include <QtCore/QObject>

namespace Tessaline {

UnReDeleteSeamLinePairGroup::UnReDeleteSeamLinePairGroup(
    Editor2D* editor, const SeamLinePairGroupList& listBefore,
    const std::vector<SelectedElement>& selectionBefore,
    const std::vector<SelectedElement>& selectionAfter)
    : UnReFunctionCloth(editor, QObject::tr("Delete")),
      m_Selection(editor, selectionBefore, selectionAfter)
{
    m_Before.assign(listBefore.begin(), listBefore.end());
    if (editor)
        m_After.assign(editor->seamLinePairGroupList.begin(), editor->seamLinePairGroupList.end());
}

UnReDeleteSeamLinePairGroup::~UnReDeleteSeamLinePairGroup() = default;

void UnReDeleteSeamLinePairGroup::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    SetList(editor, m_Before);
    m_Selection.Undo(editor);
}

void UnReDeleteSeamLinePairGroup::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    SetList(editor, m_After);
    m_Selection.Redo(editor);
}

void UnReDeleteSeamLinePairGroup::SetList(Editor2D* editor, const SeamLinePairGroupList& list)
{
    if (editor)
        editor->seamLinePairGroupList.assign(list.begin(), list.end());
}

} // namespace Tessaline

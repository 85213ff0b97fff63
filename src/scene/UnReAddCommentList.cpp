#include "scene/UnReAddCommentList.h"

#include "scene/CommentListSwap.h"

namespace Tessaline {

UnReAddCommentList::UnReAddCommentList(Editor2D* editor, const CommentList& before,
                                       const CommentList& added)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QString()), m_Before(before), m_Added(added)
{
}

UnReAddCommentList::~UnReAddCommentList()
{
    // While the addition is in effect the sketch lists the comments, and they are its.
    if (m_bUndone)
        m_Added.DeleteAll(true);
}

void UnReAddCommentList::Undo(Editor2D* editor)
{
    Swap(editor);
}

void UnReAddCommentList::Redo(Editor2D* editor)
{
    Swap(editor);
}

void UnReAddCommentList::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReAddCommentList::Swap(Editor2D* editor)
{
    if (SwapSketchCommentList(editor, m_Before))
        m_bUndone = !m_bUndone;
}

} // namespace Tessaline

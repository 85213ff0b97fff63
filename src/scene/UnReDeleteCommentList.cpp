#include "scene/UnReDeleteCommentList.h"

#include "scene/CommentListSwap.h"

namespace Tessaline {

UnReDeleteCommentList::UnReDeleteCommentList(Editor2D* editor, const CommentList& before)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QString()), m_Before(before)
{
}

UnReDeleteCommentList::~UnReDeleteCommentList() = default;

void UnReDeleteCommentList::Undo(Editor2D* editor)
{
    SwapSketchCommentList(editor, m_Before);
}

void UnReDeleteCommentList::Redo(Editor2D* editor)
{
    SwapSketchCommentList(editor, m_Before);
}

void UnReDeleteCommentList::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline

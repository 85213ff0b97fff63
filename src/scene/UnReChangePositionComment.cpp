#include "scene/UnReChangePositionComment.h"

#include "annotation/Comment.h"

namespace Tessaline {

UnReChangePositionComment::UnReChangePositionComment(Editor2D* editor, Comment* comment,
                                                     QPointF offset)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QString()), m_pComment(comment), m_Offset(offset)
{
}

UnReChangePositionComment::~UnReChangePositionComment() = default;

void UnReChangePositionComment::Undo(Editor2D* /*editor*/)
{
    Apply(-m_Offset);
}

void UnReChangePositionComment::Redo(Editor2D* /*editor*/)
{
    Apply(m_Offset);
}

void UnReChangePositionComment::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangePositionComment::Apply(const QPointF& change)
{
    if (!m_pComment)
        return;
    m_pComment->setPos(m_pComment->pos() + change);
    m_pComment->UpdateBoundary();
    m_pComment->UpdateCenter();
}

} // namespace Tessaline

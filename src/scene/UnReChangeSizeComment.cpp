#include "scene/UnReChangeSizeComment.h"

#include "annotation/Comment.h"

namespace Tessaline {

UnReChangeSizeComment::UnReChangeSizeComment(Editor2D* editor, Comment* comment, QSizeF difference)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QString()), m_pComment(comment),
      m_Difference(difference)
{
}

UnReChangeSizeComment::~UnReChangeSizeComment() = default;

void UnReChangeSizeComment::Undo(Editor2D* /*editor*/)
{
    Apply(QSizeF(-m_Difference.width(), -m_Difference.height()));
}

void UnReChangeSizeComment::Redo(Editor2D* /*editor*/)
{
    Apply(m_Difference);
}

void UnReChangeSizeComment::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangeSizeComment::Apply(const QSizeF& change)
{
    if (!m_pComment)
        return;
    m_pComment->resize(m_pComment->size() + change);
    m_pComment->UpdateBoundary();
    m_pComment->UpdateCenter();
}

} // namespace Tessaline

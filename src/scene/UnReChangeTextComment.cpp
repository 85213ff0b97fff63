#include "scene/UnReChangeTextComment.h"

#include "annotation/Comment.h"

#include <QtWidgets/QTextEdit>

namespace Tessaline {

UnReChangeTextComment::UnReChangeTextComment(Editor2D* editor, Comment* comment,
                                             const QString& html)
    : UnReFunction(editor, UNRE_TYPE_PLAIN, QString()), m_pComment(comment), m_Html(html)
{
}

UnReChangeTextComment::~UnReChangeTextComment() = default;

void UnReChangeTextComment::Undo(Editor2D* /*editor*/)
{
    Swap();
}

void UnReChangeTextComment::Redo(Editor2D* /*editor*/)
{
    Swap();
}

void UnReChangeTextComment::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

void UnReChangeTextComment::Swap()
{
    QTextEdit* const text = m_pComment ? m_pComment->GetTextEdit() : nullptr;
    if (!text)
        return;
    const QString current = text->toHtml();
    text->setHtml(m_Html);
    m_Html = current;
}

} // namespace Tessaline

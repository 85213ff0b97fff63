#pragma once
// A change of a comment's text. The command keeps the text (as HTML) that is not current;
// Undo and Redo both swap it with the comment's. The comment is not owned; a comment
// deleted meanwhile is not touched.

#include "scene/UnReFunction.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Tessaline {

class Comment;

class UnReChangeTextComment : public UnReFunction {
  public:
    // html is the comment's text before the change.
    UnReChangeTextComment(Editor2D* editor, Comment* comment, const QString& html);
    ~UnReChangeTextComment() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    void Swap();

    QPointer<Comment> m_pComment;
    QString m_Html;
};

} // namespace Tessaline

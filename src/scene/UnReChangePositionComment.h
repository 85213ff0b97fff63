#pragma once
// A comment moved by an offset (window coordinates): Undo moves it back by the offset,
// Redo by the offset again. The comment then updates its boundary and centre. The
// comment is not owned; a comment deleted meanwhile is not touched.

#include "scene/UnReFunction.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>

namespace Tessaline {

class Comment;

class UnReChangePositionComment : public UnReFunction {
  public:
    UnReChangePositionComment(Editor2D* editor, Comment* comment, QPointF offset);
    ~UnReChangePositionComment() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    void Apply(const QPointF& change);

    QPointer<Comment> m_pComment;
    QPointF m_Offset;
};

} // namespace Tessaline

#pragma once
// A comment resized by a size difference (window coordinates): Undo takes the difference
// off the size, Redo adds it again. The comment then updates its boundary and centre.
// The comment is not owned; a comment deleted meanwhile is not touched.

#include "scene/UnReFunction.h"

#include <QtCore/QPointer>
#include <QtCore/QSizeF>

namespace Tessaline {

class Comment;

class UnReChangeSizeComment : public UnReFunction {
  public:
    UnReChangeSizeComment(Editor2D* editor, Comment* comment, QSizeF difference);
    ~UnReChangeSizeComment() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    void Apply(const QSizeF& change);

    QPointer<Comment> m_pComment;
    QSizeF m_Difference;
};

} // namespace Tessaline

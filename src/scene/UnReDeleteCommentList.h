#pragma once
// Comments deleted from the sketch layer. The command keeps the sketch editor's comment
// list from before the deletion; Undo and Redo both swap it with the editor's list. The
// command owns no comment.

#include "annotation/CommentList.h"
#include "scene/UnReFunction.h"

namespace Tessaline {

class UnReDeleteCommentList : public UnReFunction {
  public:
    UnReDeleteCommentList(Editor2D* editor, const CommentList& before);
    ~UnReDeleteCommentList() override;

    // Both swap the stored list with the sketch editor's, after hiding every sketch
    // editor's comments; nothing for an editor that is not a sketch editor.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

    const CommentList& GetStoredList() const { return m_Before; }

  private:
    CommentList m_Before;
};

} // namespace Tessaline

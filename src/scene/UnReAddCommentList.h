#pragma once
// Comments added to the sketch layer. The command keeps the sketch editor's comment list
// from before the addition; Undo and Redo both swap it with the editor's list. The added
// comments belong to the command while they are undone: a command destroyed in that
// state deletes them, one destroyed while they are in the sketch leaves them to it.

#include "annotation/CommentList.h"
#include "scene/UnReFunction.h"

namespace Tessaline {

class UnReAddCommentList : public UnReFunction {
  public:
    UnReAddCommentList(Editor2D* editor, const CommentList& before, const CommentList& added);
    ~UnReAddCommentList() override;

    // Both swap the stored list with the sketch editor's, after hiding every sketch
    // editor's comments; nothing for an editor that is not a sketch editor.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

    const CommentList& GetStoredList() const { return m_Before; }

  private:
    void Swap(Editor2D* editor);

    CommentList m_Before;
    CommentList m_Added;
    // Whether the added comments are out of the sketch (the command was undone).
    bool m_bUndone = false;
};

} // namespace Tessaline

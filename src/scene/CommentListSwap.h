#pragma once
// The one operation of the comment-list commands: hide every sketch editor's comments,
// then swap a stored list with the sketch editor's own.

namespace Tessaline {

class CommentList;
class Editor2D;

// False, and nothing done, when the editor is not a sketch editor.
bool SwapSketchCommentList(Editor2D* editor, CommentList& stored);

} // namespace Tessaline

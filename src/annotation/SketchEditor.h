#pragma once
// The editor of the sketch layer drawn over the 3D window (element type 2). This holds
// what the undo commands and the registry use of it: its comment bubbles.

#include "annotation/CommentList.h"
#include "editor/Editor2D.h"

namespace Tessaline {

class SketchEditor : public Editor2D {
  public:
    static constexpr ElementType SKETCH_EDITOR_ELEMENT_TYPE = static_cast<ElementType>(2);

    SketchEditor();
    ~SketchEditor() override;

    // The bubbles of the sketch; the editor does not own them.
    CommentList& GetCommentList() { return m_CommentList; }

    void ShowComments();
    void HideComments();

  private:
    CommentList m_CommentList;
};

} // namespace Tessaline

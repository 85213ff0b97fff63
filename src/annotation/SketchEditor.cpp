#include "annotation/SketchEditor.h"

namespace Tessaline {

SketchEditor::SketchEditor()
{
    SetElementType(SKETCH_EDITOR_ELEMENT_TYPE);
}

SketchEditor::~SketchEditor() = default;

void SketchEditor::ShowComments()
{
    for (Comment* comment : m_CommentList) {
        if (comment)
            comment->Show();
    }
}

void SketchEditor::HideComments()
{
    for (Comment* comment : m_CommentList) {
        if (comment)
            comment->Hide();
    }
}

} // namespace Tessaline

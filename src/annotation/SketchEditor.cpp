#include "annotation/SketchEditor.h"

namespace Tessaline {

SketchEditor::SketchEditor()
{
    SetElementType(ElementType::SketchEditor);
}

SketchEditor::SketchEditor(const TSVariantMap& /*map*/, unsigned int /*version*/,
                           Camera* /*camera*/, PATTERN_EDIT_MODE /*mode*/)
    : SketchEditor()
{
}

SketchEditor::~SketchEditor() = default;

void SketchEditor::Save(TSVariantMap& /*map*/) {}

void SketchEditor::Select()
{
    Element::Select();
    ShowComments();
}

void SketchEditor::Unselect()
{
    Element::Unselect();
    HideComments();
}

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

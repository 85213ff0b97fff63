#include "scene/UnReFunctionCloth.h"

#include "editor/Editor2D.h"

namespace Tessaline {

UnReFunctionCloth::UnReFunctionCloth(Editor2D* editor, const QString& name)
    : UnReFunction(editor, UNRE_TYPE_CLOTH, name)
{
    Create(editor);
}

UnReFunctionCloth::UnReFunctionCloth(Editor2D* editor) : UnReFunctionCloth(editor, QString()) {}

UnReFunctionCloth::~UnReFunctionCloth() = default;

void UnReFunctionCloth::Create(Editor2D* editor)
{
    m_Pivot = editor ? editor->GetBRRenderingPivotPoint() : vec2(0.0f, 0.0f);
}

void UnReFunctionCloth::Undo(Editor2D* editor)
{
    UndoPivot(editor);
}

void UnReFunctionCloth::Redo(Editor2D* editor)
{
    RedoPivot(editor);
}

void UnReFunctionCloth::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
    if (file)
        std::fputs("- Cloth\n", file);
}

void UnReFunctionCloth::Execute(Editor2D* /*editor*/, bool /*undo*/) {}

void UnReFunctionCloth::UndoPivot(Editor2D* editor)
{
    SwapPivot(editor);
}

void UnReFunctionCloth::RedoPivot(Editor2D* editor)
{
    SwapPivot(editor);
}

void UnReFunctionCloth::SwapPivot(Editor2D* editor)
{
    // The sketch editor's pivot is not part of the garment's history.
    if (!editor || !editor->IsPatternEditor())
        return;
    const vec2 current = editor->GetBRRenderingPivotPoint();
    editor->SetBRRenderingPivotPoint(m_Pivot);
    editor->SetBREffectivePivotPoint(m_Pivot);
    m_Pivot = current;
}

} // namespace Tessaline

#include "undo/UnReChangeLine.h"

#include "core/system/Assertion.h"
#include "editor/Editor2D.h"
#include "geometry2d/UndoLine.h"
#include "gui/MainFrameBase.h"
#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

namespace {

void UpdateScenegraphWithFirstLineShape(Editor2D* editor, const std::vector<UndoLine*>& records)
{
    if (!editor || !editor->GetMainFrame() || records.empty())
        return;
    editor->GetMainFrame()->UpdateScenegraph(records.front()->GetShape2D());
}

} // namespace

UnReChangeLine::UnReChangeLine(Editor2D* editor, std::vector<UndoLine*>& records)
    : UnReChangeLine(editor, records, QString())
{
}

UnReChangeLine::UnReChangeLine(Editor2D* editor, std::vector<UndoLine*>& records,
                               const QString& name)
    : UnReFunctionCloth(editor, name)
{
    tsAssert(!records.empty(), __FILE__, __LINE__);
    m_Records.swap(records);
    UpdateScenegraphWithFirstLineShape(editor, m_Records);
}

UnReChangeLine::~UnReChangeLine()
{
    for (UndoLine* record : m_Records)
        delete record;
}

void UnReChangeLine::Undo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeLine::Redo(Editor2D* editor)
{
    Exchange(editor);
}

void UnReChangeLine::Exchange(Editor2D* editor)
{
    std::vector<Shape2D*> shapes;
    for (UndoLine* record : m_Records) {
        record->Swap(false);
        Shape2D* const shape = record->GetShape2D();
        if (shape && std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
            shapes.push_back(shape);
    }
    for (Shape2D* shape : shapes)
        shape->ReflectShapeModification(true, true);
    UpdateScenegraphWithFirstLineShape(editor, m_Records);
}

ModificationMode UnReChangeLine::UpdateModifMode()
{
    for (UndoLine* record : m_Records)
        if (Shape2D* const shape = record->GetShape2D())
            shape->SetSafeModifMode(6, true);
    return GetModifMode();
}

void UnReChangeLine::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline

#include "undo/UnReTransform2DBase.h"

#include "editor/Editor2D.h"
#include "gui/MainFrameBase.h"
#include "shape/Shape2D.h"

#include <algorithm>

namespace Tessaline {

UnReTransform2DBase::UnReTransform2DBase(const std::vector<ShapePointLine>& records)
    : m_ShapePointLineList(records)
{
}

UnReTransform2DBase::~UnReTransform2DBase() = default;

void UnReTransform2DBase::UpdateTextureScaleAndCoordination(Shape2D* /*shape*/) {}

void UnReTransform2DBase::PostProcessing() {}

void UnReTransform2DBase::RestoreShapePointLineList(const bool& undo)
{
    if (undo) {
        for (auto record = m_ShapePointLineList.rbegin(); record != m_ShapePointLineList.rend();
             ++record)
            RestoreShapePointLine(*record);
    } else {
        for (ShapePointLine& record : m_ShapePointLineList)
            RestoreShapePointLine(record);
    }
    PostProcessing();
}

bool UnReTransform2DBase::IsPatternShape(const Shape2D* shape)
{
    return shape && shape->GetElementType() == ElementType::Pattern;
}

void UnReTransform2DBase::UpdateScenegraphOfFirstShape(Editor2D* editor) const
{
    if (m_ShapePointLineList.empty() || !editor || !editor->GetMainFrame())
        return;
    editor->GetMainFrame()->UpdateScenegraph(m_ShapePointLineList.front().GetShape2D());
}

ModificationMode UnReTransform2DBase::GetHighestModifMode(RecordModifMode level) const
{
    ModificationMode highest = 0;
    for (const ShapePointLine& record : m_ShapePointLineList)
        highest = std::max(highest, level(record));
    return highest;
}

void UnReTransform2DBase::MarkShapes(RecordModifMode level) const
{
    for (const ShapePointLine& record : m_ShapePointLineList)
        record.GetShape2D()->SetSafeModifMode(level(record), true);
}

void UnReTransform2DBase::SaveShapePointLineListSize(FILE* file) const
{
    if (file)
        std::fprintf(file, "- shapePointLineListSize: %d\n", int(m_ShapePointLineList.size()));
}

} // namespace Tessaline

#include "undo/UnReRotation.h"

#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

constexpr ModificationMode kPatternRotationModifMode = 2;
constexpr ModificationMode kShapeRotationModifMode = 6;

} // namespace

UnReRotation::UnReRotation(Editor2D* editor, const std::vector<ShapePointLine>& records)
    : UnReFunctionCloth(editor), UnReTransform2DBase(records)
{
    UpdateScenegraphOfFirstShape(editor);
}

UnReRotation::~UnReRotation() = default;

void UnReRotation::Undo(Editor2D* /*editor*/)
{
    RestoreShapePointLineList(true);
}

void UnReRotation::Redo(Editor2D* /*editor*/)
{
    RestoreShapePointLineList(false);
}

ModificationMode UnReRotation::GetRecordModifMode(const ShapePointLine& record)
{
    return IsPatternShape(record.GetShape2D()) ? kPatternRotationModifMode
                                               : kShapeRotationModifMode;
}

ModificationMode UnReRotation::GetModifMode()
{
    return GetHighestModifMode(GetRecordModifMode);
}

ModificationMode UnReRotation::UpdateModifMode()
{
    MarkShapes(GetRecordModifMode);
    return GetModifMode();
}

void UnReRotation::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
    SaveShapePointLineListSize(file);
}

void UnReRotation::RestoreShapePointLine(ShapePointLine& record)
{
    record.RestoreTransformation();
}

} // namespace Tessaline

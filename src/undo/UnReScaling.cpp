#include "undo/UnReScaling.h"

#include "fabric/FabricShape2D.h"
#include "shape/Shape2D.h"

namespace Tessaline {

namespace {

constexpr ModificationMode kScalingModifMode = 6;

} // namespace

UnReScaling::UnReScaling(Editor2D* editor, const std::vector<ShapePointLine>& records,
                         const MaterialFaceType& face)
    : UnReChangeClothShapeAndMeshData(editor, records), UnReTransform2DBase(records),
      m_FaceType(face)
{
    UpdateScenegraphOfFirstShape(editor);
}

UnReScaling::~UnReScaling() = default;

void UnReScaling::Undo(Editor2D* editor)
{
    Execute(editor, true);
}

void UnReScaling::Redo(Editor2D* editor)
{
    Execute(editor, false);
}

void UnReScaling::Execute(Editor2D* editor, bool undo)
{
    if (undo)
        UnReFunctionCloth::Undo(editor);
    else
        UnReFunctionCloth::Redo(editor);
    // The first time, the meshes as they are now: the state after the scaling.
    SaveCurrentPosition(false);
    RestoreShapePointLineList(undo);
    if (undo)
        UnReFunctionFromFile::Undo(editor);
    else
        UnReFunctionFromFile::Redo(editor);
}

ModificationMode UnReScaling::GetRecordModifMode(const ShapePointLine& /*record*/)
{
    return kScalingModifMode;
}

ModificationMode UnReScaling::GetModifMode()
{
    return kScalingModifMode;
}

ModificationMode UnReScaling::UpdateModifMode()
{
    MarkShapes(GetRecordModifMode);
    return GetModifMode();
}

void UnReScaling::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
    SaveShapePointLineListSize(file);
}

void UnReScaling::RestoreShapePointLine(ShapePointLine& record)
{
    record.RestoreTransformation();
    Shape2D* const shape = record.GetShape2D();
    UpdateTextureScaleAndCoordination(shape);
    shape->ReflectShapeModification(true, true);
}

void UnReScaling::UpdateTextureScaleAndCoordination(Shape2D* shape)
{
    auto* const fabricShape = dynamic_cast<FabricShape2D*>(shape);
    if (!fabricShape)
        return;
    fabricShape->UpdateNormalizedTextureCoord(m_FaceType);
    fabricShape->UpdateTexCoordOnMatMesh(m_FaceType);
}

} // namespace Tessaline

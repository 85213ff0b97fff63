#include "editor/Editor2D.h"

#include "core/system/Assertion.h"
#include "undo/UnReRotation.h"
#include "undo/UnReScaling.h"
#include "undo/UnReTranslation.h"

namespace Tessaline {

namespace {

constexpr const char* kEditor2DUndoFile = "editor/Editor2DUndo.cpp";

} // namespace

UnReFunction* Editor2D::CreateUnReTransform2DObject(const std::vector<ShapePointLine>& records,
                                                    const TransformType& type,
                                                    const QString& /*name*/,
                                                    const MaterialFaceType& face)
{
    switch (type) {
    case TRANSFORM_MOVE:
        return new UnReTranslation(this, records);
    case TRANSFORM_ROTATE:
        return new UnReRotation(this, records);
    case TRANSFORM_SCALE:
        return new UnReScaling(this, records, face);
    default:
        tsAssert(false, kEditor2DUndoFile, __LINE__);
        return nullptr;
    }
}

} // namespace Tessaline

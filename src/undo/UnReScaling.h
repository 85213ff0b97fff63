#pragma once
// The undo record of a 2D scaling of the selection, made after the scaling from the
// point-line records taken before it. Besides the matrices it keeps the 2D and 3D meshes
// of the patterns concerned in its file (those before at construction, those after at
// the first undo or redo), since a scaled pattern is meshed again. The pivot travels with
// it; every step rebuilds the garment (level 6).

#include "material/MaterialFaceType.h"
#include "undo/UnReChangeClothShapeAndMeshData.h"
#include "undo/UnReTransform2DBase.h"

namespace Tessaline {

class UnReScaling : public UnReChangeClothShapeAndMeshData, public UnReTransform2DBase {
  public:
    // Named after the current tool; face is the material face whose texture placement
    // follows the scaling.
    UnReScaling(Editor2D* editor, const std::vector<ShapePointLine>& records,
                const MaterialFaceType& face);
    ~UnReScaling() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Pivot, the meshes after the change (first time only), the records, then the meshes
    // of the direction from the file.
    void Execute(Editor2D* editor, bool undo) override;
    ModificationMode GetModifMode() override;
    // Marks every record's shape with 6.
    ModificationMode UpdateModifMode() override;
    // The base line and the number of records.
    void SaveLogFile(FILE* file) override;

    // RestoreTransformation of the record, the shape's texture placement, then the shape
    // reflects the change.
    void RestoreShapePointLine(ShapePointLine& record) override;
    // The texture coordinates of a fabric-bearing shape, and of its material mesh, for the
    // record's face.
    void UpdateTextureScaleAndCoordination(Shape2D* shape) override;

    MaterialFaceType GetFaceType() const { return m_FaceType; }

  private:
    static ModificationMode GetRecordModifMode(const ShapePointLine& record);

    MaterialFaceType m_FaceType;
};

} // namespace Tessaline

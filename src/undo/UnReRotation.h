#pragma once
// The undo record of a 2D rotation of the selection, made after the rotation from the
// point-line records taken before it. Undo and Redo exchange the matrices of every
// record's shape and its linked shapes; the pivot stays where it is.
//
// Level: 0 without records, 2 when only patterns turned, else 6.

#include "scene/UnReFunctionCloth.h"
#include "undo/UnReTransform2DBase.h"

namespace Tessaline {

class UnReRotation : public UnReFunctionCloth, public UnReTransform2DBase {
  public:
    // Named after the current tool.
    UnReRotation(Editor2D* editor, const std::vector<ShapePointLine>& records);
    ~UnReRotation() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Marks each record's shape with 2 for a pattern, else 6.
    ModificationMode UpdateModifMode() override;
    // The base line and the number of records.
    void SaveLogFile(FILE* file) override;

    // RestoreTransformation of the record.
    void RestoreShapePointLine(ShapePointLine& record) override;

  private:
    static ModificationMode GetRecordModifMode(const ShapePointLine& record);
};

} // namespace Tessaline

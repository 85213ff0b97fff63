#pragma once
// The undo record of a 2D move of points, lines or whole shapes, made after the move from
// the point-line records taken before it. Undo and Redo swap the editor's pivot and
// exchange every record's positions (or, for a whole shape, its matrices); after a move of
// points the stitches and puckerings of the sewings on the patterns concerned follow.
//
// Level: 0 without records, 1 when only whole patterns moved (their 2D measures are
// refreshed), else 6 (the garment is rebuilt).

#include "scene/UnReFunctionCloth.h"
#include "undo/UnReTransform2DBase.h"

namespace Tessaline {

class UnReTranslation : public UnReFunctionCloth, public UnReTransform2DBase {
  public:
    // Named after the current tool.
    UnReTranslation(Editor2D* editor, const std::vector<ShapePointLine>& records);
    ~UnReTranslation() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Marks each record's shape with 1 for a whole pattern, else 6.
    ModificationMode UpdateModifMode() override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

    // RestorePrePosition of the record.
    void RestoreShapePointLine(ShapePointLine& record) override;
    // Renews the stitches and puckerings of every sewing of the pattern editor that lies
    // on a pattern whose points (not the whole piece) were moved, once per sewing.
    void PostProcessing() override;

  private:
    // The level of one record: 1 for a whole pattern, else 6.
    static ModificationMode GetRecordModifMode(const ShapePointLine& record);
};

} // namespace Tessaline

#pragma once
// The undo record of reversing one side of sewings: Undo and Redo both reverse the same side
// of every stored sewing again (reversing twice restores a sewing). The garment is rebuilt
// after either (level 6).

#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class SeamLinePairGroup;

class UnReReverseSeamLine : public UnReFunctionCloth {
  public:
    // The sewings were reversed on side (0 or 1) before the record is made.
    UnReReverseSeamLine(Editor2D* editor, const std::vector<SeamLinePairGroup*>& sewings, int side);
    ~UnReReverseSeamLine() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    // Marks the shapes of every sewing and of its symmetric partner with 6.
    ModificationMode UpdateModifMode() override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

    const std::vector<SeamLinePairGroup*>& GetSewings() const { return m_Sewings; }
    int GetSide() const { return m_Side; }

  private:
    void Reverse(Editor2D* editor);

    std::vector<SeamLinePairGroup*> m_Sewings;
    int m_Side = 0;
};

} // namespace Tessaline

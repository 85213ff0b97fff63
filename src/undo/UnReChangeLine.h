#pragma once
// The undo record of changed line curves (kind and control points), kept as one snapshot
// per line. Undo and Redo are the same exchange of each snapshot with the line's current
// state; every shape concerned is then refreshed once. Owns the snapshots; level 6.

#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class UndoLine;

class UnReChangeLine : public UnReFunctionCloth {
  public:
    // Takes over the snapshots (records is emptied); the list must not be empty.
    UnReChangeLine(Editor2D* editor, std::vector<UndoLine*>& records);
    UnReChangeLine(Editor2D* editor, std::vector<UndoLine*>& records, const QString& name);
    ~UnReChangeLine() override;
    UnReChangeLine(const UnReChangeLine&) = delete;
    UnReChangeLine& operator=(const UnReChangeLine&) = delete;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override { return 6; }
    // Marks every snapshot's shape with 6.
    ModificationMode UpdateModifMode() override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

    const std::vector<UndoLine*>& GetRecords() const { return m_Records; }

  private:
    void Exchange(Editor2D* editor);

    std::vector<UndoLine*> m_Records;
};

} // namespace Tessaline

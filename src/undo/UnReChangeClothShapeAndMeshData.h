#pragma once
// The undo record of the 2D and 3D meshes of the patterns an edit changes (a scaling of
// patterns or of their inner shapes). The meshes before the edit are stored at
// construction, those after it at the first undo or redo; from then on the file holds
// both and each step loads the one of its direction.

#include "pattern/PatternList.h"
#include "scene/UnReFunctionFromFile.h"

#include <vector>

namespace Tessaline {

class ShapePointLine;

class UnReChangeClothShapeAndMeshData : public UnReFunctionFromFile {
  public:
    // The patterns concerned are those of the records' selected patterns (or the given
    // patterns when there are no records), each widened to its linked patterns, then the
    // parent pattern of every record's shape.
    UnReChangeClothShapeAndMeshData(Editor2D* editor, const std::vector<ShapePointLine>& records);
    UnReChangeClothShapeAndMeshData(Editor2D* editor, const PatternList& patterns);
    UnReChangeClothShapeAndMeshData(Editor2D* editor, const PatternList& patterns,
                                    const std::vector<ShapePointLine>& records);
    ~UnReChangeClothShapeAndMeshData() override;

    // Load the meshes of before (undo) or after (redo) from the file; false when the file
    // cannot be read.
    bool UndoWithFile(Editor2D* editor) override;
    bool RedoWithFile(Editor2D* editor) override;
    // Only the base line.
    void SaveLogFile(FILE* file) override;

    // previous: stores the meshes as they are as the state before; otherwise, once only,
    // as the state after. False when the file could not be read or written.
    bool SaveCurrentPosition(bool previous);

    const PatternList& GetRelatedPatternList() const { return m_RelatedPatternList; }

  private:
    void Create(const PatternList& patterns, const std::vector<ShapePointLine>& records);
    bool ExecuteWithFile(bool undo);

    PatternList m_RelatedPatternList{false};
    bool m_bCurrentSaved = false;
};

} // namespace Tessaline

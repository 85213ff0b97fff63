#pragma once
// The undo record of a fold made with the 3D fold tool: the simulation snapshot of the
// patterns and sewings, plus the rest angle the fold line (an inner shape or a sewing)
// had before the fold. Undo and Redo run the snapshot's exchange and then exchange the
// angle too. Named "Simulation".

#include "undo/UnReChangeClothShape.h"

namespace Tessaline {

class SeamLinePairGroup;
class Shape2D;

class UnReChangeShapeWithFolding : public UnReChangeClothShape {
  public:
    // Exactly one of foldShape and foldSewing is given; angle is its rest angle in whole
    // degrees before the fold.
    UnReChangeShapeWithFolding(Editor2D* editor, const PatternList& patterns,
                               const SeamLinePairGroupList& sewings, Shape2D* foldShape,
                               SeamLinePairGroup* foldSewing, Pattern* foldedPattern, int angle);
    ~UnReChangeShapeWithFolding() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Exchanges the fold line's rest angle with the recorded one and shows the fold line
    // in the host's property panel; the same in both directions.
    void Execute(Editor2D* editor, bool undo) override;

    int GetFoldAngle() const { return m_FoldAngle; }
    Pattern* GetFoldedPattern() const { return m_pFoldedPattern; }

  private:
    Shape2D* m_pFoldShape;
    SeamLinePairGroup* m_pFoldSewing;
    Pattern* m_pFoldedPattern;
    int m_FoldAngle;
};

} // namespace Tessaline

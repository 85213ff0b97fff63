#pragma once
// The undo record of an edit of garment measures that keeps the measure objects, such as the
// carry-over of their points to the new patterns of a cut or merge. It holds the live
// measures and one detached copy of each with the state from before the edit; Undo and Redo
// alike exchange every live measure's state with its copy's. The copies belong to the record
// in every state; the live measures are never deleted.

#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class GarmentMeasure;

class UnReEditGarmentMeasure : public UnReFunctionCloth {
  public:
    // copies[i] is the state of measures[i] before the edit (taken with Copy); the record
    // takes the copies over.
    UnReEditGarmentMeasure(Editor2D* editor, std::vector<GarmentMeasure*> measures,
                           std::vector<GarmentMeasure*> copies);
    ~UnReEditGarmentMeasure() override;

    // The state exchange; the pivot is left alone.
    void Undo(Editor2D* editor) override;
    // The same exchange as Undo.
    void Redo(Editor2D* editor) override;

    const std::vector<GarmentMeasure*>& GetMeasures() const { return m_Measures; }
    const std::vector<GarmentMeasure*>& GetCopies() const { return m_Copies; }

  private:
    std::vector<GarmentMeasure*> m_Measures;
    std::vector<GarmentMeasure*> m_Copies;
};

} // namespace Tessaline

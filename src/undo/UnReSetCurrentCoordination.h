#pragma once
// A switch of the current colourway: Undo and Redo swap the kept index with the current.

#include "scene/UnReFunctionCloth.h"

namespace Tessaline {

class UnReSetCurrentCoordination : public UnReFunctionCloth {
  public:
    UnReSetCurrentCoordination(Editor2D* editor, unsigned int previousIndex);
    ~UnReSetCurrentCoordination() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    void Swap();

    unsigned int m_Index;
};

} // namespace Tessaline

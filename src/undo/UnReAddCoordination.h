#pragma once
// A colourway added to the document. Undo erases its entries from every item and puts
// back the colourways and the current index of before; Redo inserts the colourway and
// its entries again and makes it current. The selection follows.

#include "fabric/ColorWay.h"
#include "scene/UnReSelection.h"

namespace Tessaline {

class UnReAddCoordination : public UnReSelection {
  public:
    UnReAddCoordination(Editor2D* editor, const ColorWay& colourwaysBefore,
                        unsigned int previousIndex, const Coordination& coordination,
                        const std::vector<SelectedElement>& before,
                        const std::vector<SelectedElement>& after);
    ~UnReAddCoordination() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    ColorWay m_ColorWayBefore;
    unsigned int m_PreviousIndex;
    Coordination m_Coordination;
};

} // namespace Tessaline

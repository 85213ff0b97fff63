#pragma once
// Button styles added to the registry (one kind per command). Undo and Redo exchange the
// registry's list of current styles and its current style of that kind with the recorded
// ones: the added styles stay in the whole library, so the indices other commands keep
// stay valid and redo shows the same style objects again. The command holds one
// reference on each added style.

#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"
#include "trim/ButtonHeadStyleLibrary.h"
#include "trim/ButtonHoleStyleLibrary.h"

#include <vector>

namespace Tessaline {

class ButtonStyleBase;

class UnReAddButtonStyle : public UnReFunctionCloth {
  public:
    UnReAddButtonStyle(Editor2D* editor, const QString& name,
                       ButtonHeadStyleLibrary& headListBefore,
                       ButtonHoleStyleLibrary& holeListBefore,
                       const std::vector<ButtonHeadStyle*>& addedHeads,
                       const std::vector<ButtonHoleStyle*>& addedHoles,
                       ButtonStyleBase* currentBefore,
                       const std::vector<SelectedElement>& selectionBefore,
                       const std::vector<SelectedElement>& selectionAfter);
    ~UnReAddButtonStyle() override;

    // The pivot is not swapped.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    void Exchange();
    void Finish(Editor2D* editor, const std::vector<SelectedElement>& selection);

    ButtonHeadStyleLibrary m_HeadList{false};
    ButtonHoleStyleLibrary m_HoleList{false};
    std::vector<ButtonHeadStyle*> m_AddedHeads;
    std::vector<ButtonHoleStyle*> m_AddedHoles;
    ButtonStyleBase* m_pCurrentStyle;
    std::vector<SelectedElement> m_Before;
    std::vector<SelectedElement> m_After;
};

} // namespace Tessaline

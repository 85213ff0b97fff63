#pragma once
// Button styles deleted from the registry, which only hides them: Undo shows them again,
// Redo hides them. No style is destroyed either way, and the command owns none.

#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class ButtonHeadStyle;
class ButtonHoleStyle;

class UnReDeleteButtonStyleList : public UnReFunctionCloth {
  public:
    UnReDeleteButtonStyleList(Editor2D* editor, const QString& name,
                              const std::vector<ButtonHeadStyle*>& heads,
                              const std::vector<ButtonHoleStyle*>& holes,
                              const std::vector<SelectedElement>& before,
                              const std::vector<SelectedElement>& after);
    ~UnReDeleteButtonStyleList() override;

    // The pivot is not swapped.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    void Apply(Editor2D* editor, bool show, const std::vector<SelectedElement>& selection);

    std::vector<ButtonHeadStyle*> m_Heads;
    std::vector<ButtonHoleStyle*> m_Holes;
    std::vector<SelectedElement> m_Before;
    std::vector<SelectedElement> m_After;
};

} // namespace Tessaline

#pragma once
// A change of selection in the pattern window, with the selections before and after.
// Undo and Redo clear the document's selection and select exactly the records of their
// side, then show that selection.

#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class UnReSelection : public UnReFunctionCloth {
  public:
    // The form without a name is named "Select". Shows the selection after at once.
    UnReSelection(Editor2D* editor, const QString& name, const std::vector<SelectedElement>& before,
                  const std::vector<SelectedElement>& after);
    UnReSelection(Editor2D* editor, const std::vector<SelectedElement>& before,
                  const std::vector<SelectedElement>& after);
    ~UnReSelection() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

    // Whether undo and redo also refresh the icons of the colourway list.
    void SetColorwayListItemIconFlag(bool flag) { m_bColorwayListItemIcon = flag; }
    bool GetColorwayListItemIconFlag() const { return m_bColorwayListItemIcon; }

    const std::vector<SelectedElement>& GetSelectionBefore() const { return m_Before; }
    const std::vector<SelectedElement>& GetSelectionAfter() const { return m_After; }

  private:
    void ShowNewSelection(Editor2D* editor);
    void Restore(Editor2D* editor, const std::vector<SelectedElement>& selection);

    bool m_bColorwayListItemIcon = false;
    std::vector<SelectedElement> m_Before;
    std::vector<SelectedElement> m_After;
};

} // namespace Tessaline

#pragma once
// A change of selection in the avatar window, with the selections before and after.
// Undo and Redo clear the document's selection and select exactly the records of their
// side, then show that selection.

#include "scene/SelectedElement.h"
#include "scene/UnReFunctionAvatar.h"

#include <vector>

namespace Tessaline {

class UnReSelectionAvatar : public UnReFunctionAvatar {
  public:
    // The form without a name is named "Select". Shows the selection after at once.
    UnReSelectionAvatar(Editor2D* editor, const QString& name,
                        const std::vector<SelectedElement>& before,
                        const std::vector<SelectedElement>& after);
    UnReSelectionAvatar(Editor2D* editor, const std::vector<SelectedElement>& before,
                        const std::vector<SelectedElement>& after);
    ~UnReSelectionAvatar() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

  private:
    static void Restore(Editor2D* editor, const std::vector<SelectedElement>& selection);

    std::vector<SelectedElement> m_Before;
    std::vector<SelectedElement> m_After;
};

} // namespace Tessaline

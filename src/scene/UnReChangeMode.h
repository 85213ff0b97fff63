#pragma once
// A switch of the window mode (the play mode), with the selections before and after it.
// Undo and Redo switch the host back to the stored mode and store the mode they leave, so
// the next Undo or Redo switches back again; then they add their side's selection to
// what is selected.

#include "scene/SelectedElement.h"
#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class UnReChangeMode : public UnReFunctionCloth {
  public:
    // playMode is the mode that was active before the switch. Named "Switch Mode".
    UnReChangeMode(Editor2D* editor, unsigned int playMode,
                   const std::vector<SelectedElement>& before,
                   const std::vector<SelectedElement>& after);
    ~UnReChangeMode() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

    // The mode the next Undo or Redo switches to.
    unsigned int GetStoredPlayMode() const { return m_uiPlayMode; }

    // The name under which the host switches to a play mode: 0 "animation",
    // 1 "simulation", 2 "sketch", 3 "placement_on_fabric", 4 "colorway",
    // 6 "modular_design", 8 "uv_editor", 9 "brush"; empty for any other value.
    static QString GetPlayModeName(unsigned int playMode);

  private:
    void Switch(Editor2D* editor, const std::vector<SelectedElement>& selection);

    unsigned int m_uiPlayMode;
    std::vector<SelectedElement> m_Before;
    std::vector<SelectedElement> m_After;
};

} // namespace Tessaline

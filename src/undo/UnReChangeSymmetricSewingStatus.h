#pragma once
// The undo record of a change of the patterns' symmetric-sewing flag: it keeps the
// patterns and the value they took; Undo gives them the opposite value, Redo the value
// again. Callers list only patterns whose flag the change really turned. Level 0; the
// patterns are not owned.

#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class Pattern;

class UnReChangeSymmetricSewingStatus : public UnReFunctionCloth {
  public:
    UnReChangeSymmetricSewingStatus(Editor2D* editor, const std::vector<Pattern*>& patterns,
                                    bool value);
    ~UnReChangeSymmetricSewingStatus() override;

    // Both leave the pivot alone.
    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override { return 0; }
    ModificationMode UpdateModifMode() override { return 0; }

  private:
    void SetAll(bool value);

    std::vector<Pattern*> m_Patterns;
    bool m_bValue;
};

} // namespace Tessaline

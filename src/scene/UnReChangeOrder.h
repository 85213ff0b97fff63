#pragma once
// A change of the order of the patterns. The command keeps the garment's transformer tree
// before and after the change and the pattern list in the order that is not current;
// Undo and Redo put back their side's tree and swap the pattern list with the editor's.
// Reordering patterns rebuilds the whole 3D garment (level 6).

#include "scene/UnReFunction.h"

#include <vector>

namespace Tessaline {

class HierarchyDeposit;
class Pattern;

class UnReChangeOrder : public UnReFunction {
  public:
    // Takes over both records. patterns is the editor's pattern list in the order before
    // the change; the command keeps its pointers, never the patterns. Named "Edit Order".
    UnReChangeOrder(Editor2D* editor, HierarchyDeposit* before, HierarchyDeposit* after,
                    const std::vector<Pattern*>& patterns);
    // Both records must be set (an internal error otherwise); both are deleted.
    ~UnReChangeOrder() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override;
    ModificationMode UpdateModifMode() override;
    // Only the base line of the log.
    void SaveLogFile(FILE* file) override;

    // The pattern order that is not current.
    const std::vector<Pattern*>& GetPatternList() const { return m_Patterns; }

  private:
    void Restore(Editor2D* editor, HierarchyDeposit* hierarchy);
    static void RenewObjectBrowser(Editor2D* editor);

    std::vector<Pattern*> m_Patterns;
    HierarchyDeposit* m_pBefore;
    HierarchyDeposit* m_pAfter;
};

} // namespace Tessaline

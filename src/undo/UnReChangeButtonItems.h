#pragma once
// The undo record of an edit that moves buttons or changes their sewing layers: for each
// recorded head and hole its sewing areas, for each head its 3D transformation, for the
// first holes their 2D transform, and for each recorded pattern its graphics list, with
// the element tree before and after. Undo and Redo restore the tree of their side and
// exchange every recorded value with the current one, so one body serves both. It owns
// its two tree snapshots and no button.

#include "material/PrintTextureList.h"
#include "mathsim/mat3.h"
#include "mathsim/mat4.h"
#include "pattern/PatternList.h"
#include "scene/UnReFunctionCloth.h"
#include "trim/ButtonSewingArea.h"

#include <vector>

namespace Tessaline {

class ButtonHead;
class ButtonHole;
class HierarchyDeposit;

class UnReChangeButtonItems : public UnReFunctionCloth {
  public:
    // One area list per head, then per hole; one matrix per head; at most one 2D matrix per
    // hole (the first holes); one graphics list per pattern. The deposits are taken over.
    UnReChangeButtonItems(Editor2D* editor, const QString& name, std::vector<ButtonHead*>& heads,
                          std::vector<ButtonHole*>& holes,
                          std::vector<std::vector<ButtonSewingArea>>& areas,
                          std::vector<mat4>& headMatrices, std::vector<mat3>& holeMatrices,
                          PatternList& patterns, std::vector<PrintTextureList>& graphics,
                          HierarchyDeposit* before, HierarchyDeposit* after);
    ~UnReChangeButtonItems() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    void Execute(Editor2D* editor, bool undo) override;
    // 4 when holes are recorded (their patterns' material shapes change), else 0.
    ModificationMode GetModifMode() override;
    // Marks the recorded holes and patterns with level 4.
    ModificationMode UpdateModifMode() override;
    void SaveLogFile(FILE* file) override;

  private:
    std::vector<ButtonHead*> m_Heads;
    std::vector<ButtonHole*> m_Holes;
    std::vector<std::vector<ButtonSewingArea>> m_Areas;
    std::vector<mat4> m_HeadMatrices;
    std::vector<mat3> m_HoleMatrices;
    PatternList m_Patterns{false};
    std::vector<PrintTextureList> m_Graphics;
    HierarchyDeposit* m_pBefore = nullptr;
    HierarchyDeposit* m_pAfter = nullptr;
};

} // namespace Tessaline

#pragma once
// Materials whose values changed: the record keeps copies of the materials of before and
// of after; Undo gives each material its copy of before, Redo its copy of after.

#include "material/Material.h"
#include "scene/UnReFunctionCloth.h"

#include <vector>

namespace Tessaline {

class UnReSetMaterialParameter : public UnReFunctionCloth {
  public:
    // The copies after are taken from the materials now.
    UnReSetMaterialParameter(Editor2D* editor, const std::vector<Material*>& materials,
                             const std::vector<Material>& before, ModificationMode mode);
    ~UnReSetMaterialParameter() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;
    ModificationMode GetModifMode() override { return m_ModifMode; }

  private:
    void Apply(const std::vector<Material>& values);

    std::vector<Material*> m_Materials;
    std::vector<Material> m_Before;
    std::vector<Material> m_After;
    ModificationMode m_ModifMode;
};

} // namespace Tessaline

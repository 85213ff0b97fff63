#pragma once
// A change of the registry's current fabric: Undo and Redo swap the kept fabric with the
// current one.

#include "scene/UnReFunctionCloth.h"

#include <memory>

namespace Tessaline {

class Fabric;

class UnReSetCurrentFabric : public UnReFunctionCloth {
  public:
    UnReSetCurrentFabric(Editor2D* editor, const std::shared_ptr<Fabric>& before);
    ~UnReSetCurrentFabric() override;

    void Undo(Editor2D* editor) override;
    void Redo(Editor2D* editor) override;

  private:
    void Swap();

    std::shared_ptr<Fabric> m_pFabric;
};

} // namespace Tessaline

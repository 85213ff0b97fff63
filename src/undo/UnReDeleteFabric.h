#pragma once
// One fabric hidden from the fabric list; see UnReDeleteFabricList.

#include "undo/UnReDeleteFabricList.h"

namespace Tessaline {

class UnReDeleteFabric : public UnReDeleteFabricList {
  public:
    UnReDeleteFabric(Editor2D* editor, const std::shared_ptr<Fabric>& fabric, bool shownBefore,
                     const std::vector<SelectedElement>& before,
                     const std::vector<SelectedElement>& after);
    ~UnReDeleteFabric() override;
};

} // namespace Tessaline

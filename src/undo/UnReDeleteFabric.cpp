#include "undo/UnReDeleteFabric.h"

namespace Tessaline {

namespace UnReDeleteFabricLocal {

FabricLibrary OneFabric(const std::shared_ptr<Fabric>& fabric)
{
    FabricLibrary list;
    list.push_back(fabric);
    return list;
}

} // namespace UnReDeleteFabricLocal

UnReDeleteFabric::UnReDeleteFabric(Editor2D* editor, const std::shared_ptr<Fabric>& fabric,
                                   bool shownBefore, const std::vector<SelectedElement>& before,
                                   const std::vector<SelectedElement>& after)
    : UnReDeleteFabricList(editor, UnReDeleteFabricLocal::OneFabric(fabric), {shownBefore}, before,
                           after)
{
}

UnReDeleteFabric::~UnReDeleteFabric() = default;

} // namespace Tessaline

#include "undo/UnReDeleteFabric.h"

namespace Tessaline {

namespace {

FabricLibrary OneFabric(const std::shared_ptr<Fabric>& fabric)
{
    FabricLibrary list;
    list.push_back(fabric);
    return list;
}

} // namespace

UnReDeleteFabric::UnReDeleteFabric(Editor2D* editor, const std::shared_ptr<Fabric>& fabric,
                                   bool shownBefore, const std::vector<SelectedElement>& before,
                                   const std::vector<SelectedElement>& after)
    : UnReDeleteFabricList(editor, OneFabric(fabric), {shownBefore}, before, after)
{
}

UnReDeleteFabric::~UnReDeleteFabric() = default;

} // namespace Tessaline

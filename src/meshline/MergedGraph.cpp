#include "meshline/MergedGraph.h"

namespace Tessaline {

MergedGraph::MergedGraph() = default;

MergedGraph::~MergedGraph() = default;

} // namespace Tessaline

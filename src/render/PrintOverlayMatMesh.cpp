#include "render/PrintOverlayMatMesh.h"

namespace Tessaline {

PrintOverlayMatMesh::PrintOverlayMatMesh() = default;

PrintOverlayMatMesh::~PrintOverlayMatMesh() = default;

} // namespace Tessaline

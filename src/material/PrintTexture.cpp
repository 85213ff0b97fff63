#include "material/PrintTexture.h"

namespace Tessaline {

PrintTexture::PrintTexture() : FabricShape2D(true, false, false, false) {}

PrintTexture::~PrintTexture() = default;

} // namespace Tessaline

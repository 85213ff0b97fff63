#pragma once
// A buttonhole on a pattern piece: the buttonhole kind of print, told apart by run-time
// type; its render shape is a cloth shape laid over the pattern.

#include "material/PrintTexture.h"

namespace Tessaline {

class ButtonHole : public PrintTexture {
  public:
    ButtonHole();
    ~ButtonHole() override;
};

} // namespace Tessaline

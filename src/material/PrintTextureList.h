#pragma once
// The ordered list of graphics (prints and buttonholes) that a pattern keeps. Whether it
// deletes its graphics is its ownership flag; assignment copies the pointers only.

#include "material/PrintTexture.h"
#include "scene/TransformerVector.h"

namespace Tessaline {

class PrintTextureList : public TransformerVector<PrintTexture*> {
  public:
    explicit PrintTextureList(bool ownsElements) : TransformerVector<PrintTexture*>(ownsElements) {}
};

} // namespace Tessaline

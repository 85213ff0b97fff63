#pragma once
// The ordered list of graphics (prints and buttonholes) that a pattern keeps. Whether it
// deletes its graphics is its ownership flag; assignment copies the pointers only.

#include "material/GraphicRepeatType.h"
#include "material/PrintTexture.h"
#include "scene/TransformerVector.h"

namespace Tessaline {

class PrintTextureList : public TransformerVector<PrintTexture*> {
  public:
    explicit PrintTextureList(bool ownsElements) : TransformerVector<PrintTexture*>(ownsElements) {}
    // The centre of the union of the graphics' bounding rectangles; the origin for an empty
    // list (PrintTextureList.cpp).
    vec2 GetCenter() const;

    // Repeat of the artwork (PrintTextureListRepeat.cpp)
  public:
    // Gives every graphic of the list the repeat type (PrintTexture::SetRepeatType).
    void RepeatGraphic(GraphicRepeatType repeat);
};

} // namespace Tessaline

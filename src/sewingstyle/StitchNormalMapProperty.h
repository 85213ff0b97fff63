#pragma once
// The normal map a stitch property draws its stitches with. Its image settings come with
// the stitch rendering; here it is the element that the style queries look for.

#include "scene/Element.h"

namespace Tessaline {

class StitchNormalMapProperty : public Element {
  public:
    StitchNormalMapProperty();
    ~StitchNormalMapProperty() override;
};

} // namespace Tessaline

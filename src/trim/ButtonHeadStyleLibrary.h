#pragma once
// A list of button head styles, owning or not (see ButtonStyleLibrary).

#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonStyleLibrary.h"

namespace Tessaline {

class ButtonHeadStyleLibrary : public ButtonStyleLibrary<ButtonHeadStyle> {
  public:
    explicit ButtonHeadStyleLibrary(bool ownsElements)
        : ButtonStyleLibrary<ButtonHeadStyle>(ownsElements)
    {
    }
};

} // namespace Tessaline

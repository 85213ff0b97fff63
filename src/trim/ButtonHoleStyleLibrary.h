#pragma once
// A list of button hole styles, owning or not (see ButtonStyleLibrary).

#include "trim/ButtonHoleStyle.h"
#include "trim/ButtonStyleLibrary.h"

namespace Tessaline {

class ButtonHoleStyleLibrary : public ButtonStyleLibrary<ButtonHoleStyle> {
  public:
    explicit ButtonHoleStyleLibrary(bool ownsElements)
        : ButtonStyleLibrary<ButtonHoleStyle>(ownsElements)
    {
    }
};

} // namespace Tessaline

#pragma once
// The element vector of controllers: the registry's list of every controller and the
// controllers attached to a 3D node. It adds nothing to ElementVector.

#include "scene/Controller.h"
#include "scene/ElementVector.h"

namespace Tessaline {

class ControllerLibrary : public ElementVector<Controller*> {
  public:
    explicit ControllerLibrary(bool ownsElements) : ElementVector<Controller*>(ownsElements) {}
};

} // namespace Tessaline

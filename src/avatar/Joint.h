#pragma once
// A joint of an avatar skeleton: a 3D transformer of type ElementType::Joint. The joint's
// own data (pins, limits, display) belongs to the avatar subsystem and is not here yet.

#include "scene/Transformer3D.h"

namespace Tessaline {

class Joint : public Transformer3D {
  public:
    Joint();
    ~Joint() override;
};

} // namespace Tessaline

#pragma once
// A geometry shader stage.

#include "render/glShaderObject.h"

namespace zaz {

class aGeometryShader : public glShaderObject {
  public:
    aGeometryShader() : glShaderObject(3) {}
};

} // namespace zaz

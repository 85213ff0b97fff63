#pragma once
// A vertex shader stage.

#include "render/glShaderObject.h"

namespace zaz {

class aVertexShader : public glShaderObject {
  public:
    aVertexShader() : glShaderObject(1) {}
};

} // namespace zaz

#pragma once
// A fragment shader stage.

#include "render/glShaderObject.h"

namespace zaz {

class aFragmentShader : public glShaderObject {
  public:
    aFragmentShader() : glShaderObject(2) {}
};

} // namespace zaz

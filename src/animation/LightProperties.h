#pragma once
// The render lights: the light dome and the rectangle lights of a production render.
// The registry makes one in Create and deletes it in Clear.
//
// This holds the scene object and its name; the settings come with the render settings.

#include "scene/SceneObject.h"

namespace Tessaline {

class LightProperties : public SceneObject {
  public:
    // Named "Render_Light Property".
    LightProperties();
    ~LightProperties() override;

  private:
    LightProperties(const LightProperties&) = delete;
    LightProperties& operator=(const LightProperties&) = delete;
};

} // namespace Tessaline

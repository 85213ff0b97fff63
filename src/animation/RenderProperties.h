#pragma once
// The render image settings with their image, quality and scene presets; a value member
// of the registry, destroyed with it.
//
// This holds the scene object and its name; the settings come with the render settings.

#include "scene/SceneObject.h"

namespace Tessaline {

class RenderProperties : public SceneObject {
  public:
    // Named "Render Property".
    RenderProperties();
    ~RenderProperties() override;

  private:
    RenderProperties(const RenderProperties&) = delete;
    RenderProperties& operator=(const RenderProperties&) = delete;
};

} // namespace Tessaline

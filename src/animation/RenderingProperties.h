#pragma once
// The render engine settings of a production render. The registry makes one in Create
// and deletes it in Clear.
//
// This holds the scene object and its name; the settings come with the render settings.

#include "scene/SceneObject.h"

namespace Tessaline {

class RenderingProperties : public SceneObject {
  public:
    // Named "Render_Render Property".
    RenderingProperties();
    ~RenderingProperties() override;

  private:
    RenderingProperties(const RenderingProperties&) = delete;
    RenderingProperties& operator=(const RenderingProperties&) = delete;
};

} // namespace Tessaline

#pragma once
// The physical camera of a production render. The registry makes one in Create and
// deletes it in Clear.
//
// This holds the scene object and its name; the settings come with the render settings.

#include "scene/SceneObject.h"

namespace Tessaline {

class CameraProperties : public SceneObject {
  public:
    // Named "Render_Camera Property".
    CameraProperties();
    ~CameraProperties() override;

  private:
    CameraProperties(const CameraProperties&) = delete;
    CameraProperties& operator=(const CameraProperties&) = delete;
};

} // namespace Tessaline

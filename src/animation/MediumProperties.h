#pragma once
// The render output settings: what a production render produces (an image, turntable
// images or a turntable video), in which format, under which names and in which folder.
// The registry makes one in Create and deletes it in Clear.
//
// This holds the scene object and its name; the settings come with the render settings.

#include "scene/SceneObject.h"

namespace Tessaline {

class MediumProperties : public SceneObject {
  public:
    // Named "Render_Image/Video Property".
    MediumProperties();
    ~MediumProperties() override;

  private:
    MediumProperties(const MediumProperties&) = delete;
    MediumProperties& operator=(const MediumProperties&) = delete;
};

} // namespace Tessaline

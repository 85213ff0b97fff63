#pragma once
// The physical camera of a production render: exposure (ISO, f-number, shutter speed),
// depth of field and lens tilt. The registry makes one in Create and deletes it in Clear.
//
// This holds the settings with their defaults; the camera property file comes with the
// render settings.

#include "scene/SceneObject.h"

namespace Tessaline {

class CameraProperties : public SceneObject {
  public:
    // Named "Render_Camera Property", with the defaults below.
    CameraProperties();
    ~CameraProperties() override;

    // 0 "Standard" (the renderer's physical camera off), any other value "Advanced".
    int m_iCameraType = 0;
    bool m_bExposure = true;
    float m_fISO = 400.0f;
    float m_fFNumber = 8.0f;
    // Passed to the renderer's physical camera unchanged.
    float m_fShutterSpeed = 30.0f;
    bool m_bDOF = false;
    // Millimetres.
    float m_fFocalDist = 8000.0f;
    // A click in the rendered image picks the focus distance.
    bool m_bFocusPick = false;
    // Lens tilt on, and the two lens shifts.
    bool m_bEffects = false;
    float m_fVerticalTilt = 0.0f;
    float m_fHorizontalTilt = 0.0f;

  private:
    CameraProperties(const CameraProperties&) = delete;
    CameraProperties& operator=(const CameraProperties&) = delete;
};

} // namespace Tessaline

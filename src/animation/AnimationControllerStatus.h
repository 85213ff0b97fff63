#pragma once
// The playback settings of a timeline that survive its re-initialisation: repeat, real-time
// playback, speed and frame rate (AnimationController::SaveStatus / LoadStatus).

namespace Tessaline {

class AnimationControllerStatus {
  public:
    AnimationControllerStatus() = default;
    virtual ~AnimationControllerStatus();

  protected:
    // At the end of the window, jump back to the start.
    bool m_bRepeat = false;
    // Advance by elapsed wall-clock time instead of fixed steps.
    bool m_bRealTime = false;
    float m_fSpeed = 1.0f;
    unsigned int m_uiFPS = 30;
};

} // namespace Tessaline

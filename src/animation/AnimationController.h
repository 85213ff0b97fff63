#pragma once
// The animation timeline (ElementType::AnimationController): a time window, the current
// time, the recording switch and the placed animations. The registry holds two: the
// document's timeline and the one that collects a garment recording. Times are seconds.
//
// This holds the window, the time and the step over it; the placed animations and key
// frames come with the animation subsystem, so the timeline holds none yet: nothing plays
// and no animation is shown.

#include "animation/AnimationControllerStatus.h"
#include "scene/Controller.h"

namespace Tessaline {

class AnimationController : public AnimationControllerStatus, public Controller {
  public:
    // Which animations an operation touches; any other value touches none.
    enum AnimationType : int {
        ALL_ANIMATION = 0,
        ARTICULATED_BODY_ANIMATION = 1,
        DEFORMABLE_BODY_ANIMATION = 2,
        CAMERA_ANIMATION = 3,
    };

    AnimationController();
    ~AnimationController() override;

    // ElementType::AnimationController; not recording; window and time 0; no stop motion;
    // time warp 1; playing. The status record is left alone.
    void Initialize();

    float GetStartTime() const { return m_fStartTime; }
    void SetStartTime(float time) { m_fStartTime = time; }
    float GetEndTime() const { return m_fEndTime; }
    void SetEndTime(float time) { m_fEndTime = time; }
    float GetCurrentTime() const { return m_fCurrentTime; }
    void SetCurrentTime(float time) { m_fCurrentTime = time; }
    void GoFirstFrame() { m_fCurrentTime = m_fStartTime; }
    bool IsFinished() const { return m_fCurrentTime >= m_fEndTime; }

    // current + dt, snapped to the end within 1e-5; past the end, the start when repeating,
    // else the end.
    float GetNextTime(float dt) const;
    // The nearest next key of the avatar's point-cache animations, else GetNextTime(dt).
    float GetNextKeyTime(float dt) const;

    // One step of dt over the animations of the type (*type, or all for null); false when
    // the timeline is not runnable or did not advance.
    bool Run(float dt, void* type) override;
    // Sets the current time and shows the animations of the type at it (clamped to the
    // window within 1e-5).
    void AnimateAt(AnimationType type, float time, float dt);
    // Marks the meshes of point-cache animations that move before the next time.
    void UpdateDeformableBodyDeformedAtCurrentFrame(float dt);

    // Playing, and some placed animation plays.
    bool IsRunnable() const;
    bool IsPlayingAnimationInstance() const;
    // Whether a placed point-cache animation is an avatar animation.
    bool DoesHaveAvatarAnimation() const;
    // Deletes every garment (point-cache) animation.
    void DeleteAllClothAnimation();

    // A garment recording is in progress; set by the scene graph.
    bool IsRecording() const { return m_bRecording; }
    void SetRecording(bool recording) { m_bRecording = recording; }

    float GetTimeWarp() const { return m_fTimeWarp; }
    void SetTimeWarp(float factor) { m_fTimeWarp = factor; }

  private:
    float m_fStartTime = 0.0f;
    float m_fEndTime = 0.0f;
    // Negative: no stop motion.
    float m_fStopMotionTime = -1.0f;
    float m_fCurrentTime = 0.0f;
    bool m_bMotionFlag = false;
    bool m_bRecording = false;
    float m_fTimeWarp = 1.0f;
    float m_fSelectedFrameStartTime = 0.0f;
    float m_fSelectedFrameEndTime = 0.0f;
};

} // namespace Tessaline

#include "animation/AnimationController.h"

#include "mathsim/EpsilonCompare.h"

namespace Tessaline {

namespace {

// Times closer than this count as equal.
constexpr float kTimeTolerance = 0.00001f;

} // namespace

AnimationController::AnimationController()
{
    Initialize();
}

AnimationController::~AnimationController() = default;

void AnimationController::Initialize()
{
    SetElementType(ElementType::AnimationController);
    m_bMotionFlag = false;
    m_bRecording = false;
    m_fStartTime = 0.0f;
    m_fEndTime = 0.0f;
    m_fCurrentTime = 0.0f;
    m_fStopMotionTime = -1.0f;
    m_fTimeWarp = 1.0f;
    m_fSelectedFrameStartTime = 0.0f;
    m_fSelectedFrameEndTime = 0.0f;
    SetPlay(true);
}

float AnimationController::GetNextTime(float dt) const
{
    const float next = m_fCurrentTime + dt;
    if (IsEpsilonEqual(next, m_fEndTime, kTimeTolerance))
        return m_fEndTime;
    if (IsEpsilonMore(next, m_fEndTime, kTimeTolerance))
        return m_bRepeat ? m_fStartTime : m_fEndTime;
    return next;
}

float AnimationController::GetNextKeyTime(float dt) const
{
    // No point-cache animation is placed, so no key comes before the next time.
    return GetNextTime(dt);
}

bool AnimationController::Run(float dt, void* type)
{
    if (!IsRunnable())
        return false;
    if (IsPlaying() && m_bRecording)
        m_bRepeat = false;
    const float previous = m_fCurrentTime;
    m_fCurrentTime = GetNextTime(dt);
    if (m_fCurrentTime == previous)
        return false;
    const AnimationType shown =
        type ? static_cast<AnimationType>(*static_cast<int*>(type)) : ALL_ANIMATION;
    AnimateAt(shown, m_fCurrentTime, dt);
    return true;
}

void AnimationController::AnimateAt(AnimationType, float time, float)
{
    m_fCurrentTime = time;
    if (IsEpsilonLess(time, m_fStartTime, kTimeTolerance) ||
        IsEpsilonMore(m_fCurrentTime, m_fEndTime, kTimeTolerance))
        return; // the window's edge is shown; the current time keeps the asked value
    if (IsEpsilonEqual(m_fCurrentTime, m_fEndTime, kTimeTolerance))
        m_fCurrentTime = m_fEndTime;
    else if (IsEpsilonEqual(m_fCurrentTime, m_fStartTime, kTimeTolerance))
        m_fCurrentTime = m_fStartTime;
    // No animation is placed, so there is nothing to show at the time.
}

void AnimationController::UpdateDeformableBodyDeformedAtCurrentFrame(float)
{
    // Only point-cache animations mark meshes, and none is placed.
}

bool AnimationController::IsRunnable() const
{
    return IsPlaying() && IsPlayingAnimationInstance();
}

bool AnimationController::IsPlayingAnimationInstance() const
{
    return false;
}

bool AnimationController::DoesHaveAvatarAnimation() const
{
    return false;
}

void AnimationController::DeleteAllClothAnimation()
{
    // No garment animation is placed.
}

} // namespace Tessaline

// Camera: pose changes, zoom and pan of both windows, fitting, and the preset views about
// the avatar. Every pose change hands the inverse of the new pose to SetMatrix.
#include "scenegraph/Camera.h"

#include "avatar/AvatarRoot.h"
#include "mathsim/MatrixFunctions.h"
#include "registry/Library.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

constexpr float kNavigationPi = 3.14159265358979f;
// The quarter turns and the diagonal of the preset views, as the system has always written
// them.
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kThreeQuarterTurn = 4.712389f;
constexpr float kDiagonalTurn = 5.4977875f;
constexpr float kPresetDegreeToRadian = 0.017453292f;
constexpr float kRadianToDegree = 57.29578f;
constexpr float kSmallestHalfWidth = 10.0f;
constexpr float kLargestHalfWidth = 10000.0f;
// The 3D zoom step: pivot depth over this, at least kSmallestZoom3DStep.
constexpr float kZoom3DDepthPerStep = 1500.0f;
constexpr float kSmallestZoom3DStep = 10.0f;
// The pan of a camera whose pivot lies nearer than the near plane, per window side.
constexpr float kNearPivotPanPerWindow = 4000.0f;

vec3 RegistryCentre()
{
    return Library::GetInstance()->GetCenterOn3D();
}

// The half width after a zoom step: a growing one stops at the largest, a shrinking one
// at the smallest half width.
float ClampZoomedHalfWidth(float halfWidth, bool growing)
{
    return growing ? std::min(halfWidth, kLargestHalfWidth)
                   : std::max(halfWidth, kSmallestHalfWidth);
}

} // namespace

void Camera::SetPosition(const vec3& p)
{
    mat4 pose = GetPose();
    pose.set_translation(p);
    SetPose(pose);
}

void Camera::SetRotation(vec3 axis, float angle)
{
    mat4 pose = GetPose();
    pose.set_rot(angle, axis);
    SetPose(pose);
}

void Camera::Rotate(float angle, vec3 centre, vec3 axis)
{
    mat4 toCentre;
    toCentre.set_translation(centre);
    mat4 rotation;
    rotation.set_rot(angle, axis);
    mat4 fromCentre;
    fromCentre.set_translation(-centre);
    SetPose(toCentre * rotation * fromCentre * GetPose());
}

void Camera::SetTransform(const vec3& eye, const vec3& centre, const vec3& up)
{
    SetPose(ComputeMatrix(eye, centre, up));
}

void Camera::InitView(const vec3& v)
{
    mat4 view;
    view.set_translation(-v);
    SetMatrix(view);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(GetMatrix().data());
}

void Camera::InvertCameraMatrix()
{
    SetMatrix(invert_rot_trans(GetMatrix()));
}

void Camera::Move(const vec3& d)
{
    mat4 pose = GetPose();
    pose.set_translation(vec3(pose[12], pose[13], pose[14]) + d);
    SetPose(pose);
}

void Camera::SetCameraPivotAndPositionToComputedPosition(const TSAABB<vec3>& box)
{
    if (!box.IsValid())
        return;
    const vec3 centre = box.GetCenter();
    m_Pivot = centre;
    SetPosition(centre - GetDirection() * (box.GetMax() - box.GetMin()).norm());
}

float Camera::GetPivotDepth() const
{
    vec3 position;
    GetPosition(position);
    return dot(m_Pivot - position, GetDirection());
}

float Camera::GetZoom() const
{
    return GetMatrix()[14];
}

void Camera::SetZoom(float v)
{
    if (m_ProjectionMode == CAMERA_ORTHOGRAPHIC) {
        if (v == 0.0f)
            return;
        const float ratio = m_HalfHeight / m_HalfWidth;
        m_HalfWidth = ClampZoomedHalfWidth(m_HalfWidth - v, v < 0.0f);
        m_HalfHeight = ratio * m_HalfWidth;
        return;
    }
    mat4 view = GetMatrix();
    view[14] = v;
    SetMatrix(view);
}

void Camera::Zoom3D(float amount)
{
    const float depth = GetPivotDepth();
    float step = amount;
    if (!(depth < m_Near)) {
        step = depth / kZoom3DDepthPerStep * amount;
        if (std::fabs(step) < kSmallestZoom3DStep)
            step = amount < 0.0f ? -kSmallestZoom3DStep : kSmallestZoom3DStep;
    }
    mat4 view = GetMatrix();
    view[14] += step;
    SetMatrix(view);
}

void Camera::Zoom2D(short steps)
{
    const float ratio = m_HalfHeight / m_HalfWidth;
    const auto change = static_cast<short>(static_cast<int>(float(steps) * m_HalfWidth / 500.0f));
    m_HalfWidth = ClampZoomedHalfWidth(m_HalfWidth + float(change), change >= 0);
    m_HalfHeight = ratio * m_HalfWidth;
}

void Camera::Zoom2D(short steps, const vec2& screenPoint)
{
    const vec2 before = GetPositionOnNearPlane(SCToNC(screenPoint));
    Zoom2D(steps);
    const vec2 after = GetPositionOnNearPlane(SCToNC(screenPoint));
    Move(vec3(before.x - after.x, before.y - after.y, 0.0f));
}

void Camera::Move(int width, int height, vec2 delta)
{
    if (width == 0 || height == 0)
        return;
    const float depth = GetPivotDepth();
    mat4 view = GetMatrix();
    if (m_ProjectionMode == CAMERA_ORTHOGRAPHIC) {
        view[12] += delta.x;
        view[13] -= delta.y;
    } else if (depth < m_Near) {
        view[12] += delta.x * kNearPivotPanPerWindow / float(width);
        view[13] -= kNearPivotPanPerWindow * delta.y / float(height);
    } else {
        // The pivot follows the mouse.
        view[12] += delta.x / float(width) * (2.0f * m_HalfWidth) * (depth / m_Near);
        view[13] -= delta.y / float(height) * (2.0f * m_HalfHeight) * (depth / m_Near);
    }
    SetMatrix(view);
}

void Camera::Fit(float width, float height, float margin)
{
    const float aspect = m_HalfHeight / m_HalfWidth;
    if (height / width > aspect)
        m_HalfWidth = height * 0.5f / aspect + margin;
    else
        m_HalfWidth = width * 0.5f + margin;
    m_HalfHeight = aspect * m_HalfWidth;
}

float Camera::GetZoomExtentsAllDistance(const vec3& p, bool horizontal) const
{
    const vec3 q = GetMatrix() * p;
    const float a = std::fabs(horizontal ? q.x : q.y);
    const float h = horizontal ? m_HalfWidth : m_HalfHeight;
    return std::fabs(q.z) - m_Near * a / h - 0.1f * m_Near * a / h;
}

void Camera::ChangeDistanceOf3DSnapshotPreviewImage(float target)
{
    const float distance = GetDistance(RegistryCentre());
    const vec3 shift = mult_dir(GetPose(), vec3(0.0f, 0.0f, distance - target));
    mat4 view = GetMatrix();
    view[12] += shift.x;
    view[13] += shift.y;
    view[14] += shift.z;
    SetMatrix(view);
}

void Camera::MoveHaha(const vec3& target, const vec3& offsetDirection, float radius, bool animate)
{
    float distance = m_Near * radius / std::min(m_HalfHeight, m_HalfWidth);
    if (distance < m_Near + radius)
        distance = m_Near + radius + 10.0f;
    if (animate) {
        StartAnimation(1.0f, target + offsetDirection * distance, target, vec3(0.0f, 1.0f, 0.0f));
        return;
    }
    SetPosition(target - GetDirection() * distance);
}

void Camera::PlaceInFront(const vec3& c, float d, bool raised)
{
    const float height = m_CustomizedAxisYPosition.y;
    mat4 pose;
    pose.set_translation(vec3(c.x, raised ? c.y + height : c.y, c.z + d));
    SetPose(pose);
    // The tilt turns about the raised centre in every front view.
    Rotate(m_CustomizedAxisXAngle.x * kNavigationPi / 180.0f, vec3(c.x, c.y + height, c.z),
           vec3(1.0f, 0.0f, 0.0f));
}

void Camera::TurnAboutCentre(const vec3& c, float angle)
{
    Rotate(angle, vec3(c.x, 0.0f, c.z), vec3(0.0f, 1.0f, 0.0f));
}

void Camera::AvatarFront(float d, AvatarRoot* avatar)
{
    const vec3 c = avatar ? avatar->GetCenter() : RegistryCentre();
    m_Pivot = c;
    PlaceInFront(c, d, true);
}

void Camera::AvatarBack(float d)
{
    AvatarFront(d, nullptr);
    TurnAboutCentre(m_Pivot, kNavigationPi);
}

void Camera::AvatarLeft(float d)
{
    AvatarFront(d, nullptr);
    TurnAboutCentre(m_Pivot, kQuarterTurn);
}

void Camera::AvatarRight(float d)
{
    AvatarFront(d, nullptr);
    TurnAboutCentre(m_Pivot, kThreeQuarterTurn);
}

void Camera::AvatarFrontLeft(float d)
{
    const vec3 c = RegistryCentre();
    m_Pivot = c;
    PlaceInFront(c, d, false);
    TurnAboutCentre(c, -kDiagonalTurn);
}

void Camera::AvatarFrontRight(float d)
{
    const vec3 c = RegistryCentre();
    m_Pivot = c;
    PlaceInFront(c, d, false);
    TurnAboutCentre(c, kDiagonalTurn);
}

void Camera::AvatarAngle(float degrees, float d)
{
    AvatarAngleForVelmora(RegistryCentre(), degrees, d);
}

void Camera::AvatarAngleForVelmora(vec3 centre, float degrees, float d)
{
    m_Pivot = centre;
    PlaceInFront(centre, d, true);
    TurnAboutCentre(centre, degrees * kPresetDegreeToRadian);
}

void Camera::AvatarTop()
{
    const vec3 c = RegistryCentre();
    m_Pivot = c;
    SetPosition(vec3(c.x, m_CameraDistance, c.z));
    SetRotation(vec3(1.0f, 0.0f, 0.0f), -kQuarterTurn);
}

void Camera::AvatarBottom()
{
    const vec3 c = RegistryCentre();
    m_Pivot = c;
    SetPosition(vec3(c.x, -0.5f * m_CameraDistance, c.z));
    SetRotation(vec3(1.0f, 0.0f, 0.0f), kQuarterTurn);
}

void Camera::AvatarDefault()
{
    m_Pivot = RegistryCentre();
}

void Camera::AvatarFront()
{
    AvatarFront(m_CameraDistance, nullptr);
}

void Camera::AvatarBack()
{
    AvatarBack(m_CameraDistance);
}

void Camera::AvatarLeft()
{
    AvatarLeft(m_CameraDistance);
}

void Camera::AvatarRight()
{
    AvatarRight(m_CameraDistance);
}

void Camera::AvatarFrontLeft()
{
    AvatarFrontLeft(m_CameraDistance);
}

void Camera::AvatarFrontRight()
{
    AvatarFrontRight(m_CameraDistance);
}

void Camera::AvatarAngle(float degrees)
{
    AvatarAngle(degrees, m_CameraDistance);
}

void Camera::SetCustomizedPosAndAngle(vec3& yPosition, vec3& xAngle)
{
    m_CustomizedAxisYPosition = m_bExternalCamera ? vec3() : yPosition;
    m_CustomizedAxisXAngle = m_bExternalCamera ? vec3() : xAngle;
    AvatarFront();
}

void Camera::SetCustomizedAxisXAngle(float degrees)
{
    m_CustomizedAxisXAngle.x = degrees;
    AvatarFront();
}

void Camera::SetCustomizedAxisYPosY(float y)
{
    m_CustomizedAxisYPosition.y = y;
    AvatarFront();
}

void Camera::GetViewAxes(vec3& direction, vec3& up) const
{
    GetDirection(direction);
    up = GetUpVector();
}

void Camera::GetDirectionInAngleOfRaidan(vec3& out) const
{
    vec3 d;
    vec3 u;
    GetViewAxes(d, u);
    out = ConvertDirectionToAngleOfRadian(d, u, cross(d, u));
}

void Camera::GetDirectionInAngleOfRaidanForModo(vec3& out) const
{
    vec3 d;
    vec3 u;
    GetViewAxes(d, u);
    out = ConvertDirectionToAngleOfRadian(d, u);
}

void Camera::GetDirectionInAngleOfDegree(vec3& out) const
{
    GetDirectionInAngleOfRaidan(out);
    out *= kRadianToDegree;
}

void Camera::GetDirectionInAngleOfOver90Degree(vec3& out) const
{
    vec3 d;
    vec3 u;
    GetViewAxes(d, u);
    out = ConvertDirectionToAngleOfRadianOver90Degree(d, u, cross(d, u)) * kRadianToDegree;
}

float Camera::GetVerticalAngle() const
{
    vec3 angles;
    GetDirectionInAngleOfOver90Degree(angles);
    return -angles.x;
}

float Camera::GetHorizontalAngle() const
{
    vec3 angles;
    GetDirectionInAngleOfOver90Degree(angles);
    return angles.y;
}

void Camera::SetVerticalAngle(float degrees)
{
    m_Pivot = RegistryCentre();
    vec3 angles;
    GetDirectionInAngleOfOver90Degree(angles);
    Rotate((degrees + angles.x) * -kNavigationPi / 180.0f, m_Pivot,
           LocalToWorldDir(vec3(1.0f, 0.0f, 0.0f)));
}

void Camera::SetHorizontalAngle(float degrees)
{
    m_Pivot = RegistryCentre();
    vec3 angles;
    GetDirectionInAngleOfOver90Degree(angles);
    Rotate((degrees - angles.y) * kNavigationPi / 180.0f, m_Pivot, vec3(0.0f, 1.0f, 0.0f));
}

} // namespace Tessaline

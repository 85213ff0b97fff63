// Camera: coordinate conversions between world, camera, near-plane, NC, SC and WSC
// positions, pixel lengths and picking rays. None of them changes the camera.
#include "scenegraph/Camera.h"

#include "mathsim/MatrixFunctions.h"

#include <cmath>

namespace Tessaline {

vec2 Camera::SCToNC(float x, float y) const
{
    const float halfWidth = float(m_ViewportWidth) * 0.5f;
    const float halfHeight = float(m_ViewportHeight) * 0.5f;
    return vec2((x - (float(m_ViewportX) + halfWidth)) / halfWidth,
                (y - (float(m_ViewportY) + halfHeight)) / halfHeight);
}

vec2 Camera::SCToNC(const vec2& p) const
{
    return SCToNC(p.x, p.y);
}

vec2 Camera::NCToSC(const vec2& n) const
{
    return vec2((n.x * 0.5f + 0.5f) * float(m_ViewportWidth) + float(m_ViewportX),
                (n.y * 0.5f + 0.5f) * float(m_ViewportHeight) + float(m_ViewportY));
}

vec2 Camera::SCToWSC(const vec2& p) const
{
    return vec2(p.x, float(m_ViewportHeight) - p.y);
}

vec2 Camera::WSCToSC(const vec2& p) const
{
    return vec2(p.x, float(m_ViewportHeight) - p.y);
}

vec3 Camera::NCToNearPos(const vec2& n) const
{
    return vec3(n.x * m_HalfWidth, n.y * m_HalfHeight, -m_Near);
}

vec2 Camera::NearPosToNC(const vec3& p) const
{
    if (m_ProjectionMode == CAMERA_FRUSTUM) {
        return vec2((p.x - (m_FrustumLeft + m_FrustumRight) * 0.5f) /
                        ((m_FrustumRight - m_FrustumLeft) * 0.5f),
                    (p.y - (m_FrustumTop + m_FrustumBottom) * 0.5f) /
                        ((m_FrustumTop - m_FrustumBottom) * 0.5f));
    }
    return vec2(p.x / m_HalfWidth, p.y / m_HalfHeight);
}

bool Camera::WorldToNearPos(vec3& p) const
{
    const vec3 q = GetMatrix() * p;
    p = q;
    if (!(q.z < -m_Near))
        return false;
    if (m_ProjectionMode == CAMERA_PERSPECTIVE || m_ProjectionMode == CAMERA_FRUSTUM)
        p = vec3(-q.x / q.z * m_Near, -q.y / q.z * m_Near, -m_Near);
    else
        p.z = -m_Near;
    return true;
}

vec2 Camera::GetPositionOnNearPlane(const vec2& n) const
{
    vec3 position;
    GetPosition(position);
    return vec2(n.x * m_HalfWidth + position.x, n.y * m_HalfHeight + position.y);
}

void Camera::GetPosition(vec3& out) const
{
    const mat4 pose = GetPose();
    out = vec3(pose[12], pose[13], pose[14]);
}

vec3 Camera::GetDirection() const
{
    const mat4 pose = GetPose();
    vec3 direction(-pose[8], -pose[9], -pose[10]);
    direction.normalize();
    return direction;
}

void Camera::GetDirection(vec3& out) const
{
    out = LocalToWorldDir(vec3(0.0f, 0.0f, -1.0f));
    out.normalize();
}

vec3 Camera::GetUpVector() const
{
    vec3 up = LocalToWorldDir(vec3(0.0f, 1.0f, 0.0f));
    up.normalize();
    return up;
}

float Camera::GetDistance(const vec3& p) const
{
    vec3 position;
    GetPosition(position);
    return (position - p).norm();
}

vec3 Camera::LocalToWorldDir(const vec3& d) const
{
    return mult_dir(GetPose(), d);
}

vec3 Camera::WorldToLocalDir(const vec3& d) const
{
    return mult_dir(GetMatrix(), d);
}

vec3 Camera::NCToWorldPos(const vec2& n) const
{
    return GetPose() * vec3(n.x * m_HalfWidth, n.y * m_HalfHeight, -0.0001f - m_Near);
}

vec3 Camera::NCToWorldDir(const vec2& n) const
{
    return LocalToWorldDir(vec3(n.x * m_HalfWidth, n.y * m_HalfHeight, 0.0f));
}

vec2 Camera::WorldPosToNC(const vec3& p) const
{
    // Whatever the flag says: a point on the camera's side keeps its camera position.
    vec3 nearPos = p;
    WorldToNearPos(nearPos);
    return NearPosToNC(nearPos);
}

vec2 Camera::WorldPosToSC(const vec3& p) const
{
    return NCToSC(WorldPosToNC(p));
}

vec2 Camera::WorldPosToWSC(const vec3& p) const
{
    return SCToWSC(WorldPosToSC(p));
}

vec3 Camera::WSCToWorldPos(const vec2& p) const
{
    return NCToWorldPos(SCToNC(WSCToSC(p)));
}

float Camera::PixelToReal(unsigned int pixels) const
{
    if (m_ViewportWidth == 0)
        return 0.0f;
    return (float(pixels) * 2.0f * m_HalfWidth) / float(m_ViewportWidth);
}

unsigned int Camera::RealToPixel(float length) const
{
    const float pixels = float(m_ViewportWidth) * (length * 0.5f) / m_HalfWidth;
    // A view without width, or a negative length, spans no pixel.
    if (!(pixels > 0.0f) || !std::isfinite(pixels))
        return 0;
    return static_cast<unsigned int>(pixels);
}

float Camera::PixelToRealIn3D(const vec3& p, unsigned int pixels) const
{
    if (m_ViewportHeight == 0 || m_Near == 0.0f)
        return 0.0f;
    const float depth = (GetMatrix() * p).z;
    return std::fabs(GetNearHeight() * float(pixels) / float(m_ViewportHeight) * depth / m_Near);
}

float Camera::RealToPixelIn3D(float length) const
{
    return length * m_Near * float(m_ViewportHeight) / GetNearHeight();
}

float Camera::RealToPixelIn3D(const vec3& p, float length) const
{
    return RealToPixelIn3D(length) / std::fabs((GetMatrix() * p).z);
}

bool Camera::IsInside(vec3 p, const vec2& min, const vec2& max) const
{
    WorldToNearPos(p);
    return min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y;
}

bool Camera::IsInViewport(int x, int y) const
{
    return m_ViewportX <= x && x < m_ViewportX + m_ViewportWidth && m_ViewportY <= y &&
           y < m_ViewportY + m_ViewportHeight;
}

void Camera::GetWorldPosAndDirFromGLPos(const float& x, const float& y, vec3& pos, vec3& dir) const
{
    GetPosition(pos);
    dir = NCToWorldPos(SCToNC(x, y)) - pos;
    dir.normalize();
}

void Camera::GetWorldPosAndDirFromMousePos(const vec2& m, vec3& pos, vec3& dir) const
{
    GetWorldPosAndDirFromGLPos(m.x, float(m_ViewportHeight) - m.y, pos, dir);
}

} // namespace Tessaline

#include "scenegraph/Camera.h"

// GLEW first: it refuses to follow another OpenGL header.
#include <GL/glew.h>

#include <cmath>

namespace Tessaline {

namespace CameraDetail {

constexpr double kPi = 3.14159265358979323846;

float PerspectiveHalfHeight(float fieldOfViewDegrees, float nearPlane)
{
    return float(std::tan(fieldOfViewDegrees * kPi / 180.0 * 0.5) * nearPlane);
}

} // namespace CameraDetail

Camera::Camera()
{
    SetPerspectiveProjection(m_FieldOfView, m_Near, m_Far);
}

Camera::~Camera() = default;

void Camera::SetPerspectiveProjection(float fieldOfViewDegrees, float nearPlane, float farPlane)
{
    m_ProjectionMode = CAMERA_PERSPECTIVE;
    m_FieldOfView = fieldOfViewDegrees;
    m_Near = nearPlane;
    m_Far = farPlane;
    UpdateExtentsFromViewport();
}

void Camera::SetOrthographicProjection(float halfWidth, float halfHeight)
{
    m_ProjectionMode = CAMERA_ORTHOGRAPHIC;
    m_HalfWidth = halfWidth;
    m_HalfHeight = halfHeight;
}

void Camera::SetWindowSize(int x, int y, int width, int height)
{
    m_ViewportX = x;
    m_ViewportY = y;
    m_ViewportWidth = width;
    m_ViewportHeight = height;
    UpdateExtentsFromViewport();
    LoadViewport();
}

void Camera::UpdateExtentsFromViewport()
{
    if (m_ProjectionMode == CAMERA_PERSPECTIVE) {
        m_HalfHeight = CameraDetail::PerspectiveHalfHeight(m_FieldOfView, m_Near);
        if (m_ViewportHeight != 0)
            m_HalfWidth = float(m_ViewportWidth) * m_HalfHeight / float(m_ViewportHeight);
        return;
    }
    if (m_ViewportWidth != 0)
        m_HalfHeight = float(m_ViewportHeight) * m_HalfWidth / float(m_ViewportWidth);
}

void Camera::LoadViewport() const
{
    glViewport(m_ViewportX, m_ViewportY, m_ViewportWidth, m_ViewportHeight);
    glScissor(m_ViewportX, m_ViewportY, m_ViewportWidth, m_ViewportHeight);
}

vec2 Camera::NCToSC(const vec2& n) const
{
    return vec2((n.x * 0.5f + 0.5f) * float(m_ViewportWidth) + float(m_ViewportX),
                (n.y * 0.5f + 0.5f) * float(m_ViewportHeight) + float(m_ViewportY));
}

bool Camera::WorldToNearPos(vec3& p) const
{
    const vec3 q = m_ViewMatrix * p;
    p = q;
    if (!(q.z < -m_Near))
        return false;
    if (m_ProjectionMode == CAMERA_PERSPECTIVE)
        p = vec3(-q.x / q.z * m_Near, -q.y / q.z * m_Near, -m_Near);
    else
        p.z = -m_Near;
    return true;
}

vec2 Camera::NearPosToNC(const vec3& p) const
{
    return vec2(p.x / m_HalfWidth, p.y / m_HalfHeight);
}

vec2 Camera::WorldPosToNC(const vec3& p) const
{
    vec3 nearPos = p;
    WorldToNearPos(nearPos);
    return NearPosToNC(nearPos);
}

vec2 Camera::WorldPosToSC(const vec3& p) const
{
    return NCToSC(WorldPosToNC(p));
}

} // namespace Tessaline
